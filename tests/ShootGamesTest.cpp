/*
 * Scripted taps play the shooting games, and the outcome is read from the board, the saved values,
 * the sounds and the time until the board rests. A shot takes the topmost empty cell of its
 * column. Most cases queue their shots and then resume a prepared save, so that numbers and
 * landing cells are known. The attack games add two meters, which start from the saved NoMatches
 * and SuccessiveMatches: six on the first brings a row of bad hexagons, a third successive group
 * empties both.
 */
#include <ranges>

#include "tests/support/AppTest.h"
#include "uiObjects/TileHexagonProgress.h"

namespace {

class ShootGames : public AppTest {
 protected:
  /// Resumes with `shots` lined up for the shooter.
  void resumeWith(const std::string& prefix, const std::vector<int>& shots, const Save& save) {
    deal(shots, factsOf(prefix).startRange);
    resume(prefix, save);
  }

  // The tapped row has no say in the landing: row 5 serves even where the shot ends in row 0.
  // Returns the seconds until the board rests.
  double shootInto(int column) {
    tapCell({column, 5});
    return settle();
  }

  int shots() { return audio.count(Sounds::throwBeep); }
};

TEST_F(ShootGames, TheFirstRowHoldsDistinctNumbersFromItsOwnRange) {
  for (const auto& [prefix, least, most] : {std::tuple{"hexShootMerge", 1, 8},
                                            {"hexShootClear", 1, 9},
                                            {"hexShootMerge2048", 0, 6},
                                            {"hexShootClear2048", 0, 8},
                                            {"hexMergeTime", 1, 7},
                                            {"hexMergeTime2048", 0, 6}}) {
    std::set<int> seen;
    // A range of nine numbers leaves a given one out of a row of seven in two games of nine, if
    // the draw is even, so one game can't show both ends.
    for (int game = 0; game < 20; ++game) {
      play(prefix);
      std::set<int> row;
      for (int column = 0; column < 7; ++column) row.insert(numberAt({column, 0}));
      EXPECT_EQ(row.size(), 7);
      // This moves numbers out of `row`, so the size has to be checked before it.
      seen.merge(row);
    }
    EXPECT_EQ(std::pair(*seen.begin(), *seen.rbegin()), std::pair(least, most)) << prefix;
  }
}

TEST_F(ShootGames, TheSlotAndTheRangeFollowTheScreen) {
  for (const auto& [device, prefix, y] :
       {std::tuple<Device, const char*, double>{{1080, 1920}, "hexShootMerge", 1576},
        {{320, 480}, "hexShootMerge", 437},
        {{1080, 1920}, "hexMergeTime", 1628},
        {{480, 800}, "hexMergeTime", 721}}) {
    launch(device);
    play(prefix);
    EXPECT_EQ(named("shooter").position.y, y);
  }
  launch({300, 900});
  play("hexShootMerge");
  shootInto(0);
  EXPECT_EQ(savedNumber("MaxTileNumber"), cells().columns() + 1);
  EXPECT_LT(cells().columns(), 7);
}

TEST_F(ShootGames, TheAimFollowsTheFingerAndTheReleaseShoots) {
  resumeWith("hexShootMerge", {5}, {.tiles = {{{6, 0}, 1}}});
  press({5, 300});
  EXPECT_EQ(named("shooter").position.x, 166);
  EXPECT_EQ(board().background({0, 8}).color, engine::white);
  lift({1075, 1900});
  // The flight covers thirty rows a second, counted from just below the nine rows: landing in row
  // 1 takes 9 - 1 = 8 rows.
  EXPECT_NEAR(settle(), 8 / 30.0, 0.01);
  EXPECT_EQ(numberAt({6, 1}), 5);
}

TEST_F(ShootGames, AGroupMergesIntoItsTopmostTileAndTheRestClosesUp) {
  // The shot lands in the gap at (1, 1), the lowest cell of the group, and (2, 0) is its topmost. Merged
  // into the lowest, the new tile would close up to (1, 0) in its own column.
  Save save{.tiles = tilesOf({{1, 0}, {2, 0}}, 5)};
  save.tiles[{1, 2}] = 9;
  resumeWith("hexShootMerge", {5}, save);
  // The 9 climbs two rows, from row 2 to row 0, at 0.08 s each; the other terms are the flight and
  // the fixed steps around the merge.
  EXPECT_NEAR(shootInto(1), 8 / 30.0 + 0.05 + 0.2 + 2 * 0.08 + 0.15, frames2);
  EXPECT_EQ(numberAt({2, 0}), 6);
  EXPECT_EQ(numberAt({1, 0}), 9);
  EXPECT_TRUE(cells().isEmpty({1, 1}));
  EXPECT_EQ(score(), 15);
}

TEST_F(ShootGames, NoShotComesFromAButtonAFullColumnDeleteModeOrAStaleAim) {
  Save save{.stars = 100};
  for (int row = 0; row < 9; ++row) save.tiles[{0, row}] = 20 + row;
  resume("hexShootMerge", save);
  shootInto(0);
  press(centreOf(named("save")));
  lift(centreOf({3, 3}));

  // Delete mode begins while this press is still held, so the release that follows belongs to an
  // aim that no longer counts.
  press(centreOf({3, 3}));
  tapOn("delete", 1);
  lift(centreOf({3, 3}));
  tapCell({4, 4});
  tapOn("delete");
  tapOn("save");
  EXPECT_EQ(shots(), 0);
  shootInto(3);
  EXPECT_EQ(shots(), 1);
}

TEST_F(ShootGames, ADeleteWaitsForTheBoardToRest) {
  resume("hexShootMerge", {.tiles = {{{0, 0}, 30}}, .stars = 100});
  tapCell({5, 5});
  tapOn("delete");
  tapCell({0, 0});
  EXPECT_EQ(numberAt({0, 0}), 30);
  wait(1);
  tapCell({0, 0});
  EXPECT_TRUE(cells().isEmpty({0, 0}));
}

TEST_F(ShootGames, AQuickShotIntoTheLastCellIsNoDeadEndWhenItMakesAGroup) {
  // The -1 leaves (0, 8) as the one empty cell. The shot fills it and completes three 4s, so the
  // full board must not end the game before they are taken.
  resumeWith("hexShootClear", {4}, {.tiles = {{{0, 6}, 4}, {{0, 7}, 4}, {{0, 8}, -1}}, .isFull = true});
  EXPECT_NEAR(shootInto(0), 0.1 + 0.05 + 0.2 + 0.15, frames2) << "even a flight of one row takes 0.1 s";
  wait(2);
  EXPECT_TRUE(canPick());
}

class AttackGames : public ShootGames {
 protected:
  std::string meters() {
    const auto both = shown<TileHexagonProgress>();
    return both.at(0)->number() + "/" + both.at(1)->number();
  }

