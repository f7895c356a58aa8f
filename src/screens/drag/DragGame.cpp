/*
 * Lets the player add the card in hand to a tile, by touching the tile or dragging the card over
 * it. handleDrag spends the card and changes the board; the inherited cascade then takes groups,
 * and each may earn a card through onGroupTaken. When the cascade ends, generateNewMovable moves
 * the next waiting card into the hand or reports a dead end.
 */
#include "screens/drag/DragGame.h"

#include "rules/Arithmetic.h"
#include "screens/frame/StartPattern.h"

namespace {

constexpr int maxColsRows = 6;
constexpr double rowsForTheTray = 2.25;
constexpr std::array movableNumbers{1, 2, 3, -1, -2, -3};
constexpr std::size_t mostWaitingCards = 9;
constexpr double zeroFadeTime = 0.2;
constexpr const char* cardsKey = "CardsNumbers";

int randomMovableNumber() { return movableNumbers[Main::between(0, movableNumbers.size() - 1)]; }

}  // namespace

DragGame::DragGame(const GameDefinition& game, const DragVariant& variant)
    : CascadeGame(game,
                  {.unitWord = &TransLang::_drags_type_title,
                   .movesPerLevel = 30,
                   .hintDelay = 0.5,
                   .settling = {.refills = true},
                   .saveFormat = {.extraLists = {cardsKey}}},
                  {}),
      _variant(variant) {}

rules::HexLayout DragGame::layOutBoard() const {
  rules::HexLayout::Room room = roomBelowHeader(Main::_tileSize + Main::_tile6thSize, maxColsRows);
  room.height = Main::_containerHeight - room.top - rowsForTheTray * room.tileHeight;
  room.spareAbove = _variant.spareAbove;
  return rules::HexLayout::fit(room);
}

void DragGame::startGame() {
  StartPattern{}.deal(board(), range());
  // Nine are dealt, but takeUp moves the first into the hand, so eight wait.
  std::deque<int> cards(mostWaitingCards);
  std::ranges::generate(cards, randomMovableNumber);
  takeUp(std::move(cards));
}

void DragGame::resumeGame(const SavedGame& saved) {
  std::deque<int> cards;
  std::ranges::transform(saved.lists.at(cardsKey), std::back_inserter(cards), rules::cut);
  takeUp(std::move(cards));
}

void DragGame::addToSave(SavedGame& saved) const {
  std::vector<double>& cards = saved.lists[cardsKey];
  // The card in hand goes first because resumeGame deals from the front again.
  if (_movableNumber) cards.push_back(*_movableNumber);
  cards.insert(cards.end(), _cardsNumbers.begin(), _cardsNumbers.end());
}

bool DragGame::canResume(const SavedGame& saved) const {
  // Compared as doubles, so a 1.5 is refused; an empty list passes.
  return std::ranges::all_of(saved.lists.at(cardsKey),
                             [](double card) { return std::ranges::count(movableNumbers, card) > 0; });
}

bool DragGame::beginGesture(engine::Point point) {
  if (_tray->isInGrabZone(point)) return true;
  handleDrag(point);
  return false;
}

void DragGame::endGesture(engine::Point point) {
  _tray->returnCard();
  // The card's top edge floats 1.5 tile heights above the finger, so its middle, which does the
  // aiming, is one tile height above.
  handleDrag(point - engine::Point{0, layout().tileHeight});
}

void DragGame::handleDrag(engine::Point point) {
  const std::optional<GridPoint> cell = board().getTile(point);
  if (!cell || !_movableNumber) return;
  // Held at zero or more: a 2 with a -3 gives 0, and the tile is then removed.
  const int sum = std::max(0, rules::add(cells().tileNumber(*cell), *_movableNumber));
  // The hand stays empty until the cascade ends, so another drop meanwhile returns early above.
  _movableNumber.reset();
  _tray->showCard(_movableNumber);
  beginMove();
  Main::play(Sounds::dropSound);
  board().put(*cell, sum);
  if (sum > 0) {
    checkMatchedTiles();
    return;
  }
  Main::play(Sounds::removeSound);
  board().remove(*cell, {zeroFadeTime});
  settleAfterRemoval();
}

void DragGame::takeUp(std::deque<int> cards) {
  _cardsNumbers = std::move(cards);
  _movableNumber.reset();
  release(Hold::move);
  generateNewMovable();
}

void DragGame::generateNewMovable() {
  if (!_movableNumber && !_cardsNumbers.empty()) {
    _movableNumber = _cardsNumbers.front();
    _cardsNumbers.pop_front();
  }
  _tray->showCard(_movableNumber);
  _tray->updateCards(_cardsNumbers);
  if (!_movableNumber) reachDeadEnd();
}

void DragGame::onGroupTaken() {
  // This runs before the next card is drawn, so a group made with the last card keeps the game
  // going.
  if (_cardsNumbers.size() < mostWaitingCards) _cardsNumbers.push_back(randomMovableNumber());
  _tray->updateCards(_cardsNumbers);
}
