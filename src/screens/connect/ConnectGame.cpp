/*
 * Lets a finger draw a path through equal neighbours and hands it on as one pick when the gesture
 * ends. generateField lays hidden lines between neighbouring cells; a gesture then only shows,
 * tints and hides them. As the finger moves, moveGesture grows or shortens _touchedTiles and keeps
 * _prevTile on the cell last accepted. endGesture and giveUpGesture both clear the path, but
 * _prevTile stays.
 */
#include "screens/connect/ConnectGame.h"

#include "engine/Quad.h"

namespace {

constexpr int gridSize = 7;

/// The clockwise turn, in degrees, that points a line hanging down from `from` at its neighbour `to`.
int directionAngle(GridPoint from, GridPoint to) {
  // Indexed by the place of `to` in the list from rules::neighbours, so the two orders must agree.
  constexpr std::array angles{120, 180, -120, 60, 0, -60};
  const auto around = rules::neighbours(from);
  return angles.at(std::ranges::find(around, to) - around.begin());
}

}  // namespace

ConnectGame::ConnectGame(const GameDefinition& game, const ConnectVariant& variant)
    : PickGame(game,
               {.unitWord = &TransLang::_connects_type_title,
                .endDelay = 2.5,
                .noticeHoldsInput = false,
                .deleteBlocksToggle = variant.deleteBlocksToggle,
                .settling = {.removalEasing = engine::Easing::easeIn, .refills = true}},
               {.leastGroup = 3, .bonusAbove = 6, .extraStarsAbove = 20}) {}

rules::HexLayout ConnectGame::layOutBoard() const {
  rules::HexLayout::Room room = roomBelowHeader(Main::_tileSize + Main::_tile8thSize, gridSize);
  room.gap = Main::_tile8thSize;
  // Rounded down first, because the height below leaves half of this tile height free at the
  // bottom.
  room.tileHeight = std::floor(room.tileHeight);
  room.height = Main::_containerHeight - room.top - room.tileHeight / 2;
  return rules::HexLayout::fit(room);
}

void ConnectGame::startGame() {
  ResetTiles();
  enablePickUp();
}

bool ConnectGame::beginGesture(engine::Point point) {
  // This only marks where a path may start; moveGesture adds the first cell.
  _prevTile = board().getTile(point).value_or(_prevTile);
  return true;
}

void ConnectGame::moveGesture(engine::Point point) {
  const std::optional<GridPoint> cell = board().getTile(point);
  if (!cell) return;
  const auto inPath = std::ranges::find(_touchedTiles, *cell);
  // A distance of 2 means the cell before the last: on a path of three, going back to the second
  // hides the line to the third and drops it. Other cells already in the path change nothing.
  if (_touchedTiles.end() - inPath == 2) {
    line(*inPath, _touchedTiles.back()).alpha = 0;
    _touchedTiles.pop_back();
  } else if (inPath == _touchedTiles.end() && rules::isValidMove(_prevTile, *cell) &&
             cells()[*cell] == cells()[_prevTile]) {
    if (!_touchedTiles.empty()) showLine(_prevTile, *cell);
    _touchedTiles.push_back(*cell);
  } else {
    return;
  }
  _prevTile = *cell;
}

void ConnectGame::endGesture(engine::Point /*point*/) {
  // A copy, because giveUpGesture empties _touchedTiles before the pick is handled.
  const rules::Group path = _touchedTiles;
  giveUpGesture();
  handleValidPick(path, _prevTile);
}

void ConnectGame::giveUpGesture() {
  _touchedTiles.clear();
  for (const auto& each : _linesGroup->children()) each->alpha = 0;
}

// Each line stands on the centre of the later of its two cells, and reaches a little past the centre of
// the earlier one, where that tile hides its end.
void ConnectGame::generateField() {
  _linesGroup = &board().underTiles();
  const double length = layout().tileWidth + layout().gap;
  const engine::Point centre{std::floor(layout().tileWidth / 2.0), layout().tileHeight / 2};
  for (const GridPoint earlier : cells().points()) {
    for (const GridPoint later : cells().points()) {
      // Index order leaves one line for each pair, whichever way a path crosses it.
      if (cells().cellIndex(later) <= cells().cellIndex(earlier) || !rules::isValidMove(earlier, later))
        continue;
      const engine::Point from = board().home(later) + centre;
      auto& each = _linesGroup->add<engine::Quad>(
          engine::Rect{from.x, from.y, 1.0 * Main::_lineWidth, length}, Main::_lineColor);
      each.name = lineName(earlier, later);
      each.pivot.x = Main::_lineHalfWidth;
      each.rotation = directionAngle(later, earlier);
      each.alpha = 0;
      each.touchable = false;
    }
  }
}

std::string ConnectGame::lineName(GridPoint a, GridPoint b) const {
  // Sorted so that both directions find the same line: indexes 12 and 5 give "L512" either way.
  const auto [first, second] = std::minmax({cells().cellIndex(a), cells().cellIndex(b)});
  return "L" + std::to_string(first) + std::to_string(second);
}

engine::DisplayObject& ConnectGame::line(GridPoint a, GridPoint b) const {
  const std::string wanted = lineName(a, b);
  // The search result is used directly, so generateField must have joined the two cells.
  return **std::ranges::find(_linesGroup->children(), wanted, &engine::DisplayObject::name);
}

void ConnectGame::showLine(GridPoint from, GridPoint to) const {
  engine::DisplayObject& shown = line(from, to);
  shown.alpha = 1;
  shown.color = Main::tileColor(cells().tileNumber(from));
}
