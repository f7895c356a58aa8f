/*
 * Computes where everything on a Columns screen goes. The board is sized first, from the
 * container's height and proportions; the side column then takes up to three tiles of the
 * remaining width, on the side of the player's hand. Down that column the header buttons, next
 * column, score and joystick follow one another, each placed from the one above.
 */
#include "screens/columns/ColumnsLayout.h"

#include "rules/Arithmetic.h"
#include "screens/columns/TileColumn.h"

namespace {

using engine::Rect;
using rules::cut;

constexpr int gridColumns = 5;

/// Everything but `gridStartX`, which depends on the side column.
rules::HexLayout sizeBoard() {
  const double width = Main::_containerWidth;
  const double height = Main::_containerHeight;
  const double share = height >= 2 * width ? 0.06 : width / height >= 0.6 ? 0.08 : 0.075;
  // In a container of 400 by 800 the share is 0.06: 48, times 0.92 is 44.16, so tiles are 45 wide.
  const int tileWidth = cut(std::ceil(std::ceil(height * share) * 0.92));
  const double tileHeight = tileWidth * rules::hexAspect;
  // Half a row is set aside because alternate columns stand half a row lower. With a height of 820
  // and tiles 40 high, 20 rows show and 3 are hidden; the board runs from -120 to 820.
  const int rows = cut((height - 0.5 * tileHeight) / tileHeight) + ColumnsLayout::hiddenRows;
  return {.tileWidth = tileWidth,
          .tileHeight = tileHeight,
          .gridColumns = gridColumns,
          .gridRows = rows,
          .gridWidth = 4 * tileWidth,
          .gridHeight = cut((rows + 0.5) * tileHeight),
          .gridStartY = -ColumnsLayout::hiddenRows * tileHeight};
}

GameHeader::Layout twoRowsOfButtons(const Rect& score) {
  const double firstRow = Main::_tile12thSize;
  const double secondRow = 2 * firstRow + Main::_pauseBtnWidth;
  const int deleteStep = Main::_autoSave == 1 ? 1 : 2;  // It takes the place of the hidden save button.
  return {.home = Main::headerButtonBox(1, firstRow),
          .save = Main::headerButtonBox(1, secondRow),
          .info = Main::headerButtonBox(3, firstRow),
          .remove = Main::headerButtonBox(deleteStep, secondRow),
          .star = {Main::headerButtonBox(deleteStep + 1, secondRow).x, secondRow},
          .starFontSize = std::max(1, Main::_scoreFontSizeSmall - 5),
          .score = score,
          .isScoreBare = true};
}

}  // namespace

ColumnsLayout ColumnsLayout::compute() {
  const double width = Main::_containerWidth;
  const int tile = Main::_tileSize;
  ColumnsLayout layout{.board = sizeBoard()};
  rules::HexLayout& board = layout.board;

  const int room = cut(width - board.gridWidth);
  const int sideWidth = std::min(room, 3 * tile);
  const int halfSideWidth = sideWidth / 2;
  const double sideCentre = Main::_isLeftHand ? halfSideWidth : width - halfSideWidth;
  // Leftover width is split evenly: with a width of 400, a board of 180 and tiles of 50, the side
  // column takes 150 of 220, and a right-handed board starts at 35.
  board.gridStartX = std::floor((room - sideWidth) / 2.0) + (Main::_isLeftHand ? sideWidth : 0);
  layout.arrowButtonWidth = cut((room < 3 * tile ? 1.1 : 1.25) * tile);
  layout.bonusLabelX = Main::_isLeftHand ? halfSideWidth : -halfSideWidth;

  const double nextTop = 3 * Main::_tile12thSize + 2 * Main::_pauseBtnWidth + Main::_tileHalfSize;
  const double scoreTop = std::floor(nextTop + TileColumn::length * board.tileHeight);
  const int arrowAndGap = layout.arrowButtonWidth + Main::_tile6thSize;
  // The score gets what remains after the ad strip and three arrow rows are reserved.
  double scoreHeight = Main::_containerHeight - Main::_smartAdHeightP_BKP - 3 * arrowAndGap - scoreTop;
  if (scoreHeight > 1.5 * tile) scoreHeight -= 0.25 * tile;

  layout.header = twoRowsOfButtons({width - sideWidth, scoreTop, 1.0 * sideWidth, scoreHeight});
  layout.pauseButton = Main::forHand(Main::headerButtonBox(2, Main::_tile12thSize));
  layout.nextColumn = {sideCentre - board.tileWidth / 2.0, nextTop};
  // Follows the score's bottom edge, so the quarter tile trimmed above ends up as space below the
  // joystick.
  layout.joystick = {sideCentre, scoreTop + scoreHeight + arrowAndGap};
  return layout;
}
