/*
 * Decides which touches reach the board and what they do there. Every change of a hold, the phase
 * or the delete mode ends in inputChanged, which drops the running gesture once picking is closed
 * and then tells the family. One finger at a time draws a gesture, from beginGesture to either
 * endGesture or giveUpGesture. In delete mode a touch on a tile pays for its removal instead,
 * which counts as a move but not toward the level.
 */
#include "Sounds.h"
#include "screens/frame/GameScreen.h"
#include "uiObjects/BonusLabel.h"
#include "uiObjects/InfoBox.h"

namespace {

constexpr double deleteFadeTime = 0.2;

}  // namespace

void GameScreen::hold(Hold reason) {
  // A new move makes a pending hint out of date.
  if (reason == Hold::move) dropPendingCheck();
  _holds.insert(reason);
  inputChanged();
}

void GameScreen::release(Hold reason) {
  if (reason == Hold::move) _canDelete = true;
  _holds.erase(reason);
  inputChanged();
}

void GameScreen::unlessAMoveStarts(double seconds, std::function<void()> call) {
  dropPendingCheck();
  _pendingCheck = after(seconds, std::move(call));
}

void GameScreen::inputChanged() {
  if (!canPick()) dropGesture();
  onInputChanged();
}

void GameScreen::dropGesture() {
  // The finger is cleared before the family hears of it, so a nested call finds nothing left to
  // drop.
  if (std::exchange(_finger, std::nullopt)) giveUpGesture();
}

void GameScreen::onStageTouch(const engine::Touch& touch) {
  const engine::Point point = _container->globalToLocal(touch.position);
  if (touch.phase == engine::TouchPhase::began) {
    handleFingerDown(touch, point);
  } else if (touch.id != _finger) {
    return;
  } else if (touch.cancelled) {
    dropGesture();
  } else if (touch.phase == engine::TouchPhase::moved) {
    // After more than a quarter of a tile the finger counts as drawing, and a second one can no
    // longer replace it.
    if (_fingerRestsAt && (point - *_fingerRestsAt).length() > Main::_tileQuartSize) _fingerRestsAt.reset();
    moveGesture(point);
  } else {
    _finger.reset();
    endGesture(point);
  }
}

void GameScreen::handleFingerDown(const engine::Touch& touch, engine::Point point) {
  if (_fingerRestsAt) dropGesture();
  if (_finger || !takesInput()) return;
  if (_isDelete) {
    const auto cell =
        _family.steersAnywhere ? _board->cellOfBackground(touch.target) : _board->getTile(point);
    // A touch on an empty cell pays nothing and may go on as a gesture, if canPick allows one in
    // delete mode.
    if (cell && !cells().isEmpty(*cell)) {
      deleteTouchedTile(*cell);
      return;
    }
  }
  if (_family.steersAnywhere && dynamic_cast<engine::Button*>(touch.target)) return;
  if (!canPick() || !beginGesture(point)) return;
  _finger = touch.id;
  const bool isAside = !_family.steersAnywhere && !_board->getTile(point);
  _fingerRestsAt = isAside ? std::optional(point) : std::nullopt;
}

void GameScreen::onDeleteButton() {
  if (!_canDelete) return;
  setDeleteMode(!_isDelete);
  if (_isDelete) _bonusLabel->showText(Main::text(*_family.deleteMessage));
}

void GameScreen::setDeleteMode(bool isOn) {
  _isDelete = isOn;
  // Ends the blinking of the hint, which works on the same button.
  Main::clock().removeTweens(_header->_deleteButton);
  _header->_deleteButton.color = isOn ? Main::_goldenColor : engine::white;
  inputChanged();
}

void GameScreen::deleteTouchedTile(GridPoint cell) {
  // Closes input first, so a second touch cannot pay for another tile during the removal.
  hold(Hold::move);
  setDeleteMode(false);
  _canDelete = !_family.deleteBlocksToggle;
  Main::play(Sounds::removeSound);
  countMove();
  Main::_starsCount = std::max(0, Main::_starsCount - Main::_deleteCost);
  // Reads the tile's value while it is still on the board.
  addScore(_game.scale.score(cells().tileNumber(cell)));
  refreshHeader();
  Main::saveCheckStarsConsumption();
  removeDeletedTile(cell);
}

void GameScreen::removeDeletedTile(GridPoint cell) {
  _board->remove(cell, {deleteFadeTime});
  after(_family.settling.deleteDelay, [this] { fillVerticalHoles(); });
}

void GameScreen::showInfoBox() {
  // Reopening the box while it closes must stop the pending release, or input would open beneath
  // it.
  Main::clock().cancel(_infoBoxExit);
  hold(Hold::infoBox);
  const std::optional<double> cost = noMatchCost();
  _infoBox->show({.level = std::to_string(_game.scale.level(_range)),
                  .min = _game.scale.title(_range.minTileNumber),
                  .max = _game.scale.title(_range.maxTileNumber),
                  .nextLevelCount = _family.movesPerLevel - _validPicksCount,
                  .typeTitle = Main::text(*_family.unitWord),
                  .cost = cost ? scoreText(*cost) : ""});
}

void GameScreen::hideInfoBox() {
  _infoBoxExit = after(_family.infoCloseDelay, [this] {
    release(Hold::infoBox);
    // A move still running reaches its own resting point later.
    if (_phase == Phase::playing && !isHeld(Hold::move)) onInfoBoxClosedAtRest();
  });
}
