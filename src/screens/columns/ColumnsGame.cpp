#include "screens/columns/ColumnsGame.h"

#include "rules/Arithmetic.h"
#include "uiObjects/BonusLabel.h"

namespace {

constexpr GridPoint entry{2, 0};
constexpr int restingColumn = 3;  // over which the falling column waits, in the hidden rows, between games
constexpr double firstInterval = 0.5;
constexpr double fastestInterval = 0.46;
constexpr double speedUp = 0.01;
constexpr int columnsPerSpeedUp = 30;
constexpr const char* generatedCountKey = "GeneratedCount";
constexpr const char* timerIntervalKey = "TimerInterval";

}  // namespace

ColumnsGame::ColumnsGame(const GameDefinition& game)
    : CascadeGame(game,
                  {.unitWord = &TransLang::_columns_type_title,
                   .hintDelay = 0.5,
                   .endDelay = 0.5,
                   .infoCloseDelay = 0,
                   .hintHoldsInput = false,
                   .explosionTime = 0.2,
                   .deleteMessage = &TransLang::_delete_message_2lines,
                   .steersAnywhere = true,
                   .endEmptiesBoard = true,
                   .settling = {.fallTimePerRow = 0.07, .restDelay = 0.15},
                   .saveFormat = {.emptyCell = SaveFormat::EmptyCell::minusOne,
                                  .minKey = "MinIndex",
                                  .maxKey = "MaxIndex",
                                  .extraNumbers = {generatedCountKey, timerIntervalKey}}},
                  {.takeDelay = 0.05}) {}

std::unique_ptr<BonusLabel> ColumnsGame::makeBonusLabel() const {
  auto label = std::make_unique<BonusLabel>(Main::_containerWidth, 2.5 * Main::_tileSize);
  label->position.x = _layout.bonusLabelX;
  label->hasPlate = true;
  return label;
}

GameScreen::Burst ColumnsGame::burst() const {
  return {{layout().gridStartX + layout().gridWidth / 2.0, Main::_halfStageHeight}, Main::_halfStageWidth};
}

void ColumnsGame::generateField() {
  for (const GridPoint cell : cells().points()) {
    board().background(cell).color = Main::_gridColors[(cell.column % 3 + cell.row % 2) % 2];
  }
  _columnSprite = &board().underTiles().add<TileColumn>(board());
  _columnSprite->name = "falling";
  // Level with the entry, not half a row lower as the cells of column 3 are.
  _columnSprite->position = {restingX(), board().home(entry).y};
  _nextSprite = &aboveHeader().add<TileColumn>(board());
  _nextSprite->name = "next";
  _nextSprite->position = _layout.nextColumn;

  aboveHeader().add(Main::iconButton("pause", _layout.pauseButton, [this] { onPauseButton(); }));
  _pausedBox = &aboveMessages().add<PausedBox>(Main::_tileButtonColor, [this] { onPauseButton(); });
  createJoystick();
}

void ColumnsGame::resetField() {
  CascadeGame::resetField();
  _isGameOverButHaveStars = false;
  _hold = {};
  _joystick->pressButton(std::nullopt);
  _pausedBox->hide();
  _columnSprite->position.x = restingX();
}

double ColumnsGame::restingX() const { return board().home({restingColumn, 0}).x; }

void ColumnsGame::startGame() { beginFalling(firstInterval, 0); }

void ColumnsGame::resumeGame(const SavedGame& saved) {
  const double interval = saved.numbers.at(timerIntervalKey);
  beginFalling(interval > 0 ? interval : firstInterval, rules::cut(saved.numbers.at(generatedCountKey)));
}

void ColumnsGame::addToSave(SavedGame& saved) const {
  saved.numbers[generatedCountKey] = _generatedCount;
  saved.numbers[timerIntervalKey] = _timerInterval;
}

// Neighbours in a column always differ, so there must be two values.
bool ColumnsGame::canResume(const SavedGame& saved) const { return saved.range.span() > 0; }

void ColumnsGame::onInputChanged() {
  if (canMoveDown() == _frameStep.has_value()) return;
  if (_frameStep) {
    Main::clock().cancel(*_frameStep);
    _frameStep.reset();
  } else {
    _frameStep = Main::clock().everyFrame(*this, [this](double passedTime) { onEnterFrame(passedTime); });
  }
}

void ColumnsGame::onEnterFrame(double passedTime) {
  _allTimePassed += passedTime;
  if (_allTimePassed + engine::Clock::roundingSlack >= _timerInterval) {
    moveColumn();
    _allTimePassed = 0;
  }
  if (const std::optional<Key> key = _hold.advance(passedTime)) repeatHeld(*key);
}

// The held down button steps without lighting up again, so the pad stays dark once another finger has
// lifted or a rotation has put its light out. The side buttons light at every step.
void ColumnsGame::repeatHeld(Key key) {
  if (key != Key::down) {
    steer(key);
  } else if (canMoveDown()) {
    moveColumn();
  }
}

void ColumnsGame::onPauseButton() {
  if (isHeld(Hold::pause)) {
    _pausedBox->hide();
    release(Hold::pause);
    return;
  }
  hold(Hold::pause);
  _pausedBox->show();
  Main::autoSaveGameState();
}

void ColumnsGame::beginFalling(double timerInterval, int generatedCount) {
  _timerInterval = timerInterval;
  _generatedCount = std::min(generatedCount, columnsPerSpeedUp);
  _allTimePassed = 0;
  release(Hold::move);
  drawNext();
  generateColumn();
}

void ColumnsGame::drawNext() {
  TileColumn::Numbers numbers{};
  for (std::size_t slot = 0; slot < numbers.size();) {
    numbers[slot] = randomTileNumber();
    if (slot == 0 || numbers[slot] != numbers[slot - 1]) ++slot;
  }
  _nextSprite->setNumbers(numbers);
}

void ColumnsGame::generateColumn() {
  if (++_generatedCount >= columnsPerSpeedUp) {
    _generatedCount = 0;
    // Half a step of leeway, since a stored interval may have been rounded either way.
    if (_timerInterval > fastestInterval + speedUp / 2) _timerInterval -= speedUp;
  }
  _columnSprite->setNumbers(_nextSprite->numbers());
  drawNext();
  placeColumn(entry);
  if (canFit(entry)) {
    _allTimePassed = 0;
    return;
  }
  _isGameOverButHaveStars = true;
  onInputChanged();
  reachDeadEnd();
}

bool ColumnsGame::canFit(GridPoint top) const {
  for (GridPoint cell = top; cell.row < top.row + TileColumn::length; ++cell.row) {
    if (!cells().contains(cell) || !cells().isEmpty(cell)) return false;
  }
  return true;
}

void ColumnsGame::placeColumn(GridPoint top) {
  _top = top;
  _columnSprite->position = board().home(top);
}

void ColumnsGame::moveColumn() {
  const GridPoint below{_top.column, _top.row + 1};
  if (canFit(below)) {
    placeColumn(below);
    return;
  }
  // The next column is tested for room now, before the landing's groups are taken.
  landColumn();
  generateColumn();
}

void ColumnsGame::landColumn() {
  for (GridPoint cell = _top; const int number : _columnSprite->numbers()) {
    // A column that entered without room loses the values that overlap tiles.
    if (cells().isEmpty(cell)) board().put(cell, number);
    ++cell.row;
  }
  beginMove();
  checkMatchedTiles();
}

void ColumnsGame::goOnAfterDeadEnd() {
  _isGameOverButHaveStars = false;
  if (canFit(entry)) dropPendingCheck();  // The hint would come too late.
  onInputChanged();
}
