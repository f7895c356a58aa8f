/*
 * Plays moves of the swap, drag and slide games through the running app and checks the board, the
 * score, the sounds and the stored values. A test usually resumes a prepared save, queues the
 * numbers that the game will draw with deal(), makes a gesture, and lets the animations settle
 * before it looks. The queue has to be filled before the step that draws from it: before resuming
 * for a first list, before the gesture for refills. Cells are written as column, then row.
 */
#include "screens/drag/CardTray.h"
#include "screens/slide/TargetRow.h"
#include "tests/support/AppTest.h"
#include "tests/support/Player.h"

namespace {

class SwapGames : public AppTest {
 protected:
  /// Swapping (1, 0) with (0, 0) makes a group of 3s in the top row; three 9s keep the board alive.
  static Save nearlyAGroup() {
    // The cell between the 3s, (1, 0), is left out, so the swap brings the 3 from (0, 0) into the
    // gap.
    Save save{.tiles = tilesOf({{0, 0}, {2, 0}, {3, 0}}, 3), .score = 100};
    save.tiles.merge(tilesOf({{0, 5}, {2, 5}, {4, 5}}, 9));
    return save;
  }
};

// The probed cells fit rows that count up when even and down when odd. In the first game row 0
// starts at 1 and column 5 of row 4 holds 6, while row 1 starts at 12 and column 5 of row 5 holds
// 7.
TEST_F(SwapGames, EachStartsFromItsPattern) {
  for (const auto& [prefix, even, odd] : {std::tuple{"hexSwapMerge", 1, 12},
                                          {"hexSwapClear", 1, 13},
                                          {"hexSwapMerge2048", 1, 10},
                                          {"hexSwapClear2048", 0, 11},
                                          {"hexDragMerge", 1, 10},
                                          {"hexDragClear", 1, 10}}) {
    play(prefix);
    EXPECT_EQ((std::array{numberAt({0, 0}), numberAt({5, 4}), numberAt({0, 1}), numberAt({5, 5})}),
              (std::array{even, even + 5, odd, odd - 5}))
        << prefix;
  }
}

TEST_F(SwapGames, AGroupMergesIntoItsLowestRightmostCellAtNoCost) {
  resume("hexSwapMerge", nearlyAGroup());
  deal({1, 2}, {1, 13});
  // The stroke runs on to (1, 1) after its swap, which must not cause a second one. The three 3s
  // become a 4 in (3, 0), the two emptied cells take the dealt 1 and 2, and the score gains 3 x 3
  // = 9.
  stroke({{0, 0}, {1, 0}, {1, 1}});
  EXPECT_NEAR(settle(), 0.2 + 0.1 + 0.2 + 0.25, 0.01);
  EXPECT_EQ((std::array{numberAt({1, 0}), numberAt({2, 0}), numberAt({3, 0})}), (std::array{1, 2, 4}));
  EXPECT_EQ(score(), 109);
  EXPECT_EQ(stars(), 1);
}

TEST_F(SwapGames, ASwapWithoutAGroupStandsAndCostsDownToZero) {
  Save save = nearlyAGroup();
  save.score = 20;
  save.range = {{3, 15}};
  resume("hexSwapMerge", save);
  // A swap costs 15 here: 20 falls to 5, and then to 0 rather than to -10.
  for (const double left : {5, 0}) {
    const int moved = numberAt({5, 2});
    stroke({{5, 2}, {5, 3}});
    EXPECT_NEAR(settle(), 0.2, 0.01);
    EXPECT_EQ(numberAt({5, 3}), moved);
    EXPECT_EQ(score(), left);
  }
}

TEST_F(SwapGames, ThreeGroupsInACascadePayTheStreak) {
  resume("hexSwapClear", nearlyAGroup());
  // The swap clears the 3s for 9 points. The three 1s that refill them are a group worth 3, and
  // the 2s after them one worth 6. The 5, 6 and 7 end the cascade, and the third group adds the
  // bonus of 15.
  deal({1, 1, 1, 2, 2, 2, 5, 6, 7}, {1, 14});
  stroke({{0, 0}, {1, 0}});
  settle();
  EXPECT_TRUE(showsText("+15"));
  EXPECT_EQ(audio.count(Sounds::powerUpSound), 1);
  EXPECT_EQ(savedNumber("Score"), 100 + 9 + 3 + 6 + 15);
}

TEST_F(SwapGames, AnInterruptedGestureLeavesNoMark) {
  resume("hexSwapMerge", nearlyAGroup());
  // The first finger stays down on the cell while a second one opens the info and so breaks the
  // gesture off.
  draw({{5, 2}});
  tapOn("info", 1);
  lift(centreOf({5, 2}));
  tapOn("close");
  settle();
  // Nothing of the interrupted gesture is left: not its cell, from which a finger that comes in from
  // below the board would go on, nor its mark, which would make a swap of the first neighbour that the
  // next gesture enters.
  const Point belowTheBoard = centreOf({5, 5}) + Point{0, board().layout().tileHeight};
  for (const std::vector<Point>& gesture :
       {std::vector{belowTheBoard, centreOf({5, 5}), centreOf({5, 4}), centreOf({5, 3}), centreOf({5, 2})},
        std::vector{centreOf({5, 4}), centreOf({5, 3})}}) {
    press(gesture.front());
    for (auto point = gesture.begin() + 1; point != gesture.end(); ++point) moveTo(*point);
    lift(gesture.back());
  }
  EXPECT_EQ(audio.count(Sounds::throwBeep), 0);
}

TEST_F(SwapGames, TheNarrowestRangeStillRefillsFromSixValues) {
  Save save = nearlyAGroup();
  save.range = {{86, 88}};
  resume("hexSwapClear2048", save);
  // The saved range holds just 86, 87 and 88, so the draw reaches down to 83 to have six values.
  // The stored minimum stays at 86 all the same.
  deal({83, 85, 88}, {83, 88});
  stroke({{0, 0}, {1, 0}});
  settle();
  EXPECT_EQ((std::array{numberAt({1, 0}), numberAt({2, 0}), numberAt({3, 0})}), (std::array{83, 85, 88}));
  EXPECT_EQ(savedNumber("MinTileNumber"), 86);
}

class DragGames : public AppTest {
 protected:
  void resumeWith(const std::vector<double>& cards, Save save = {}) {
    save.keys["CardsNumbers"] = cards;
    resume("hexDragMerge", save);
  }

