/*
 * Lets the player aim a waiting tile at a column and fire it into the first empty cell from the
 * top. A gesture moves the aim, and its end fires. When the shot has landed, `generateNewMovable`
 * loads the next tile and starts the cascade, which comes back through `afterStreakBonus` to test
 * for a win and a full board. The shooter tile and guide are made once in `generateField` and
 * reused for every shot.
 */
#include "screens/shoot/ShootGame.h"

#include <numeric>

#include "rules/Arithmetic.h"

namespace {

constexpr int maxColumns = 7;
constexpr int maxRows = 9;
constexpr double startDelay = 0.1;
constexpr double deadEndTestDelay = 0.1;
constexpr double guideAlpha = 0.1;

// With at most 9 rows the longest flight takes 9 / 30 = 0.3 seconds; three rows or fewer take the
// minimum of 0.1.
double flightTime(int rowsToGo) { return std::clamp(rowsToGo / 30.0, 0.1, 0.5); }

}  // namespace

ShootGame::Setup ShootGame::shootSetup() {
  return {.family = {.unitWord = &TransLang::_shoots_type_title,
                     .hintDelay = 0.5,
                     .endDelay = 0.5,
                     .winFactor = 50,
                     .noticeFiresExplosion = true,
                     .steersAnywhere = true,
                     .endEmptiesBoard = true,
                     .settling = {.gravity = rules::Gravity::up, .restDelay = 0.15},
                     .saveFormat = {.emptyCell = SaveFormat::EmptyCell::minusOne}},
          .cascade = {.takeDelay = 0.05, .mergeCell = rules::minPoint}};
}

// The base is built before `_placement` is set, so the range is fitted with `setup.placement`.
ShootGame::ShootGame(const GameDefinition& game, const Setup& setup, const ShootVariant& variant)
    : CascadeGame(fittedToBoard(game, setup.placement), setup.family, setup.cascade),
      _placement(setup.placement),
      _variant(variant) {}

rules::HexLayout::Room ShootGame::room(const Placement& placement) {
  rules::HexLayout::Room room = roomBelowHeader(Main::_tileSize, maxColumns);
  room.maxRows = maxRows;
  // Taken before `rowsAbove` moves the top, because `rowsKeptFree` already includes those rows.
  // With 0.25 above and 2.5 kept free, 2.25 rows remain below; after the shift, 0.25 would be
  // subtracted twice.
  room.height = Main::_containerHeight - room.top - placement.rowsKeptFree * room.tileHeight;
  room.top += placement.rowsAbove * room.tileHeight;
  room.spareAbove = placement.spareAbove;
  room.countsHalfRow = false;
  return room;
}

GameDefinition ShootGame::fittedToBoard(GameDefinition game, const Placement& placement) {
  // A start range of 1 to 9 becomes 1 to 8 when only 6 of the 7 columns fit.
  game.startRange.maxTileNumber -= maxColumns - rules::HexLayout::fit(room(placement)).gridColumns;
  return game;
}

void ShootGame::generateField() {
  const rules::HexLayout& grid = layout();
  const double spareHeight = rules::cut(room(_placement).height) - grid.gridHeight;
  // The slot moves a quarter row further from the board if at least one whole row is left over.
  const double rowsToTheSlot = spareHeight >= grid.tileHeight ? 1.5 : 1.25;
  const double slotY = std::floor(grid.gridStartY + grid.gridHeight + rowsToTheSlot * grid.tileHeight);

  const double guideHeight = grid.gridHeight;
  const engine::Rect guide{0, slotY + grid.tileHeight - guideHeight, grid.tileWidth / 2.0, guideHeight};
  _movableBg = &board().underCells().add<engine::Quad>(guide, engine::white);
  _movableBg->alpha = guideAlpha;
  _movableTile = &board().underTiles().add(board().makeTile(grid.tileWidth));
  _movableTile->name = "shooter";
  _movableTile->position.y = slotY;
  _movableTile->hide();
  // Must come last, since it positions both the guide and the shooter tile. Seven columns start
  // the aim at column 3, the middle.
  aimAt(grid.gridColumns / 2);
}

