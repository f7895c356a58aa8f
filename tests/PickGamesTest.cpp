/*
 * Plays the tap and connect games from prepared boards and checks what a pick does to tiles,
 * score, stars, sounds and the saved state. A test usually resumes a game from a Save that sets
 * the tiles and counters, touches the board through the helpers of AppTest, and reads the result
 * at once or after the animation settles. Two tests measure how a point of the stage finds its
 * cell. ConnectGames adds access to the connector lines, which show the path while a finger is
 * still down.
 */
#include "engine/Quad.h"
#include "tests/support/AppTest.h"
#include "uiObjects/Explosion.h"

namespace {

/// The first `length` cells of a path that winds down and up the columns.
std::vector<GridPoint> snake(int length) {
  std::vector<GridPoint> path(length);
  // Even columns run down from row 0 and odd ones up from row 6, so that consecutive cells touch:
  // cell 6 is {0, 6}, cell 7 is {1, 6} and cell 10 is {1, 3}.
  for (int i = 0; i < length; ++i) path[i] = {i / 7, i / 7 % 2 == 0 ? i % 7 : 6 - i % 7};
  return path;
}

using TapGames = AppTest;

TEST_F(TapGames, MergeRaisesTheTouchedTileAndALoneTileDoesNothing) {
  resume("hexTapMerge", {.tiles = tilesOf({{2, 2}, {2, 3}}, 6), .stars = 100});
  tapCell({4, 4});
  EXPECT_TRUE(canPick());
  // Read before the merge, because {2, 2} empties into {2, 3}: the tile of {2, 1} then drops into
  // {2, 2}, and {2, 0} is filled anew.
  const int above = numberAt({2, 1});
  tapCell({2, 3});
  EXPECT_NEAR(settle(), 0.2 + 0.08 + 0.25, frames2);
  EXPECT_EQ(numberAt({2, 3}), 7);
  EXPECT_EQ(numberAt({2, 2}), above);
  const int refill = numberAt({2, 0});
  EXPECT_TRUE(1 <= refill && refill <= 6) << refill;
  // The two tiles of 6 bring 6 + 6 = 12.
  EXPECT_EQ(score(), 12);
  // One beep for two taps: the tap on the lone tile made no sound.
  EXPECT_EQ(audio.count(Sounds::shortBeep), 1);
}

TEST_F(TapGames, AMergeFliesTheGroupIntoTheTouchedTileAndAClearFadesItInPlace) {
  // The destination is where the second tile of the group, at {3, 2}, should head. For the clear
  // game that is its own home, so `from` equals `to` below.
  for (const auto& [prefix, destination] :
       {std::pair{"hexTapMerge", GridPoint{2, 2}}, {"hexTapClear", GridPoint{3, 2}}}) {
    SCOPED_TRACE(prefix);
    resume(prefix, {.tiles = tilesOf({{2, 2}, {3, 2}}, 6)});
    const TileHexagon& other = *board().tile({3, 2});
    const Point from = board().home({3, 2});
    const Point to = board().home(destination);
    tapCell({2, 2});
    // A moment inside the animation, when the tile has begun to fade and is not yet gone.
    wait(0.1);
    EXPECT_GT(other.alpha, 0);
    EXPECT_LT(other.alpha, 1);
    if (from == to) {
      EXPECT_EQ(other.position, from);
    } else {  // Up and to the left, and not there yet.
      EXPECT_TRUE(to.x < other.position.x && other.position.x < from.x) << other.position.x;
      EXPECT_TRUE(to.y < other.position.y && other.position.y < from.y) << other.position.y;
    }
  }
}

TEST_F(TapGames, TheBoxesOfTheCellsAreCutToWholePixels) {
  using Cell = std::optional<GridPoint>;
  open("hexTapMerge");
  // The cell's own place keeps its fraction, while its box is cut: 222.25 becomes 222 and 503.165
  // becomes 503. That is why the points below lie a fraction of a pixel to either side of whole
  // numbers.
  EXPECT_EQ(board().home({1, 0}).x, 222.25);
  EXPECT_NEAR(board().home({1, 0}).y, 503.165, 1e-9);
  // The box of (1, 0) spans x 222 to 381 and y 503 to 641, and a box of a lower row starts from its
  // row's top cut to a whole pixel.
  for (const auto& [point, cell] : {std::pair{Point{300, 502.9}, Cell()},
                                    {Point{300, 503}, Cell({1, 0})},
                                    {Point{222, 600}, Cell({1, 0})},
                                    {Point{221.8, 600}, Cell({0, 1})},
                                    {Point{381, 600}, Cell({1, 0})},
                                    {Point{381.2, 600}, Cell({2, 1})},
                                    {Point{300, 641}, Cell({1, 0})},
                                    {Point{300, 641.2}, Cell({1, 1})},
                                    {Point{300, 917.1}, Cell({1, 3})}}) {
    EXPECT_EQ(board().getTile(point), cell) << point.x << ", " << point.y;
  }
}

TEST_F(TapGames, OverlappingBoxesGoToTheFirstCellAndGapsToNone) {
  using Cell = std::optional<GridPoint>;
  open("hexSlideMerge");
  EXPECT_EQ(board().getTile({250, 700}), Cell({0, 0}));
  EXPECT_EQ(board().getTile({360, 750}), Cell({1, 0}));
  EXPECT_EQ(board().getTile({300, 600}), Cell());
  launch({640, 960});
  open("hexConnectMerge");
  EXPECT_EQ(board().home({1, 0}), (Point{139.75, 240}));
  EXPECT_EQ(board().getTile({220, 310}), Cell({1, 0}));
  EXPECT_EQ(board().getTile({100, 275}), Cell());
  // On the default stage this game has a column 5, which other tests tap; this narrow stage leaves
  // it five columns, 0 to 4.
  launch({300, 900});
  open("hexConnectMerge");
  EXPECT_EQ(cells().columns(), 5);
}

TEST_F(TapGames, LargeGroupsEarnBonusesAndStars) {
  struct Case {
    const char* prefix;
    int size, stars, score, bonus, merged;
  };
  // All tiles are 2s; a tile earns 2 points in the plain games and 3 in the 2048 ones. The bonuses
  // fit 5 for each tile beyond ten in a tap game and beyond six in a connect game: 21 tapped tiles
  // give 5 * 11 = 55, and 22 connected ones 5 * 16 = 80. A plain merge raises the number by one,
  // while in the 2048 games 8 tiles lift a 2 to 5 and 25 lift it to 6. A cleared cell reads -1.
  for (const Case c : {Case{"hexTapMerge", 10, 1, 20, 0, 3},
                       {"hexTapClear", 11, 1, 22, 5, -1},
                       {"hexTapMerge", 21, 2, 42, 55, 3},
                       {"hexTapMerge2048", 25, 1, 75, 75, 6},
                       {"hexTapClear2048", 26, 2, 78, 80, -1},
                       {"hexConnectMerge", 6, 1, 12, 0, 3},
                       {"hexConnectClear", 7, 1, 14, 5, -1},
                       {"hexConnectMerge2048", 8, 1, 24, 10, 5},
                       {"hexConnectClear2048", 22, 3, 66, 80, -1}}) {
    SCOPED_TRACE(testing::Message() << c.prefix << ' ' << c.size);
    const std::vector<GridPoint> group = snake(c.size);
    resume(c.prefix, {.tiles = tilesOf(group, 2), .stars = 100});
    // A tap on one cell picks its whole group, but a path has to be drawn through all its cells.
    // Both end on the last cell, where a merge leaves its tile.
    stroke(facts().family == Family::tap ? std::vector{group.back()} : group);
    EXPECT_EQ(numberAt(group.back()), c.merged);
    EXPECT_EQ(stars(), 100 + c.stars);
    EXPECT_EQ(score(), c.score) << "the bonus shows when the explosion ends";
    EXPECT_EQ(showsText('+' + std::to_string(c.bonus)), c.bonus > 0);
    // The bonus joins the score only when the explosion is gone, so the score is read a second
    // time after it.
    waitUntil([&] { return !shows<Explosion>(); }, 2);
    EXPECT_EQ(score(), c.score + c.bonus);
  }
}

TEST_F(TapGames, ALevelIsSavedWithItsBonusAndWithoutItsGroup) {
  turnAutoSaveOn();
  // With 39 picks made, the next one completes the level, which triggers the save.
  resume("hexTapClear", {.tiles = tilesOf(snake(11), 2), .picks = 39});
  tapCell({0, 0});
  // The eleven 2s give 22 and the bonus 5, so the stored score already holds what the screen adds
  // after the explosion.
  EXPECT_EQ(storedNumber("Score"), 27);
  EXPECT_EQ(std::ranges::count(storedList("TilesArray"), 2), 0);
}

TEST_F(TapGames, TheLastLevelOfTheTableBringsNoNotice) {
  // The range already ends at 88, so the 40th pick starts the count again from 0 without the medal
  // sound.
  resume("hexTapMerge2048", {.tiles = tilesOf(snake(2), 88), .picks = 39, .stars = 100, .range = {{86, 88}}});
  tapCell({0, 1});
  settle();
  EXPECT_EQ(audio.count(Sounds::medalSound), 0);
  EXPECT_EQ(savedNumber("ValidPicks"), 0);
}

TEST_F(TapGames, ALevelStepNearTheEndOfThePaletteAddsAColourForTheNumbersAboveTheRange) {
  // The 40th pick lifts the top of the range to 209 or 210; then two 218s merge into a 219, one past
  // the last of the palette's first 219 colours.
  for (const auto& [max, colour] : {std::pair{208, engine::black}, {209, engine::Color{0x1E0368}}}) {
    SCOPED_TRACE(max);
    launch();
    Save save{.tiles = tilesOf({{0, 5}, {0, 6}}, 100), .picks = 39, .range = {{max - 5, max}}};
    // The two pairs share no cell, so merging the maps keeps all four tiles.
    save.tiles.merge(tilesOf({{4, 5}, {4, 6}}, 218));
    resume("hexTapMerge", save);
    // This is the 40th pick. It must settle first, since the colour of the 219 depends on the
    // range that it lifts: a top of 209 leaves it black, and 210 gives it a colour.
    tapCell({0, 6});
    settle();
    tapCell({4, 6});
    EXPECT_EQ(numberAt({4, 6}), 219);
    EXPECT_EQ(board().tile({4, 6})->tileColor(), colour);
  }
}

class ConnectGames : public AppTest {
 protected:
  /// The connector lines, each named for its two cells, such as L714.
  std::vector<engine::DisplayObject*> allLines() {
    std::vector<engine::DisplayObject*> found;
    for (engine::DisplayObject* each : shown<engine::DisplayObject>()) {
      // The digit after the L tells a line from other objects whose names begin with that letter.
      if (each->name.size() > 1 && each->name[0] == 'L' && std::isdigit(each->name[1])) found.push_back(each);
    }
    return found;
  }

