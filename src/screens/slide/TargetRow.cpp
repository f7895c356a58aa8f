/*
 * Builds four tile views once and reuses them for each list: showing a list dresses as many views
 * as it has numbers and tweens them up into the row, while a reset makes all four transparent and
 * lowers them by a tile width. Reset between lists, since a rise starts from wherever the last one
 * left its view.
 */
#include "screens/slide/TargetRow.h"

#include "NGon.h"
#include "Sounds.h"

namespace {

constexpr double firstArrival = 0.1;
constexpr double arrivalInterval = 0.11;

}  // namespace

TargetRow::TargetRow(const BoardView& board)
    : _board(board), _targetTilesY(std::floor(board.layout().gridStartY - 1.5 * Main::_tileSize)) {
  const double left = board.layout().gridStartX;
  const double right = left + board.layout().gridWidth;
  const int tile = Main::_tileSize;
  for (int place = 0; place < longestList; ++place) {
    _targetTiles[place] = &add(board.makeTile(tile));
    // Right to left, place 0 ends at the right edge: with `right` at 400 and a tile of 50, the
    // first two places get x = 350 and 300.
    _targetTiles[place]->position.x = Main::_isRTL ? right - (place + 1) * tile : left + place * tile;
  }
  resetTargetField();

  const int radius = Main::_tile8thSize;
  auto& pointer = add<NGon>(radius, 3);
  pointer.position = {Main::_isRTL ? right + radius : left - radius,
                      _targetTilesY + std::ceil((tile - radius) / 2.0)};
  pointer.rotation = Main::_isRTL ? 180 : 0;
  touchable = false;
}

double TargetRow::showTargetTiles(std::span<const int> numbers) {
  double seconds = 0;
  for (int place = 0; const int number : numbers) {
    TileHexagon& view = *_targetTiles[place];
    // The tweens start together and differ in length, so four numbers arrive after 0.1, 0.21, 0.32
    // and 0.43 seconds. An empty list returns 0, and a list may hold `longestList` numbers at
    // most.
    seconds = firstArrival + arrivalInterval * place++;
    _board.dress(view, number);
    Main::clock().tween(view, {.time = seconds,
                               .easing = engine::Easing::easeIn,
                               .position = engine::Point{view.position.x, _targetTilesY},
                               .alpha = 1,
                               .onComplete = [] { Main::play(Sounds::slideSound1); }});
  }
  return seconds;
}

void TargetRow::resetTargetField() {
  for (TileHexagon* view : _targetTiles) {
    view->alpha = 0;
    view->position.y = _targetTilesY + _board.layout().tileWidth;
  }
}
