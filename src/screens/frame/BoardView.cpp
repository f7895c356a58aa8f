/*
 * Keeps a board's numbers and its tile views in step while tiles slide and fade. A change writes
 * _cells and the slots in _tilesArray first and then starts any tween, so callers read the final
 * state during the animation. Views that leave the board go to _tilesPool, and put draws from
 * there before a new one is made.
 */
#include "screens/frame/BoardView.h"

// The four layers are added from bottom to top, so their members must stay declared in this order.
BoardView::BoardView(const rules::HexLayout& layout, rules::NumberScale numberScale, TileFactory factory)
    : _layout(layout),
      _scale(numberScale),
      _factory(factory),
      _cells(layout.gridColumns, layout.gridRows),
      _underCells(add<Sprite>()),
      _backgrounds(add<Sprite>()),
      _underTiles(add<Sprite>()),
      _tiles(add<Sprite>()) {
  _underCells.touchable = false;
  _underTiles.touchable = false;
  for (const GridPoint cell : _cells.points()) {
    auto& image = _backgrounds.add(Main::hexagonImage(layout.tileWidth, Main::_inActiveTileColor));
    image.position = home(cell);
    // Appended in the order of points(), which must match cellIndex.
    _tilesArray.push_back({.backgroundImage = &image});
  }
}

engine::Point BoardView::home(GridPoint cell) const {
  const auto [x, y] = _layout.home(cell);
  return {x, y};
}

std::optional<GridPoint> BoardView::cellOfBackground(const engine::DisplayObject* object) const {
  for (const GridPoint cell : _cells.points()) {
    if (&background(cell) == object) return cell;
  }
  return std::nullopt;
}

std::unique_ptr<TileHexagon> BoardView::makeTile(int tileWidth) const {
  return _factory(tileWidth, _scale.isTable() ? Main::_tileFontSizeColumns2048 : Main::_tileFontSizeColumns);
}

void BoardView::dress(TileHexagon& view, int number) const {
  view.setNumber(number < 0 ? "" : _scale.title(number));
  view.setColor(number < 0 ? Main::_lockedColor : Main::tileColor(number));
}

TileHexagon& BoardView::put(GridPoint cell, int number) {
  // A reference into the array, so a view taken from the pool is stored in its slot.
  TileHexagon*& view = slot(cell);
  if (!view) {
    view = &takeFromPool();
    view->position = home(cell);
  }
  _cells[cell] = number;
  dress(*view, number);
  return *view;
}

void BoardView::fadeIn(GridPoint cell, int number, Fade fade) {
  TileHexagon& view = put(cell, number);
  view.alpha = 0;
  Main::clock().tween(view, {.time = fade.time, .easing = fade.easing, .alpha = 1});
}

void BoardView::remove(GridPoint cell, Fade fade, std::optional<GridPoint> toward) {
  // Only a cell that held a number becomes vacated, so removing twice changes nothing.
  if (std::exchange(_cells[cell], std::nullopt)) record(cell).isVacated = true;
  // The slot is freed at once, so the cell can take a new tile while the old view still fades.
  TileHexagon* view = std::exchange(slot(cell), nullptr);
  if (!view) return;
  if (fade.time == 0) {
    returnToPool(*view);
    return;
  }
  Main::clock().removeTweens(*view);
  Main::clock().tween(*view, {.time = fade.time,
                              .easing = fade.easing,
                              .position = home(toward.value_or(cell)),
                              .alpha = 0,
                              .onComplete = [this, view] { returnToPool(*view); }});
}

void BoardView::exchange(GridPoint a, GridPoint b, double seconds, engine::Easing easing) {
  std::swap(_cells[a], _cells[b]);
  std::swap(slot(a), slot(b));
  std::swap(record(a).isVacated, record(b).isVacated);
  slideHome(a, seconds, easing);
  slideHome(b, seconds, easing);
}

double BoardView::closeUp(rules::Gravity gravity, double secondsPerRow) {
  double longest = 0;
  for (const auto& [from, to] : _cells.closeUp(gravity)) {
    // A fall from row 1 to row 4 at 0.08 seconds per row takes 0.24 seconds.
    const double seconds = std::abs(to.row - from.row) * secondsPerRow;
    std::swap(slot(from), slot(to));
    record(from).isVacated = true;
    slideHome(to, seconds, engine::Easing::linear);
    longest = std::max(longest, seconds);
  }
  return longest;
}

void BoardView::reset(const rules::Board& board) {
  // Also the views that were still fading when the clock was purged.
  _tilesPool.clear();
  // Pooled views are still children of _tiles, so emptying the pool first keeps them from being
  // queued twice.
  for (const auto& view : _tiles.children()) returnToPool(static_cast<TileHexagon&>(*view));

  _cells = board;
  for (const GridPoint cell : board.points()) {
    // Drops the pointer to the pooled view before put runs; otherwise put would renumber a hidden
    // tile.
    record(cell) = {.backgroundImage = record(cell).backgroundImage};
    if (!board.isEmpty(cell)) put(cell, board.tileNumber(cell));
  }
}

void BoardView::slideHome(GridPoint cell, double seconds, engine::Easing easing) {
  if (TileHexagon* view = tile(cell)) {
    Main::clock().tween(*view, {.time = seconds, .easing = easing, .position = home(cell)});
  }
}

TileHexagon& BoardView::takeFromPool() {
  if (_tilesPool.empty()) return _tiles.add(makeTile(_layout.tileWidth));
  TileHexagon& view = *_tilesPool.front();
  _tilesPool.pop_front();
  // A view that faded out comes back with an alpha of 0.
  view.alpha = 1;
  view.show();
  return view;
}

void BoardView::returnToPool(TileHexagon& view) {
  // Leftover tweens would otherwise go on moving the view after put reuses it.
  Main::clock().removeTweens(view);
  view.hide();
  _tilesPool.push_back(&view);
}