  long lines() {
    // The lines stay on the board all the time; one that is not part of the path has an alpha of
    // 0.
    return std::ranges::count_if(allLines(),
                                 [](const engine::DisplayObject* each) { return each->alpha > 0; });
  }
};

TEST_F(ConnectGames, EveryTwoNeighboursHaveALineMadeWithTheBoard) {
  launch({640, 960});
  open("hexConnectMerge");
  std::map<double, int> angles;
  for (const engine::DisplayObject* each : allLines()) ++angles[each->rotation];
  // Together 120 lines on seven columns of seven cells: 6 upright ones in each column make the 42
  // at 180 degrees, and 13 slanting ones between each two neighbouring columns make the other 78.
  EXPECT_EQ(angles, (std::map<double, int>{{-120, 18}, {60, 21}, {120, 39}, {180, 42}}));
  const engine::DisplayObject& first = named("L01");
  EXPECT_EQ(std::tuple(first.position, first.rotation, first.width, first.height),
            std::tuple(Point{179.75, 275}, 120, 10, 90));

  resume("hexConnectMerge", {.tiles = tilesOf(snake(20), 4)});
  draw(snake(20));
  EXPECT_EQ(lines(), 19);
  EXPECT_EQ(allLines().size(), 120) << "drawing makes no lines";
  // A line's name joins the numbers of its cells, counted along the rows: 42 is {0, 6} and 43 is
  // {1, 6}, where the snake turns into its second column.
  EXPECT_EQ(named("L4243").color, Main::tileColor(4));
}

TEST_F(ConnectGames, APathGrowsThroughEqualNeighboursAndStepsBackFromItsEnd) {
  resume("hexConnectMerge", {.tiles = tilesOf(snake(5), 4)});
  // {1, 1} holds another number and {0, 3} does not touch {0, 1}, so both are passed over at
  // first. The path becomes {0, 0}, {0, 1}, {0, 2}, {0, 3}, with three lines.
  draw({{0, 0}, {0, 1}, {1, 1}, {0, 3}, {0, 2}, {0, 3}});
  EXPECT_EQ(lines(), 3);
  EXPECT_EQ(named("L714").color, Main::tileColor(4));
  // Going back to a cell other than the last but one changes nothing; the move to {0, 2} below
  // takes off one step.
  moveTo(centreOf({0, 0}));
  EXPECT_EQ(lines(), 3);
  moveTo(centreOf({0, 2}));
  EXPECT_EQ(lines(), 2);
  // The finger may leave the screen away from the tiles: the path of three 4s still merges in its
  // last cell, for 12 points.
  lift({5, 5});
  EXPECT_EQ(lines(), 0);
  EXPECT_EQ(numberAt({0, 2}), 5);
  EXPECT_EQ(score(), 12);
}

TEST_F(ConnectGames, EachLineOfAPathRunsThroughTheCentresOfItsTwoCells) {
  // Steps in all four slanting directions, from cells of both kinds of column.
  const std::vector<GridPoint> path{{2, 1}, {3, 1}, {3, 2}, {2, 3}, {1, 2}, {2, 2}};
  resume("hexConnectMerge", {.tiles = tilesOf(path, 4)});
  draw(path);
  std::vector<std::size_t> steps;  // The step of the path that each line shows, or 0 for none.
  for (const engine::Quad* line : shown<engine::Quad>(&board().underTiles())) {
    if (line->alpha == 0) continue;
    // The line's axis runs from the middle of its top edge to the middle of its bottom edge, in
    // stage coordinates whatever its rotation.
    const Point start = line->localToGlobal({line->pivot.x, 0});
    const Point along = line->localToGlobal({line->pivot.x, line->height}) - start;
    const auto covers = [&](GridPoint cell) {
      const Point centre = centreOf(cell);
      // The nearest point of the line to the centre; a line stands on a centre cut to a whole pixel.
      const double share = std::clamp(((centre.x - start.x) * along.x + (centre.y - start.y) * along.y) /
                                          (along.x * along.x + along.y * along.y),
                                      0.0, 1.0);
      return (start + along * share - centre).length() <= line->width / 2;
    };
    // A line that misses its cells keeps 0, which then stands in the sorted list and fails the
    // comparison.
    std::size_t shownStep = 0;
    for (std::size_t step = 1; step < path.size(); ++step) {
      if (covers(path[step - 1]) && covers(path[step])) shownStep = step;
    }
    steps.push_back(shownStep);
  }
  // The lines come in the order in which they were made, not in that of the path. After sorting, a
  // step shown twice or not at all stands out.
  std::ranges::sort(steps);
  EXPECT_EQ(steps, (std::vector<std::size_t>{1, 2, 3, 4, 5}));
}

TEST_F(ConnectGames, AShortAnInterruptedOrASecondFingersPathMakesNoMove) {
  resume("hexConnectMerge", {.tiles = tilesOf(snake(3), 4)});
  // Two cells are too few for a move.
  stroke(snake(2));
  draw(snake(3));
  // The first finger is still down with its path of three. A tap of finger 1 leaves the path
  // alone, but opening the info box with it drops the path, and lifting the first finger later
  // makes no move.
  tapCell({5, 5}, 1);
  EXPECT_EQ(lines(), 2);
  tapOn("info", 1);
  EXPECT_EQ(lines(), 0);
  tapOn("close", 1);
  settle();
  lift(centreOf({0, 2}));
  EXPECT_EQ(score(), 0);
  EXPECT_EQ(audio.count(Sounds::shortBeep), 0);
}

TEST_F(ConnectGames, AThumbRestingOnTheEdgeIsNotInTheWay) {
  resume("hexConnectMerge", {.tiles = tilesOf(snake(3), 4)});
  press({5, 1900}, 1);
  moveTo({7, 1901}, 1);
  stroke(snake(3));
  EXPECT_EQ(score(), 12);
}

TEST_F(ConnectGames, AFirstBoardWithoutAPathIsADeadEnd) {
  open("hexConnectClear");
  // Neighbours differ everywhere: column 0 runs 1, 2, 3, 1 and column 1 runs 3, 1, 2, 3, and {1,
  // 0} with its 3 touches {0, 0} with 1 and {0, 1} with 2. The numbers are dealt before play
  // starts, since the first board takes them.
  for (const GridPoint cell : cells().points()) deal({1 + (cell.row + 2 * (cell.column % 2)) % 3}, {1, 5});
  tapOn("play");
  EXPECT_NEAR(waitForTheEnd(), 2.5, 0.01);
}

TEST_F(ConnectGames, OnlyPlainClearIgnoresTheDeleteButtonDuringADelete) {
  for (const std::string prefix :
       {"hexConnectMerge", "hexConnectClear", "hexConnectMerge2048", "hexConnectClear2048"}) {
    resume(prefix, {.tiles = tilesOf(snake(3), 4), .stars = 200});
    tapOn("delete");
    tapCell({5, 5});
    // No time passes after the tap on the cell, so the button is tapped again while the first
    // delete is still running.
    tapOn("delete");
    EXPECT_EQ(button("delete").color == engine::white, prefix == "hexConnectClear");
  }
}

}  // namespace
