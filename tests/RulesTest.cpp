/*
 * Checks board geometry, gravity and tile arithmetic on small hand-made boards, with no stage or
 * app around them. Cells are given as column, then row, and an odd column sits half a cell lower
 * than its even neighbours, which decides both which tiles touch and which cell counts as highest
 * or lowest. Tile numbers are indexes into a scale, not the values shown.
 */
#include <gtest/gtest.h>

#include "rules/Board.h"
#include "rules/NumberScale.h"

namespace rules {
namespace {

Board boardWith(const Group& cells, int number) {
  Board board(7, 7);
  for (const GridPoint cell : cells) board[cell] = number;
  return board;
}

TEST(Rules, GroupsFollowTheHexagonsAndLeaveOutTilesWithoutANumber) {
  EXPECT_EQ(boardWith({{2, 2}, {2, 3}, {2, 4}}, 5).floodFill({2, 3}), (Group{{2, 3}, {2, 2}, {2, 4}}));
  EXPECT_EQ(boardWith({{0, 1}, {1, 0}, {2, 1}}, 5).groups(3).size(), 1);
  EXPECT_EQ(boardWith({{0, 0}, {1, 1}, {2, 0}}, 5).groups(2).size(), 0);
  // Negative numbers form no group, even with three in a row down one column.
  EXPECT_EQ(boardWith({{0, 0}, {0, 1}, {0, 2}}, -4).groups(3).size(), 0);
}

TEST(Rules, MergeCellsAllowForTheDropOfOddColumns) {
  EXPECT_EQ(maxPoint(Group{{0, 4}, {1, 4}, {2, 4}}), (GridPoint{1, 4}));
  // {1, 9} lies at height 9.5, above the two cells at 10; of those equals the right one wins,
  // whereas minPoint takes the left.
  EXPECT_EQ(maxPoint(Group{{0, 10}, {1, 9}, {2, 10}}), (GridPoint{2, 10}));
  EXPECT_EQ(minPoint(Group{{2, 0}, {1, 0}, {0, 0}}), (GridPoint{0, 0}));
  EXPECT_EQ(minPoint(Group{{1, 0}, {2, 1}, {2, 0}}), (GridPoint{2, 0}));
}

TEST(Rules, GravityKeepsTheOrderOfAColumn) {
  Board board(1, 5);
  board[{0, 1}] = 1;
  board[{0, 3}] = 2;
  EXPECT_EQ(board.closeUp(Gravity::down).size(), 2);
  EXPECT_EQ(std::pair(board.tileNumber({0, 3}), board.tileNumber({0, 4})), std::pair(1, 2));
  // Starts from rows 3 and 4, where the downward close left the tiles.
  board.closeUp(Gravity::up);
  EXPECT_EQ(std::pair(board.tileNumber({0, 0}), board.tileNumber({0, 1})), std::pair(1, 2));
  EXPECT_EQ(board.MaxAdjacentZeron(), 3);
}

TEST(Rules, PowersOfTwoHaveTitlesMergeBySumAndStopAtTheTop) {
  const NumberScale scale = NumberScale::powersOfTwo;
  for (const auto& [index, title] :
       {std::pair{0, "2"}, {8, "512"}, {9, "1K"}, {18, "512K"}, {19, "1M"}, {79, "1Y"}, {88, "512Y"}}) {
    EXPECT_EQ(scale.title(index), title);
  }
  // The sum is rounded down to a power of two: five tiles of 512 make 2560, hence 2048, index 10.
  // Index 88 is the top and stays.
  for (const auto& [index, size, merged] :
       {std::tuple{0, 2, 1}, {0, 3, 1}, {0, 4, 2}, {8, 5, 10}, {9, 11, 12}, {88, 2, 88}}) {
    EXPECT_EQ(scale.calculateNewNumber(index, size), merged);
  }
  EXPECT_EQ(scale.raised({82, 87}), (NumberRange{83, 88}));
  // The upper end is held at 88 while the lower still rises, until the two are 2 apart.
  EXPECT_EQ(scale.raised({85, 88}), (NumberRange{86, 88}));
  EXPECT_EQ(scale.raised({86, 88}), (NumberRange{86, 88}));
}

}  // namespace
}  // namespace rules