  /// The edges that each meter lights. Its six edges lie on top of its hexagon and its number.
  std::pair<long, long> litEdges() {
    const auto lit = [](const TileHexagonProgress* meter) {
      const auto& children = meter->children();
      return std::ranges::count_if(children | std::views::drop(children.size() - 6),
                                   [](const auto& edge) { return edge->visible; });
    };
    const auto both = shown<TileHexagonProgress>();
    return {lit(both.at(0)), lit(both.at(1))};
  }

  /// A board of 7 columns and 9 rows that is full but for `free`.
  static Save fullBut(GridPoint free) {
    std::vector<bool> empty(7 * 9);
    empty.at(7 * free.row + free.column) = true;
    return {.isFull = true, .keys = {{"TilesArrayEmpty", empty}}};
  }
};

TEST_F(AttackGames, TheSixthMissBringsARowOfBadHexagons) {
  resumeWith("hexMergeTime", {1},
             {.tiles = {{{0, 0}, 30}, {{0, 8}, 31}},
              .moves = 16,
              .keys = {{"NoMatches", 5.0}, {"SuccessiveMatches", 2.0}}});
  EXPECT_EQ(meters(), "5/2");
  EXPECT_EQ(litEdges(), std::pair(5L, 4L)) << "each successive group lights two edges";
  // A plain tap, so that the sixth edge can be seen before settle() lets the attack reset both
  // meters.
  tapCell({3, 5});
  EXPECT_EQ(meters(), "6/2");
  EXPECT_EQ(litEdges(), std::pair(6L, 4L));
  // Nine rows of flight to row 0 at thirty a second, then 0.2 s for the attack.
  EXPECT_NEAR(settle(), 0.3 + 0.2, 0.01);
  EXPECT_EQ(meters(), "0/0");
  // The shot is move 17. Each of the seven bad hexagons counts as a further move and bears its
  // number negated, 18 to 24 across the row. The other tiles move down a row, so the 31 in row 8
  // drops off.
  EXPECT_EQ((std::array{numberAt({0, 0}), numberAt({6, 0}), numberAt({0, 1}), numberAt({3, 1})}),
            (std::array{-18, -24, 30, 1}));
  EXPECT_FALSE(cells().holds(31));
  EXPECT_EQ(savedNumber("TotalMoves"), 24);
  EXPECT_EQ(audio.count(Sounds::attackSound), 1);
}

TEST_F(AttackGames, EveryShotAddsABarAndEveryGroupTakesOneOff) {
  // A shot of 2 into column 4 takes no group, the pair of 2s, or the 2s and then the 3s above them.
  const std::map<GridPoint, int> pair = tilesOf({{4, 0}, {4, 1}}, 2);
  std::map<GridPoint, int> twoGroups = tilesOf({{4, 0}, {4, 1}}, 3);
  twoGroups.merge(tilesOf({{4, 2}, {4, 3}}, 2));
  // The first meter gains one for the shot and loses one for each group: 3 + 1 - 2 = 2. It stops
  // at zero, as 0 + 1 - 2 shows in the last case.
  for (const auto& [tiles, before, after] : {std::tuple{std::map<GridPoint, int>{}, 3.0, "4/0"},
                                             {pair, 3.0, "3/1"},
                                             {twoGroups, 3.0, "2/2"},
                                             {twoGroups, 0.0, "0/2"}}) {
    resumeWith("hexMergeTime", {2}, {.tiles = tiles, .keys = {{"NoMatches", before}}});
    shootInto(4);
    EXPECT_EQ(meters(), after);
  }
}

TEST_F(AttackGames, AGroupPutsTheNextAttackOffByAShot) {
  resumeWith("hexMergeTime", {2, 1}, {.tiles = tilesOf({{4, 0}, {4, 1}}, 2), .keys = {{"NoMatches", 5.0}}});
  // 5 + 1 - 1 = 5: the shot alone would reach six, so the attack has to be decided after the
  // groups are taken.
  shootInto(4);
  EXPECT_EQ(meters(), "5/1");
  EXPECT_EQ(audio.count(Sounds::attackSound), 0);
  EXPECT_EQ(numberAt({4, 0}), 3);
  shootInto(0);
  EXPECT_EQ(audio.count(Sounds::attackSound), 1);
  EXPECT_LT(numberAt({6, 0}), 0) << "a row of bad hexagons";
}

TEST_F(AttackGames, TheThirdSuccessiveGroupTakesTheTopRowIfABadHexagonIsThere) {
  // Both corners bring the sound and empty the meters, but just the bad one costs the top row: the
  // 31 moves up, and the new 3 at (4, 0) goes unscored.
  for (const int corner : {-5, 30}) {
    Save save{.tiles = {{{0, 0}, corner}, {{0, 1}, 31}, {{4, 0}, 2}, {{4, 1}, 2}},
              .keys = {{"NoMatches", 5.0}, {"SuccessiveMatches", 2.0}}};
    resumeWith("hexMergeTime", {2}, save);
    shootInto(4);
    EXPECT_EQ(meters(), "0/0");
    EXPECT_EQ(numberAt({0, 0}), corner < 0 ? 31 : 30);
    EXPECT_EQ(numberAt({4, 0}), corner < 0 ? -1 : 3);
    EXPECT_EQ(score(), 6);
    EXPECT_EQ(audio.count(Sounds::powerUpSound), 1);
  }
}

TEST_F(AttackGames, TheStreakIsPaidAgainAfterAReward) {
  Save save{
      .tiles = {{{0, 0}, -5}, {{4, 0}, 4}, {{4, 1}, 4}, {{4, 2}, 3}, {{4, 3}, 3}, {{4, 4}, 2}, {{4, 5}, 2}}};
  resumeWith("hexMergeTime", {2}, save);
  shootInto(4);
  // Groups of three 2s, 3s and 4s pay 6, 9 and 12; the streak of three groups then pays 3 * 5
  // twice.
  EXPECT_EQ(savedNumber("Score"), 6 + 9 + 12 + 15 + 15);
  EXPECT_EQ(audio.count(Sounds::powerUpSound), 1) << "the reward sounds, the streak bonus does not";
}

TEST_F(AttackGames, AnAttackThatFillsTheBoardEndsTheGame) {
  Save save = fullBut({3, 8});
  save.keys["NoMatches"] = 5.0;
  resumeWith("hexMergeTime", {1}, save);
  // This miss is the sixth and also takes the last free cell.
  tapCell({3, 5});
  wait(1);
  EXPECT_EQ(audio.count(Sounds::attackSound), 1);
  EXPECT_TRUE(isOver());
}

TEST_F(AttackGames, ADeleteAsksInTwoLinesAndRestartsTheStreak) {
  resume("hexMergeTime", {.tiles = {{{0, 0}, 30}, {{0, 1}, 31}},
                          .stars = 100,
                          .keys = {{"NoMatches", 4.0}, {"SuccessiveMatches", 2.0}}});
  tapOn("delete");
  EXPECT_TRUE(showsText(Main::text(TransLang::_delete_message_2lines)));
  tapCell({0, 0});
  settle();
  EXPECT_EQ(numberAt({0, 0}), 31);
  EXPECT_EQ(meters(), "4/0");
  EXPECT_EQ(litEdges(), std::pair(4L, 0L));
}

TEST_F(AttackGames, OnTheTableAnEmptyCellIsStoredAsMinusOneOnlyOnceATileHasLeftIt) {
  // The group of 5s merges into (2, 0), and the 9 below (1, 0) moves up into it.
  for (const auto& [prefix, vacated] :
       {std::pair{"hexMergeTime", std::vector<int>{}}, {"hexMergeTime2048", std::vector<int>{8, 9}}}) {
    Save save{.tiles = tilesOf({{1, 0}, {2, 0}}, 5)};
    save.tiles[{1, 1}] = 9;
    resumeWith(prefix, {5}, save);  // from an older save that marks every empty cell -1
    shootInto(2);
    EXPECT_EQ(numberAt({1, 0}), 9);
    tapOn("save");
    const std::vector<double> tiles = storedList("TilesArray");
    const std::vector<bool> isEmpty = stored().flags(facts().prefix + "TilesArrayEmpty").value();
    std::vector<int> left;
    for (std::size_t cell = 0; cell < tiles.size(); ++cell) {
      // A flagged cell that stores 0 has held no tile. In seven columns, 8 is (1, 1), which the 9
      // left, and 9 is (2, 1), where the shot landed before merging.
      if (isEmpty.at(cell) && tiles[cell] != 0) left.push_back(static_cast<int>(cell));
    }
    EXPECT_EQ(left, vacated) << prefix;
    EXPECT_EQ(std::ranges::count(isEmpty, true), 63 - 2);
  }
}

TEST_F(AttackGames, RowsThatAnAttackPushesDownTakeTheStoredNumbersOfTheRowsAbove) {
  resumeWith("hexMergeTime2048", {1}, {.tiles = {{{0, 0}, 30}, {{0, 8}, 31}}, .keys = {{"NoMatches", 5.0}}});
  shootInto(3);
  EXPECT_EQ(numberAt({0, 1}), 30);
  tapOn("save");
  EXPECT_EQ(std::ranges::count(storedList("TilesArray"), -1), 0) << "the lost 31 took the empty 0 above it";
}

TEST_F(AttackGames, TheEndOfAGameForgetsWhichCellsTilesHaveLeft) {
  // Full but for the foot of column 3, where a 5 makes a group and three more shots fill the board.
  Save save;
  const rules::Board board(7, 9);
  for (const GridPoint cell : board.points()) save.tiles[cell] = 20 + board.cellIndex(cell);
  save.tiles[{3, 5}] = save.tiles[{3, 6}] = 5;
  save.tiles.erase({3, 7});
  save.tiles.erase({3, 8});
  resumeWith("hexMergeTime2048", {5, 1, 2, 3}, save);
  // The 5 lands in row 7 and merges into row 5, which leaves rows 6 and 7 marked; 1, 2 and 3 then
  // fill rows 6 to 8.
  for (int shot = 0; shot < 4; ++shot) shootInto(3);
  waitForTheEnd();
  tapOn("play");
  settle();
  // The new first row holds distinct numbers, so this shot can't complete a group of three and
  // leave a -1 of its own.
  shootInto(0);
  tapOn("save");
  EXPECT_EQ(std::ranges::count(storedList("TilesArray"), -1), 0);
}

TEST_F(AttackGames, ABadHexagonIsSavedAsItIsAndDeletedForNothing) {
  resume("hexMergeTime2048", {.tiles = {{{0, 0}, -57}, {{1, 0}, -58}}, .stars = 100});
  tapOn("delete");
  tapCell({1, 0});
  settle();
  EXPECT_EQ(savedNumber("Score"), 0);
  EXPECT_EQ(storedList("TilesArray").at(0), -57);
  // The flags, not the sign, tell a tile from an empty cell: the -57 counts as a tile, the deleted
  // -58 doesn't.
  EXPECT_EQ(std::ranges::count(stored().flags("hexMergeTime2048TilesArrayEmpty").value(), false), 1);
}

}  // namespace
