#include "screens/connect/ConnectGame.h"

#include "engine/Quad.h"

namespace {

constexpr int gridSize = 7;

/// The clockwise turn, in degrees, that points a line hanging down from `from` at its neighbour `to`.
int directionAngle(GridPoint from, GridPoint to) {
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
  room.tileHeight = std::floor(room.tileHeight);
  room.height = Main::_containerHeight - room.top - room.tileHeight / 2;
  return rules::HexLayout::fit(room);
}

void ConnectGame::startGame() {
  ResetTiles();
  enablePickUp();
}

bool ConnectGame::beginGesture(engine::Point point) {
  _prevTile = board().getTile(point).value_or(_prevTile);
  return true;
}

void ConnectGame::moveGesture(engine::Point point) {
  const std::optional<GridPoint> cell = board().getTile(point);
  if (!cell) return;
  const auto inPath = std::ranges::find(_touchedTiles, *cell);
  if (_touchedTiles.end() - inPath == 2) {
    _touchedTiles.pop_back();
  } else if (inPath == _touchedTiles.end() && rules::isValidMove(_prevTile, *cell) &&
             cells()[*cell] == cells()[_prevTile]) {
    _touchedTiles.push_back(*cell);
  } else {
    return;
  }
  _prevTile = *cell;
  drawLines();
}

void ConnectGame::endGesture(engine::Point /*point*/) {
  const rules::Group path = _touchedTiles;
  giveUpGesture();
  handleValidPick(path, _prevTile);
}

void ConnectGame::giveUpGesture() {
  _touchedTiles.clear();
  drawLines();
}

void ConnectGame::drawLines() {
  engine::Sprite& linesGroup = board().underTiles();
  while (linesGroup.children().size() + 1 < _touchedTiles.size()) {
    linesGroup.add<engine::Quad>(engine::Rect{}, Main::_lineColor).name = "line";
  }
  for (std::size_t next = 1; const auto& line : linesGroup.children()) {
    line->visible = next < _touchedTiles.size();
    if (line->visible) placeLine(*line, _touchedTiles[next - 1], _touchedTiles[next]);
    ++next;
  }
}

void ConnectGame::placeLine(engine::DisplayObject& line, GridPoint from, GridPoint to) const {
  const engine::Point centre =
      board().home(from) + engine::Point{layout().tileWidth / 2.0, layout().tileHeight / 2};
  line.place({centre.x, centre.y, 1.0 * Main::_lineWidth, 1.0 * (layout().tileWidth + layout().gap)});
  line.pivot.x = Main::_lineHalfWidth;
  line.rotation = directionAngle(from, to);
  line.color = Main::tileColor(cells().tileNumber(from));
}