  std::vector<double> savedCards() {
    tapOn("save");
    return storedList("CardsNumbers");
  }
};

TEST_F(DragGames, ACardIsDroppedOneRowAboveTheFingerOrGoesBack) {
  resumeWith({2, -1, 3});
  const Point slot = named("card").position;
  EXPECT_EQ(slot, (Point{464, 1405}));
  EXPECT_EQ(shown<TileHexagon>(&the<CardTray>()).at(1)->number(), "+3");
  const int number = numberAt({2, 2});
  // The first finger position is off the board, so the card returns to its slot. The second is
  // over (2, 3), so the 2 is added to the cell above it, and the next card moves up into the same
  // slot.
  for (const Point finger : {Point{20, 900}, centreOf({2, 3})}) {
    press(centreOf(named("card")));
    moveTo(finger);
    EXPECT_NE(named("card").position, slot);
    // A second finger's tap during the drag must not play a card: the saved list shows that a
    // single card was used.
    tapCell({0, 0}, 1);
    lift(finger);
    EXPECT_EQ(named("card").position, slot);
  }
  EXPECT_EQ(numberAt({2, 2}), number + 2);
  EXPECT_EQ(savedCards(), (std::vector<double>{-1, 3}));
}

TEST_F(DragGames, ATileBroughtToZeroGoesForNothingAndItsCardIsNotStored) {
  // The card of -3 takes the 2 below zero, which empties the cell just as reaching zero would.
  resumeWith({-3, 1}, {.tiles = {{{1, 1}, 2}}});
  tapCell({1, 1});
  EXPECT_TRUE(cells().isEmpty({1, 1}));
  EXPECT_EQ(savedCards(), std::vector<double>{1});
  settle();
  EXPECT_EQ(score() + stars(), 0);
}

TEST_F(DragGames, AGroupEarnsACardWhileFewerThanNineWait) {
  Save save{.tiles = tilesOf({{0, 0}, {1, 0}, {2, 0}}, 15)};
  save.tiles.merge(tilesOf({{3, 3}, {4, 3}, {5, 3}}, 17));
  // Playing a card uses one, and the two groups each offer another. One card becomes 0 + 2 = 2;
  // nine become 8 + 1 = 9, where the second group earns nothing because nine already wait.
  for (const auto& [before, after] : {std::pair{1, 2}, {9, 9}}) {
    resumeWith(std::vector<double>(before, 1), save);
    deal({1, 1}, {1, 6});
    tapCell({0, 5});
    settle();
    EXPECT_EQ(savedCards().size(), after);
  }
}

TEST_F(DragGames, ACardDroppedInDeleteModeIsPlayed) {
  resumeWith({1, 1}, {.stars = 100});
  tapOn("delete");
  Player(*this, 1).move();
  EXPECT_EQ(audio.count(Sounds::dropSound), 1);
  EXPECT_EQ(button("delete").color, Main::_goldenColor);
}

class SlideGames : public AppTest {
 protected:
  /// Makes `list` the next one, on a board with room for four.
  void dealList(const std::vector<int>& list) {
    // The length is drawn before the numbers, so the two calls must keep this order.
    deal({static_cast<int>(list.size())}, {1, 4});
    deal(list, {1, 5});
  }

