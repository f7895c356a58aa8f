/*
 * Deals a short list of tiles that the player lays on empty cells in one gesture.
 * `_toBeDrawnTiles` is the list and `_drawnTiles` the cells covered so far, in the same order, so
 * the size of the second is the index of the next tile to lay. A complete list starts the cascade;
 * an incomplete one is taken back. After the cascade `awaitNextList` clears the list, and a new
 * one is dealt if a cell is free.
 */
#include "screens/slide/SlideGame.h"

namespace {

constexpr int maxGridSize = 7;
constexpr double tilesAboveTheBoard = 3.4;  // the header and the target row
constexpr double testDelay = 0.1;           // from the end of a cascade to the look for a free cell
constexpr double showDelay = 0.1;           // from the drawing of a list to its rise
constexpr double undoDelay = 0.2;
constexpr double deleteFadeTime = 0.18;

/// A list always fits the largest free region, and leaves room to spare in a small one.
int longestListFor(int regionSize) {
  // A region of 2 allows up to 2 tiles, one of 4 or 5 up to 3, and from 6 on the full length.
  return regionSize > 5 ? TargetRow::longestList : std::min(regionSize, 3);
}

void playSlideSound(std::size_t place) {
  const std::array sounds{&Sounds::slideSound1, &Sounds::slideSound2, &Sounds::slideSound3,
                          &Sounds::slideSound4};
  // `at` throws beyond the fourth sound, so a list longer than 4 tiles needs more sounds here.
  Main::play(*sounds.at(place));
}

}  // namespace

SlideGame::SlideGame(const GameDefinition& game)
    : CascadeGame(game,
                  {.unitWord = &TransLang::_slides_type_title,
                   .settling = {.removalTime = 0, .gravity = rules::Gravity::none, .restDelay = 0.23},
                   .saveFormat = {.emptyCell = SaveFormat::EmptyCell::vacant}},
                  {.takeDelay = 0.2, .bonusSound = &Sounds::bravooSound}) {}

rules::HexLayout SlideGame::layOutBoard() const {
  rules::HexLayout::Room room = roomBelowHeader(Main::_tileSize + Main::_tile8thSize, maxGridSize);
  room.top = tilesAboveTheBoard * Main::_tileSize;
  room.height = Main::_containerHeight - room.top - room.tileHeight / 2;
  return rules::HexLayout::fit(room);
}

void SlideGame::startGame() {
  awaitNextList();
  generateToBeDrawnTiles();
}

void SlideGame::resumeGame(const SavedGame& /*saved*/) {
  awaitNextList();
  after(testDelay, [this] { checkAvailablePicks(); });
}

void SlideGame::addToSave(SavedGame& saved) const {
  // Tiles of an unfinished list stay out of the save. The list isn't stored either, and a resumed
  // game deals a new one.
  for (const GridPoint cell : _drawnTiles) saved.board[cell].reset();
}

// A list never has one value three times running, so it needs a second one.
bool SlideGame::canResume(const SavedGame& saved) const { return saved.range.span() > 0; }

bool SlideGame::beginGesture(engine::Point point) {
  // A touch outside the cells keeps the former start cell.
  _prevTile = board().getTile(point).value_or(_prevTile);
  _isTouchMoved = false;
  return !_toBeDrawnTiles.empty();
}

void SlideGame::moveGesture(engine::Point point) {
  _isTouchMoved = true;
  const std::optional<GridPoint> cell = board().getTile(point);
  if (!cell) return;
  if (canLayOn(*cell) && rules::isValidMove(_prevTile, *cell)) {
    layOn(*cell);
    _prevTile = *cell;
  } else if (_drawnTiles.size() >= 2 && *cell == _drawnTiles[_drawnTiles.size() - 2]) {
    board().remove(_drawnTiles.back(), {});
    _drawnTiles.pop_back();
    _prevTile = *cell;
  }
}

void SlideGame::endGesture(engine::Point point) {
  const std::optional<GridPoint> cell = board().getTile(point);
  // A touch without movement lays one tile, which completes only a list of one; a longer list is
  // undone below.
  if (!_isTouchMoved && cell && canLayOn(*cell)) layOn(*cell);
  checkValidMove();
}

bool SlideGame::canLayOn(GridPoint cell) const {
  // The size test also keeps the index in `layOn` within the list.
  return cells().isEmpty(cell) && _drawnTiles.size() < _toBeDrawnTiles.size();
}

void SlideGame::layOn(GridPoint cell) {
  playSlideSound(_drawnTiles.size());
  board().put(cell, _toBeDrawnTiles[_drawnTiles.size()]);
  _drawnTiles.push_back(cell);
}

void SlideGame::checkValidMove() {
  if (_drawnTiles.size() == _toBeDrawnTiles.size()) {
    // Cleared first, so that the tiles now belong to the board: `addToSave` would leave out any
    // cell still listed here.
    _drawnTiles.clear();
    beginMove();
    checkMatchedTiles();
    return;
  }
  hold(Hold::move);
  after(undoDelay, [this] {
    inValidMoveReset();
    release(Hold::move);
  });
}

void SlideGame::inValidMoveReset() {
  for (const GridPoint cell : std::exchange(_drawnTiles, {})) board().remove(cell, {});
}

void SlideGame::removeDeletedTile(GridPoint cell) {
  _amazingCount = 0;
  board().tile(cell)->setNumber("");
  board().remove(cell, {deleteFadeTime});
  after(deleteFadeTime, [this] {
    // With a list still waiting, play just goes on. Without one, the delete came at a dead end,
    // and a new list has to be dealt.
    if (!_toBeDrawnTiles.empty()) {
      release(Hold::move);
      return;
    }
    // The delete has freed a cell at the dead end.
    awaitNextList();
    checkAvailablePicks();
  });
}

void SlideGame::afterStreakBonus() {
  awaitNextList();
  after(testDelay, [this] { checkAvailablePicks(); });
  checkWinning();
}

void SlideGame::awaitNextList() {
  _toBeDrawnTiles.clear();
  _targetRow->resetTargetField();
  // The new hold is taken before the old one is released, so there is no moment without either.
  hold(Hold::dealing);
  release(Hold::move);
}

void SlideGame::checkAvailablePicks() {
  if (cells().emptyTilesCount() > 0) {
    generateToBeDrawnTiles();
  } else {
    reachDeadEnd();
  }
}

void SlideGame::generateToBeDrawnTiles() {
  // Appends to the list, which `awaitNextList` must have emptied. A largest free region of 4 cells
  // gives 1 to 3 tiles.
  const int length = Main::between(1, longestListFor(cells().MaxAdjacentZeron()));
  std::vector<int>& list = _toBeDrawnTiles;
  while (std::ssize(list) < length) {
    const int number = randomTileNumber();
    // After 2, 2 another 2 is drawn again. With a range of a single number this loop would never
    // end, hence the test in `canResume`.
    const bool isThirdAlike = list.size() >= 2 && number == list.back() && number == list[list.size() - 2];
    if (!isThirdAlike) list.push_back(number);
  }
  after(showDelay,
        [this] { after(_targetRow->showTargetTiles(_toBeDrawnTiles), [this] { release(Hold::dealing); }); });
}
