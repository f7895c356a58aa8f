/*
 * Checks what surrounds the games' own rules: saving and resuming, levels, deletes, dead ends,
 * wins, header and boxes. Frame runs each of its tests for every game and picks expected values by
 * family; OneGame covers cases that need just one or a few games. Typically a test builds a Save,
 * opens the game from it, moves or taps buttons by name, lets simulated time pass, and compares
 * the screen with the stored keys. Counters often start just short of a limit, so that one move
 * reaches it.
 */
#include "screens/columns/TileColumn.h"
#include "tests/support/AppTest.h"
#include "tests/support/Player.h"
#include "uiObjects/Explosion.h"
#include "uiObjects/InfoBox.h"
#include "uiObjects/MessageBox.h"
#include "uiObjects/OverScoreHeader.h"
#include "uiObjects/PopUp.h"

namespace {

constexpr std::string_view hintText = "Stuck? Use your stars to delete a tile!";

/// What the frame does for every game, each with its own values.
class Frame : public EveryGame {
 protected:
  // The enumerator serves as index, so the eight values must follow the order in the parameter's
  // name. The comparisons below rest on the same order: <= connect means tap and connect, >= shoot
  // means shoot, attack and columns.
  template <class T>
  static T byFamily(const std::array<T, 8>& tapConnectSwapDragSlideShootAttackColumns) {
    return tapConnectSwapDragSlideShootAttackColumns.at(static_cast<std::size_t>(game().family));
  }

  static std::string title(int number) { return game().scale().title(number); }

  /// A board that has moves to spare, and on which none takes more than one small group.
  static Save liveGame() {
    Save save;
    if (game().family == Family::swap) save.tiles = tilesOf({{0, 5}, {2, 5}, {4, 5}}, 85);
    // Two trios with different numbers at opposite edges cannot join into one group. In swap the
    // three tiles lie two columns apart, so none touch at the start. The other families keep the
    // default save.
    if (game().family <= Family::connect) {
      save.tiles = tilesOf({{0, 4}, {0, 5}, {0, 6}}, 85);
      save.tiles.merge(tilesOf({{6, 4}, {6, 5}, {6, 6}}, 86));
    }
    return save;
  }

  // A delete costs 100 stars, so the count decides the outcome: 99 ends the game, 200 leaves a way
  // out. In drag a full board is not enough, as a card could still be played; the list of cards
  // must be empty too.
  static Save deadEnd(int stars) {
    Save save{.isFull = true, .stars = stars};
    if (game().family == Family::drag) save.keys["CardsNumbers"] = std::vector<double>{};
    return save;
  }