GameScreen::Burst ShootGame::burst() const {
  return {Main::containerArea().center(), layout().gridHeight / 2.0};
}

void ShootGame::resetField() {
  CascadeGame::resetField();
  _movableTile->hide();
}

void ShootGame::startGame() {
  placeSomeTiles();
  after(startDelay, [this] { generateNewMovable(); });
}

void ShootGame::resumeGame(const SavedGame& /*saved*/) {
  after(startDelay, [this] { generateNewMovable(); });
}

void ShootGame::placeSomeTiles() {
  // Consecutive numbers from the minimum, each used once, so no two tiles of the first row are
  // equal. There must be at least as many candidates as columns, or `pop_back` would run on an
  // empty list. A skip shortens the list at its high end.
  std::vector<int> candidates(range().span() + 1 - _variant.firstRowSkips);
  std::iota(candidates.begin(), candidates.end(), range().minTileNumber);
  Main::shuffleArray(candidates);
  for (int column = 0; column < cells().columns(); ++column) {
    board().put({column, 0}, candidates.back());
    candidates.pop_back();
  }
}

bool ShootGame::beginGesture(engine::Point point) {
  moveTilenBg(point.x);
  return true;
}

void ShootGame::endGesture(engine::Point point) {
  moveTilenBg(point.x);
  fireTile();
}

void ShootGame::moveTilenBg(double x) {
  const int column = rules::cut((rules::cut(x) - layout().gridStartX) / layout().columnPitch());
  // A touch beside the board aims at the nearest edge column.
  aimAt(std::clamp(column, 0, cells().columns() - 1));
}

void ShootGame::aimAt(int column) {
  _movableColumn = column;
  _movableTile->position.x = board().home({column, 0}).x;
  // The guide is half a tile wide, so a quarter tile on each side centres it.
  _movableBg->position.x = _movableTile->position.x + 0.25 * layout().tileWidth;
  for (const GridPoint cell : cells().points()) {
    board().background(cell).color = cell.column == column ? engine::white : Main::_inActiveTileColor;
  }
}

std::optional<int> ShootGame::getLeastEmptyRowofCol() const {
  for (int row = 0; row < cells().rows(); ++row) {
    if (cells().isEmpty({_movableColumn, row})) return row;
  }
  return std::nullopt;
}

void ShootGame::fireTile() {
  const std::optional<int> row = getLeastEmptyRowofCol();
  // A full column ends the shot before `beginMove` and `onShot`, so it doesn't count as one.
  if (!row) return;
  beginMove();
  onShot();
  Main::play(Sounds::throwBeep);

  // The cell has the tile from now on, while its view is still on the way.
  const double seconds = flightTime(cells().rows() - *row);
  TileHexagon& shot = board().put({_movableColumn, *row}, _movableNumber);
  // `put` leaves the view at its cell. The exchange moves it to the shooter and keeps the cell's
  // position as the target of the flight.
  const engine::Point target = std::exchange(shot.position, _movableTile->position);
  _movableTile->hide();
  Main::clock().tween(shot, {.time = seconds, .easing = engine::Easing::easeInOut, .position = target});
  after(seconds, [this] { generateNewMovable(); });
}

// Also runs at the start of a new or resumed game, so the cascade check comes before the first
// shot too.
void ShootGame::generateNewMovable() {
  _movableNumber = randomTileNumber();
  board().dress(*_movableTile, _movableNumber);
  _movableTile->show();
  checkMatchedTiles();
}

void ShootGame::afterStreakBonus() {
  checkWinning();
  // The full-board test is dropped if the player gets a move in first.
  unlessAMoveStarts(deadEndTestDelay, [this] { checkAvailablePicks(); });
}

void ShootGame::checkAvailablePicks() {
  if (cells().emptyTilesCount() == 0) reachDeadEnd();
}
