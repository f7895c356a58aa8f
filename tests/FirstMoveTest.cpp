#include "tests/support/AppTest.h"

namespace {

/// What the first move leaves in the cell that its group merges into, and what it scores.
///
/// Each game's move completes a group of four 2s (in the powers of two, four 8s) in one row, columns 0 to
/// 3. A merge makes one 3 (one 32); the games that refill deal 3, 1, 3, 1 into the cells they empty, so
/// after a clear the merge cell shows 1 (4), and the others leave it empty. A tile scores its number, or
/// in the powers of two its exponent: four 2s score 8 and four 8s 12. Every game gives one star a group.
struct FirstMove {
  const char* prefix;
  int number;         ///< -1 for an empty cell.
  const char* shown;  ///< The text of the tile there, if any.
  double score;
};

std::ostream& operator<<(std::ostream& out, const FirstMove& move) { return out << move.prefix; }

class FirstMoves : public AppTest, public testing::WithParamInterface<FirstMove> {
 protected:
  static constexpr int two = 2;
  static constexpr int startStars = 100;

  /// Starts the game on a board that waits for the group's last tile, and makes the move that brings it.
  /// Returns the group's merge cell.
  GridPoint makeTheFirstMove(const std::string& prefix) {
    open(prefix);
    const int row = facts().family == Family::columns ? cells().rows() - 1 : 0;
    const NumberRange range = facts().startRange;
    const std::vector<int> refill{3, 1, 3, 1};
    // With the stars for a delete, a dead end after the move brings a hint and not the end.
    Save save{.tiles = tilesOf({{0, row}, {2, row}, {3, row}}, two), .stars = startStars};

    switch (facts().family) {
      case Family::tap:
      case Family::connect:
        save.tiles[{1, 0}] = two;
        resume(prefix, save);
        deal(refill, range);
        stroke(facts().family == Family::tap ? std::vector<GridPoint>{{3, 0}}
                                             : std::vector<GridPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}});
        break;
      case Family::swap:
        save.tiles[{1, 1}] = two;
        resume(prefix, save);
        deal(refill, range);
        stroke({{1, 1}, {1, 0}});
        break;
      case Family::drag:
        save.tiles[{1, 0}] = two - 1;
        save.keys["CardsNumbers"] = std::vector<double>{1, 1};
        resume(prefix, save);
        deal({0}, {0, 5});  // The group earns a card, +1, before the refill.
        deal(refill, range);
        tapCell({1, 0});
        break;
      case Family::slide:
        deal({1}, {1, 4});  // A list of one number to lay.
        deal({two}, range);
        resume(prefix, save);
        tapCell({1, 0});
        break;
      case Family::shoot:
      case Family::attack:
        deal({two}, range);
        resume(prefix, save);
        tapCell({1, 5});
        settle();
        return {0, 0};  // The topmost cell, and of two as high the left one.
      case Family::columns:
        save.tiles.erase({2, row});
        save.tiles[{1, row}] = two;
        deal({3, 1, two}, range);  // The column that falls into column 2, from the top down.
        resume(prefix, save);
        waitUntil([&] { return stars() > startStars; });
        break;
    }
    settle();
    return {3, row};  // The lowest cell, and of two as low the right one.
  }
};

TEST_P(FirstMoves, TakeTheGroupByTheGamesOwnRuleAndNumbers) {
  const FirstMove& expected = GetParam();
  const GridPoint mergeCell = makeTheFirstMove(expected.prefix);
  EXPECT_EQ(numberAt(mergeCell), expected.number);
  const TileHexagon* tile = board().tile(mergeCell);
  EXPECT_EQ(tile ? tile->number() : "", expected.shown);
  EXPECT_EQ(score(), expected.score);
  EXPECT_EQ(stars(), startStars + 1);
}

constexpr int empty = -1;

INSTANTIATE_TEST_SUITE_P(
    Games, FirstMoves,
    testing::Values(FirstMove{"hexTapMerge", 3, "3", 8}, FirstMove{"hexTapClear", 1, "1", 8},
                    FirstMove{"hexTapMerge2048", 4, "32", 12}, FirstMove{"hexTapClear2048", 1, "4", 12},
                    FirstMove{"hexConnectMerge", 3, "3", 8}, FirstMove{"hexConnectClear", 1, "1", 8},
                    FirstMove{"hexConnectMerge2048", 4, "32", 12},
                    FirstMove{"hexConnectClear2048", 1, "4", 12}, FirstMove{"hexSwapMerge", 3, "3", 8},
                    FirstMove{"hexSwapClear", 1, "1", 8}, FirstMove{"hexSwapMerge2048", 4, "32", 12},
                    FirstMove{"hexSwapClear2048", 1, "4", 12}, FirstMove{"hexDragMerge", 3, "3", 8},
                    FirstMove{"hexDragClear", 1, "1", 8}, FirstMove{"hexSlideMerge", 3, "3", 8},
                    FirstMove{"hexSlideClear", empty, "", 8}, FirstMove{"hexSlideMerge2048", 4, "32", 12},
                    FirstMove{"hexSlideClear2048", empty, "", 12}, FirstMove{"hexShootMerge", 3, "3", 8},
                    FirstMove{"hexShootClear", empty, "", 8}, FirstMove{"hexShootMerge2048", 4, "32", 12},
                    FirstMove{"hexShootClear2048", empty, "", 12}, FirstMove{"hexMergeTime", 3, "3", 8},
                    FirstMove{"hexMergeTime2048", 4, "32", 12}, FirstMove{"hexColumnsPlus", 3, "3", 8},
                    FirstMove{"hexColumnsClear", empty, "", 8}, FirstMove{"hexColumns2048", 4, "32", 12},
                    FirstMove{"hexColumnsClear2048", empty, "", 12}),
    [](const testing::TestParamInfo<FirstMove>& game) { return game.param.prefix; });

}  // namespace