  void makeAMove() { Player(*this, 1).move(); }
};

TEST_P(Frame, ANewGameHasItsRangeItsBoardAndItsKeys) {
  play(game().prefix);
  const rules::HexLayout& layout = board().layout();
  const double dragTop = game().merges() ? 403 : 359;
  EXPECT_EQ(layout.gridColumns, byFamily<int>({7, 7, 6, 6, 7, 7, 7, 5}));
  EXPECT_EQ(layout.gridRows, byFamily<int>({7, 7, 6, 6, 7, 9, 9, 19}));
  EXPECT_EQ(layout.gridStartX, byFamily<double>({103, 68, 162, 162, 119, 166, 166, 70}));
  EXPECT_NEAR(layout.gridStartY, byFamily<double>({434, 411, 475, dragTop, 580, 335, 387, -347.13}), 1e-6);

  tapOn("info");
  const auto [min, max] = game().startRange;
  std::vector<std::string> expected{"Level", "1", "Min number", title(min), "Max number", title(max)};
  if (game().family == Family::swap) expected.insert(expected.end(), {"Miss cost", "5"});
  const auto unit = byFamily<std::string>({"tap", "path", "swap", "card", "slide", "shot", "shot", "column"});
  expected.insert(expected.end(),
                  {"Next level in", std::to_string(game().movesPerLevel()) + " " + unit + "(s)"});
  std::vector<std::string> texts;
  for (const auto* each : shown<engine::Label>(&the<InfoBox>())) texts.push_back(each->text());
  EXPECT_EQ(texts, expected);

  EXPECT_EQ(stored().has(game().prefix + game().minKey()), game().storesMin());
  EXPECT_EQ(stored().has(game().prefix + game().maxKey()), game().storesMax());
  EXPECT_TRUE(storedList("TilesArray").empty());
}

TEST_P(Frame, ASavedGameComesBackAfterARestartOfTheApp) {
  play(game().prefix);
  tapOn("save");
  EXPECT_FALSE(showsText("Game saved")) << "there is nothing to save before the first move";
  Player(*this, 3).playOn(5);
  // Elsewhere 2 s let the last move run out. A column falls without any input, so there the board
  // is read at once, before it can differ from the saved one.
  wait(game().family == Family::columns ? 0 : 2);
  const rules::Board before = cells();
  const double starsBefore = stars();
  const double scoreBefore = savedNumber("Score");
  EXPECT_TRUE(showsText("Game saved"));

  launch();
  open(game().prefix);
  tapOn("restart");
  settle();
  for (const GridPoint cell : before.points()) EXPECT_EQ(cells()[cell], before[cell]);
  EXPECT_EQ(score(), scoreBefore);
  EXPECT_EQ(stars(), starsBefore);
  EXPECT_EQ(savedNumber("ValidPicks"), 5);
}

TEST_P(Frame, TheLastMoveOfALevelRaisesTheRangeSavesItAndBringsTheNotice) {
  turnAutoSaveOn();
  Save save = liveGame();
  save.picks = game().movesPerLevel() - 1;
  resume(game().prefix, save);
  makeAMove();
  waitUntil([&] { return storedNumber("ValidPicks") == 0; }, 2);
  const auto [min, max] = game().startRange;
  // Both ends of the range rise by one, but a game need not store both. The maximum is read where
  // it is stored, else the minimum.
  EXPECT_EQ(storedNumber(game().storesMax() ? game().maxKey() : game().minKey()),
            (game().storesMax() ? max : min) + 1);
  EXPECT_EQ(storedNumber("Score"), score());

  const std::string notice = "Level: 2\n\nMin number: " + title(min + 1) + "\nMax number: " + title(max + 1) +
                             (game().family == Family::swap ? "\nMiss cost: 10" : "");
  EXPECT_NEAR(waitForText(notice), game().noticeDelay, 0.01);
  EXPECT_EQ(audio.count(Sounds::medalSound), 1);
  EXPECT_EQ(shows<Explosion>(), game().family == Family::swap || game().family == Family::shoot);
  wait(2.4);
  // 2.4 s after the notice came, only tap and connect take input; by 2.6 s every game does and the
  // notice is gone.
  EXPECT_EQ(canPick(), game().family <= Family::connect);
  wait(0.2);
  EXPECT_TRUE(canPick());
  EXPECT_FALSE(shows<MessageBox>());
}

TEST_P(Frame, ADeleteCostsItsStarsScoresItsTileAndDoesNothingElse) {
  Save save = liveGame();
  save.stars = 150;
  const GridPoint cell{3, game().family == Family::columns ? 18 : 0};
  save.tiles[cell] = 9;
  resume(game().prefix, save);
  tapOn("delete");
  EXPECT_EQ(button("delete").color, Main::_goldenColor);
  wait(0.2);  // In Slide even a tap on a button is a stroke, which is undone first.
  press(centreOf(cell));
  EXPECT_TRUE(cells().isEmpty(cell));
  EXPECT_EQ(stored().number("_starsCount"), 50);
  EXPECT_NEAR(settle(), byFamily<double>({0.45, 0.45, 0.48, 0.45, 0.18, 0.35, 0.35, 0.35}), frames2);
  // The finger that deleted the tile moves on to the next cell before it lifts. That stroke must
  // not count as a move, or the score and counters below would differ.
  moveTo(centreOf(cell));
  moveTo(centreOf({4, cell.row}));
  lift(centreOf(cell));
  // In the powers of two a tile scores its exponent, which is its number plus one: 9 scores 10.
  EXPECT_EQ(score(), game().is2048() ? 10 : 9);
  EXPECT_FALSE(button("delete").enabled);
  EXPECT_EQ(button("delete").color, engine::white);
  EXPECT_EQ(savedNumber("TotalMoves"), 2);
  EXPECT_EQ(storedNumber("ValidPicks"), 0);
}

TEST_P(Frame, ADeadEndWithoutStarsEndsTheGameAndPlayStartsAfresh) {
  openWith(game().prefix, deadEnd(99));
  tapOn("restart");
  // The beep marks the dead end. From here on input is closed, even the info button does nothing,
  // and the time to the end is measured.
  waitUntil([&] { return audio.count(Sounds::wrongBeep) == 1; }, 0.3);
  tapOn("info");
  EXPECT_FALSE(canPick() || shows<InfoBox>());
  EXPECT_NEAR(waitForTheEnd(), byFamily<double>({2, 2.5, 2.5, 1, 1, 0.5, 0.5, 0.5}), 0.01);
  EXPECT_EQ(cells().emptyTilesCount() > 0, game().family >= Family::shoot);
  tapOn("play");
  settle();
  EXPECT_TRUE(canPick());
}

TEST_P(Frame, TheEndShowsTheScoreOfTheGameBesideTheBestOfAll) {
  // A game that ends at 500 below a stored best, and one that ends above it.
  for (const auto& [storedBest, best] : {std::pair{800.0, "800"}, {300.0, "500"}}) {
    Save save = deadEnd(99);
    save.score = 500;
    save.keys["TopScore"] = storedBest;
    openWith(game().prefix, save);
    tapOn("restart");
    waitForTheEnd();
    std::vector<std::string> texts;
    for (const auto* each : shown<engine::Label>(&the<OverScoreHeader>())) texts.push_back(each->text());
    std::ranges::sort(texts);
    EXPECT_EQ(texts, (std::vector<std::string>{std::string("Best score\n") + best, "Score\n500"}));
    EXPECT_EQ(storedNumber("TopScore"), std::stod(best));
  }
}

TEST_P(Frame, ADeadEndWithStarsWaitsWithAHintAndThenWithABlink) {
  openWith(game().prefix, deadEnd(200));
  tapOn("restart");
  EXPECT_NEAR(waitForText(hintText), byFamily<double>({1.1, 1, 1, 0.5, 1.1, 0.7, 0.7, 0.5}), 0.01);
  wait(30);
  EXPECT_FALSE(isOver());

  tapOn("delete");
  tapCell({0, 4});
  // The delete opens one cell. Where nothing refills it, a move must fill it before the next dead
  // end can come. The 100 stars that remain still pay for a delete, so the game goes on.
  if (!game().refills() && game().family != Family::columns) {
    settle();
    makeAMove();  // into the one free cell
  }
  // Gold, white, gold and white again, a quarter of a second each. The first tint shows a frame after
  // the blink starts.
  waitUntil([&] { return button("delete").color != engine::white; }, 3);
  wait(0.25 - frameTime);
  std::vector<engine::Color> blink{button("delete").color};
  // The samples fall at 0.25, 0.5, 0.75, 1 and 1.25 s. The last, white like the one before, shows
  // that the blink stops after two flashes.
  for (int quarter = 1; quarter <= 4; ++quarter) {
    wait(0.25);
    blink.push_back(button("delete").color);
  }
  EXPECT_EQ(blink,
            (std::vector<engine::Color>{0xFFBE00, engine::white, 0xFFBE00, engine::white, engine::white}));
  EXPECT_FALSE(shows<MessageBox>());
}

TEST_P(Frame, TheTopTileWinsLateInA2048GameButNeverInTap) {
  const int threshold = game().family == Family::shoot || game().family == Family::attack ? 4400 : 3520;
  // A win needs the top tile, 88, and enough moves. Two short, the move ends at 3519 of 3520 (or
  // 4399 of 4400) and play goes on; one short, it reaches the threshold.
  for (const int movesShort : {2, 1}) {
    Save save = liveGame();
    save.moves = threshold - movesShort;
    save.tiles[{3, game().family == Family::columns ? 18 : game().refills() ? 5 : 0}] = 88;
    resume(game().prefix, save);
    makeAMove();
    waitUntil([&] { return canPick() || shows<MessageBox>(); });
    ASSERT_EQ(shows<MessageBox>(), movesShort == 1 && game().is2048() && game().family != Family::tap);
  }
  if (!shows<MessageBox>()) return;
  EXPECT_TRUE(showsText("You win!\nYou reached the highest tile!"));
  EXPECT_NEAR(settle(), 2.8, 0.01);
  EXPECT_TRUE(isOver());
}

TEST_P(Frame, TheInfoBoxAndARunningMoveEachKeepInputClosed) {
  resume(game().prefix, liveGame());
  makeAMove();
  tapOn("info");
  wait(3);
  EXPECT_FALSE(canPick());
  tapOn("close");
  EXPECT_NEAR(settle(), game().family == Family::columns ? 0 : 0.2, 0.01);
}

TEST_P(Frame, OnlyASaveThatCannotBePlayedCountsAsNone) {
  using Keys = std::map<std::string, engine::Store::Value>;
  const auto isOffered = [&](const Save& save) {
    openWith(game().prefix, save);
    return button("restart").enabled;
  };
  EXPECT_TRUE(isOffered({.tiles = tilesOf({{0, 0}, {0, 1}, {0, 2}}, 77)}));
  EXPECT_FALSE(isOffered({.moves = 0}));
  EXPECT_FALSE(isOffered({.keys = Keys{{"TilesArray", std::vector<double>(5, 1)}}}));
  EXPECT_FALSE(isOffered({.keys = Keys{{"Score", true}}}));
  EXPECT_EQ(stored().flag(game().prefix + "Score"), true) << "its keys stay untouched";
  EXPECT_FALSE(isOffered({.range = {{-3, -1}}}));
  // A range from 0 is valid in the powers of two, where 0 is a tile's number and -1 marks a hole.
  // Of the plain games shoot, attack and columns accept it too.
  EXPECT_EQ(isOffered({.range = {{0, game().startRange.span()}}}),
            game().is2048() || game().family >= Family::shoot);
  EXPECT_EQ(isOffered({.tiles = {{{0, 0}, 89}}}), !game().is2048());
  if (game().is2048()) {
    EXPECT_FALSE(isOffered({.range = {{9, 8}}}));
    EXPECT_FALSE(isOffered({.range = {{86, 89}}}));
    EXPECT_EQ(isOffered({.range = {{9, 9}}}),
              game().family != Family::slide && game().family != Family::columns);
    // A Swap refill draws from the six values below the top at most, and fewer keep a cascade going.
    for (const auto& [top, isOfferedInSwap] : {std::pair{2, false}, {4, false}, {5, true}}) {
      EXPECT_EQ(isOffered({.range = {{0, top}}}), isOfferedInSwap || game().family != Family::swap) << top;
    }
  }
  // The cards matter just to drag, and the list of empty flags below just to attack. A bad value
  // under a key that a game does not use leaves its save valid.
  EXPECT_EQ(isOffered({.keys = Keys{{"CardsNumbers", std::vector<double>{1, 4}}}}),
            game().family != Family::drag);
  EXPECT_EQ(isOffered({.keys = Keys{{"TilesArrayEmpty", std::vector<bool>(5)}}}),
            game().family != Family::attack);
}

INSTANTIATE_TEST_SUITE_P(Games, Frame, testing::ValuesIn(allGames()), EveryGame::nameOf);

using OneGame = AppTest;

TEST_F(OneGame, TheHeaderClosesUpUnderAutomaticSavingAndMirrorsForTheLeftHand) {
  // Home, info, delete, star, star count, score.
  const std::vector<std::tuple<const char*, bool, double, std::vector<double>>> cases{
      {"hexTapMerge", false, 0, {946, 678, 544, 408, 340, 23}},
      {"hexTapMerge", false, 1, {946, 812, 678, 542, 474, 23}},
      {"hexTapMerge", true, 0, {12, 280, 414, 604, 536, 517}},
      {"hexColumnsPlus", false, 0, {946, 678, 812, 678, 610, 672}},
      {"hexColumnsPlus", true, 1, {12, 280, 12, 200, 132, 0}}};
  for (const auto& [prefix, isLeftHand, autoSave, expected] : cases) {
    // Stored before launch(), so that the app starts with them. The left hand mirrors home, info
    // and delete: in hexTapMerge 946 and 12, 678 and 280, 544 and 414 each add up to 958.
    setStored("_isLeftHand", isLeftHand);
    setStored("_autoSave", autoSave);
    launch();
    play(prefix);
    std::vector<double> places;
    for (const char* name : {"home", "info", "delete", "star", "stars", "score"})
      places.push_back(named(name).position.x);
    EXPECT_EQ(places, expected);
    EXPECT_EQ(find("save") == nullptr, autoSave == 1);
  }
}

TEST_F(OneGame, ALandscapeStageTurnsTheGameAndItsTouches) {
  launch({1920, 1080});
  resume("hexTapMerge", {.tiles = tilesOf({{0, 0}, {0, 1}}, 4)});
  // In the upright game this touch lies at x = 1080 - 900 = 180 and y = 500, close to the grid's
  // start at (103, 434). The two 4s there merge into a 5.
  tap(Point{500, 900});
  EXPECT_EQ(numberAt({0, 0}), 5);
}

TEST_F(OneGame, ALostBestScoreDoesNotCostTheSavedGame) {
  openWith("hexShootMerge", {.score = 500});
  std::string& text = document.text.value();
  // Turns the key into OldScore in the raw text, so the game finds no best score. Were the key
  // absent, replace() would throw and the test would fail.
  text.replace(text.find("TopScore"), 3, "Old");
  launch();
  open("hexShootMerge");
  tapOn("restart");
  EXPECT_EQ(score(), 500);
}

TEST_F(OneGame, SavedIsNotShownAfterAFailedFlush) {
  resume("hexShootMerge", {});
  tapCell({0, 0});
  document.isFull = true;
  tapOn("save");
  EXPECT_FALSE(showsText("Game saved"));
}

TEST_F(OneGame, ASaveBeforeTheRefillHasHolesThatAResumeCloses) {
  for (const auto& [prefix, hole] : {std::pair{"hexConnectClear", 0}, {"hexConnectClear2048", -1}}) {
    resume(prefix, {.tiles = tilesOf({{0, 4}, {0, 5}, {0, 6}}, 3), .stars = 100});
    const int top = numberAt({0, 0});
    stroke({{0, 4}, {0, 5}, {0, 6}});
    tapOn("save");
    EXPECT_EQ(std::ranges::count(storedList("TilesArray"), hole), 3);
    open(prefix);
    tapOn("restart");
    // The holes in rows 4 to 6 let the tiles above fall by three: the top one lands in row 3, and
    // new tiles fill rows 0 to 2.
    EXPECT_EQ(numberAt({0, 3}), top);
    EXPECT_EQ(cells().emptyTilesCount(), 0);
    EXPECT_LE(numberAt({0, 0}), facts().startRange.maxTileNumber);
  }
}

TEST_F(OneGame, APendingHintIsDroppedWhenAMoveStarts) {
  resume("hexTapMerge", {.tiles = {{{0, 1}, 2}}, .stars = 200});
  // Stops short of the hint, which is due after about 1.1 s in tap. The 2 dealt below lands beside
  // the 2 in {0, 1}, so there is a move again and no new hint is due.
  wait(0.9);
  tapOn("delete");
  deal({2}, {1, 6});
  tapCell({0, 0});
  wait(2);
  EXPECT_FALSE(shows<MessageBox>());
}

TEST_F(OneGame, NothingOutlivesItsGame) {
  // The last shot fills the board while delete mode is armed and the info box is open.
  resume("hexShootMerge2048",
         {.tiles = {{{0, 8}, -1}, {{1, 0}, 88}}, .isFull = true, .moves = 4399, .stars = 100});
  // This is the one free cell, marked -1 in the save. The shot fills the board and is move 4400,
  // so the dead end and the win come together.
  tapCell({0, 8});
  tapOn("delete");
  tapOn("info");
  waitForTheEnd();
  EXPECT_FALSE(shows<InfoBox>() || shows<Explosion>());
  tapOn("play");
  settle();
  EXPECT_TRUE(canPick());
  EXPECT_EQ(button("delete").color, engine::white);
}

TEST_F(OneGame, AnExplosionThatTheEndCutsShortDoesNotBlockTheNext) {
  openWith("hexShootMerge2048", {.tiles = {{{1, 0}, 88}}, .isFull = true, .moves = 4400});
  for (int game = 0; game < 2; ++game) {
    tapOn("restart");
    wait(0.2);
    EXPECT_TRUE(shows<Explosion>());
    EXPECT_NEAR(waitForTheEnd(), 0.5, 0.01) << "the dead end comes before the win's own end";
    EXPECT_FALSE(shows<Explosion>());
    wait(0.2);
  }
}

TEST_F(OneGame, TheInstructionsCoverTheHomeButtonAndASecondCloseLeavesTheirFadeAlone) {
  open("hexTapMerge");
  // The instructions lie over the home button, so a touch there closes them. A tap on their close
  // button during the fade must leave it as it was.
  const auto fadeAfter = [&](bool closesTwice) {
    tapOn("instructions");
    tap(Point{540, 1200});
    wait(1);
    EXPECT_TRUE(shows<PopUp>()) << "a touch on the panel keeps it open";
    tapOn("home");
    wait(0.1);
    if (closesTwice) tapOn("close");
    wait(0.05);
    // Read 0.15 s after the first touch in both runs. A second close that restarted the fade would
    // leave a different alpha here.
    const double alpha = the<PopUp>().alpha;
    wait(0.05);
    EXPECT_FALSE(shows<PopUp>()) << "gone 0.2 s after the first touch";
    EXPECT_TRUE(shows<GameScreen>());
    return alpha;
  };
  const double afterTwoCloses = fadeAfter(true);
  EXPECT_EQ(afterTwoCloses, fadeAfter(false));
  tapOn("home");
  EXPECT_FALSE(shows<GameScreen>());
}

}  // namespace
