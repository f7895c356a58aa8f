#include "screens/swap/SwapGame.h"

namespace {

constexpr int maxGridSize = 6;
constexpr double swapTime = 0.2;
constexpr int costPerLevel = 5;

// The fewer values a refill draws from, the more groups it makes: with four, a cascade runs for
// hundreds of rounds, and with three it practically never ends.
constexpr int refillValues = 6;

}  // namespace

SwapGame::SwapGame(const GameDefinition& game, const StartPattern& pattern)
    : CascadeGame(game,
                  {.unitWord = &TransLang::_swaps_type_title,
                   .endDelay = 2.5,
                   .noticeFiresExplosion = true,
                   .explosionTime = 0.2,
                   .settling = {.deleteDelay = 0.23, .refills = true},
                   .saveFormat = {.plainKeepsMinimum = true}},
                  {}),
      _pattern(pattern) {}

rules::HexLayout SwapGame::layOutBoard() const {
  return rules::HexLayout::fit(roomBelowHeader(Main::_tileSize + Main::_tile6thSize, maxGridSize));
}

void SwapGame::startGame() {
  _pattern.deal(board(), range());
  release(Hold::move);
}

void SwapGame::resumeGame(const SavedGame& /*saved*/) {
  release(Hold::move);
  checkNoValidPicks();
}

// A refill reaches down to 0 at most, so a lower top would leave it fewer values.
bool SwapGame::canResume(const SavedGame& saved) const {
  return saved.range.maxTileNumber >= refillValues - 1;
}

void SwapGame::resetField() {
  CascadeGame::resetField();
  _prevTile.reset();
  _isSwaped = false;
}

int SwapGame::randomTileNumber() const {
  const auto [min, max] = range();
  return Main::between(std::clamp(max - (refillValues - 1), 0, min), max);
}

std::optional<double> SwapGame::noMatchCost() const {
  return 1.0 * costPerLevel * game().scale.level(range());
}

bool SwapGame::beginGesture(engine::Point point) {
  if (const auto cell = board().getTile(point)) _prevTile = cell;
  _isMarked = false;
  return _prevTile.has_value();
}

void SwapGame::moveGesture(engine::Point point) {
  const std::optional<GridPoint> cell = board().getTile(point);
  if (!cell || !_prevTile || !rules::isValidMove(*_prevTile, *cell)) return;
  if (!std::exchange(_isMarked, true)) {
    _prevTile = cell;
  } else if (cell != _prevTile) {
    swapTiles(*_prevTile, *cell);
  }
}

void SwapGame::swapTiles(GridPoint first, GridPoint second) {
  beginMove();
  _isSwaped = true;
  Main::play(Sounds::throwBeep);
  board().exchange(first, second, swapTime, engine::Easing::easeOut);
  after(swapTime, [this] { checkMatchedTiles(); });
}

void SwapGame::removeDeletedTile(GridPoint cell) {
  _prevTile.reset();
  CascadeGame::removeDeletedTile(cell);
}

void SwapGame::beforeLevelStep(bool tookGroup) {
  if (std::exchange(_isSwaped, false) && !tookGroup) charge(noMatchCost().value_or(0));
}

void SwapGame::afterStreakBonus() {
  checkNoValidPicks();
  checkWinning();
}

// Swaps can bring any tiles together, so only their numbers count.
void SwapGame::checkNoValidPicks() {
  if (cells().commonestCount() < leastGroup) reachDeadEnd();
}