  void resumeWith(const std::vector<int>& list, const Save& save = {}) {
    dealList(list);
    resume("hexSlideMerge", save);
  }

  // Tiles that are not fully opaque are skipped, so the text holds what is still waiting to be
  // laid.
  std::string row() {
    std::string text;
    for (const TileHexagon* tile : shown<TileHexagon>(&the<TargetRow>()))
      text += tile->alpha == 1 ? tile->number() : "";
    return text;
  }
};

TEST_F(SlideGames, AStrokeLaysTheListInOrderAndStepsBack) {
  resumeWith({1, 2, 3, 4});
  EXPECT_EQ(row(), "1234");
  // The jump to (5, 5) is ignored, as it is no neighbour. The 3 laid on (0, 2) is taken back by
  // the return to (0, 1) and laid again on (1, 1), hence the third sound twice. The 4 on (2, 1)
  // ends the list, so (3, 1) gets nothing.
  draw({{0, 0}, {0, 1}, {5, 5}, {0, 2}, {0, 1}, {1, 1}, {2, 1}, {3, 1}});
  tapOn("save", 1);
  EXPECT_EQ(std::ranges::count(storedList("TilesArray"), 0), 49) << "an unfinished stroke is not stored";
  // The lift finishes the move and draws the next list, so that list has to be queued first.
  dealList({5, 5});
  lift({5, 5});
  EXPECT_NEAR(settle(), 0.41, frames2);
  EXPECT_EQ((std::array{numberAt({0, 0}), numberAt({0, 1}), numberAt({1, 1}), numberAt({2, 1})}),
            (std::array{1, 2, 3, 4}));
  EXPECT_EQ(cells().emptyTilesCount(), 45);
  EXPECT_EQ(audio.count(Sounds::slideSound3), 2);
  EXPECT_EQ(row(), "55");
}

TEST_F(SlideGames, AShortStrokeIsUndoneAndTheListWaits) {
  resumeWith({1, 2});
  // One cell for a list of two is too short: the 1 appears, then goes back.
  tapCell({3, 3});
  EXPECT_EQ(numberAt({3, 3}), 1);
  EXPECT_NEAR(settle(), 0.2, 0.01);
  EXPECT_EQ(cells().emptyTilesCount(), 49);
  EXPECT_EQ(row(), "12");
}

TEST_F(SlideGames, AListNeverHasOneValueThreeTimesRunning) {
  deal({3}, {1, 4});
  // After two 2s the next two draws of 2 are refused, and the 4 completes the list of three.
  deal({2, 2, 2, 2, 4}, {1, 5});
  resume("hexSlideMerge", {});
  EXPECT_EQ(row(), "224");
}

TEST_F(SlideGames, AMergeCascadesInPlaceAndAStreakSpansMoves) {
  Save save{.tiles = tilesOf({{1, 0}, {2, 0}, {6, 5}, {6, 6}}, 2)};
  save.tiles.merge(tilesOf({{1, 1}, {1, 2}}, 3));
  resumeWith({2}, save);
  dealList({2});
  // The third 2 makes a group worth 6, whose 3 joins the two 3s below for another 9.
  tapCell({0, 0});
  EXPECT_NEAR(settle(), 2 * 0.43 + 0.3, frames2);
  EXPECT_EQ(numberAt({1, 2}), 4);
  EXPECT_EQ(score(), 6 + 9);
  // This group is the third in a row, counting the two of the move before, so it earns 6 and the
  // bonus of 15.
  tapCell({6, 4});
  settle();
  EXPECT_EQ(audio.count(Sounds::bravooSound), 1);
  EXPECT_EQ(savedNumber("Score"), 15 + 6 + 15);
}

TEST_F(SlideGames, AtTheDeadEndOnlyADeleteBringsANewList) {
  resume("hexSlideClear", {.isFull = true, .stars = 100});
  wait(0.2);
  tapCell({3, 3});
  EXPECT_EQ(savedNumber("TotalMoves"), 1);
  tapOn("delete");
  tapCell({3, 3});
  settle();
  // The deletion frees a single cell, so the new list has just one number.
  EXPECT_EQ(row().size(), 1);
}

TEST_F(SlideGames, TheRowRunsFromTheRightInArabic) {
  // The language is read at launch, so it has to be stored before that.
  setStored("language", 1.0);
  launch();
  resumeWith({1, 2});
  EXPECT_EQ(shown<TileHexagon>(&the<TargetRow>()).at(0)->position, (Point{960 - 136, 376}));
}

}  // namespace
