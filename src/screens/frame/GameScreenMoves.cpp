/*
 * Works out what follows from a move, from its score to the end of the game. beginMove closes
 * input, takeGroup scores and changes the board, and settleAfterRemoval leads through
 * fillVerticalHoles to the family's onSettled, which can reopen input. The steps are chained by
 * delayed calls, so their times must fit together. Levels, hints and the win branch off from this
 * path; a dead end without enough stars and a win both close the game through beginEnding and
 * finish in gameOver.
 */
#include "Sounds.h"
#include "rules/Arithmetic.h"
#include "screens/frame/GameScreen.h"
#include "uiObjects/BonusLabel.h"
#include "uiObjects/Explosion.h"
#include "uiObjects/MessageBox.h"

namespace {

constexpr double messageTime = 2.5;
constexpr double winToEndDelay = 0.3;
constexpr int spareColors = 10;  // beyond the range, for the tiles that merge past it

std::string noticeLine(const Translations& title, const std::string& value) {
  return Main::text(title) + ": " + value;
}

}  // namespace

void GameScreen::beginMove() {
  hold(Hold::move);
  ++_validPicksCount;
  countMove();
}

int GameScreen::countMove() { return _totalMoves = rules::add(_totalMoves, 1); }

void GameScreen::addStars(int stars) { Main::_starsCount = rules::add(Main::_starsCount, stars); }

void GameScreen::charge(double points) {
  // Charging 50 to a score of 30 leaves 0.
  _score = std::max(0.0, _score - points);
  refreshHeader();
}

void GameScreen::refreshHeader() {
  _header->updateStarLabel();
  _header->updateScoreLabel(_score);
}

void GameScreen::takeGroup(const rules::Group& group, GridPoint mergeCell) {
  // Read before the loop, which replaces or removes this very tile.
  const int number = cells().tileNumber(mergeCell);
  const int size = static_cast<int>(group.size());
  Main::play(Sounds::shortBeep);
  addStars(1);
  // Four tiles worth 8 each earn 32 points, but just one star, whatever the size.
  addScore(1.0 * size * _game.scale.score(number));
  refreshHeader();

  const BoardView::Fade fade{_family.settling.removalTime, _family.settling.removalEasing};
  for (const GridPoint cell : group) {
    if (_game.outcome == Outcome::clear) {
      _board->remove(cell, fade);
    } else if (cell == mergeCell) {
      // The merged tile depends on both the old number and the size of the group; the other tiles
      // are removed toward it.
      _board->put(cell, _game.scale.calculateNewNumber(number, size));
    } else {
      _board->remove(cell, fade, mergeCell);
    }
  }
}

// The fades were scheduled first, so they end before the refill reuses their views.
void GameScreen::settleAfterRemoval() {
  after(_family.settling.removalTime, [this] { fillVerticalHoles(); });
}

// The times are counted from one start. If the longest fall takes 0.3 seconds, a refill fade of
// 0.2 ends at 0.5, and a rest delay of 0.4 calls onSettled at 0.7.
void GameScreen::fillVerticalHoles() {
  const Settling& settling = _family.settling;
  const double longestFall = _board->closeUp(settling.gravity, settling.fallTimePerRow);
  for (const GridPoint cell : cells().points()) {
    if (settling.refills && cells().isEmpty(cell)) {
      _board->fadeIn(cell, randomTileNumber(),
                     {longestFall + settling.refillFade, engine::Easing::easeInBack});
    }
  }
  after(longestFall + settling.restDelay, [this] { onSettled(); });
}

void GameScreen::payBonus(int points) {
  addScore(points);
  _bonusLabel->showBonus(points);
  fireExplosion();
}

// A grid 600 high that starts at 200 gives a centre at 500 and a radius of 300.
GameScreen::Burst GameScreen::burst() const {
  const double halfHeight = layout().gridHeight / 2.0;
  return {{Main::_halfStageWidth, layout().gridStartY + halfHeight}, halfHeight};
}

void GameScreen::fireExplosion() {
  // Only one explosion runs at a time. A further bonus shows its score at once instead of waiting
  // for the end of the running one.
  if (_explosion) {
    refreshHeader();
    return;
  }
  const auto [centre, minRadius] = burst();
  _explosion = &_container->add<Explosion>();
  _explosion->position = {std::floor(centre.x), std::floor(centre.y)};
  _explosion->minRadius = minRadius;
  _explosion->onComplete = [this] {
    refreshHeader();
    removeExplosion();
  };
  _explosion->start(Main::clock(), _family.explosionTime);
}

void GameScreen::removeExplosion() {
  // Clears the pointer along with the removal, so the next bonus can start a new explosion.
  if (_explosion) std::exchange(_explosion, nullptr)->removeFromParent();
}

void GameScreen::stepLevelAnd(const std::function<void()>& payBonuses) {
  // Kept in a variable because raiseRange sets the count back to 0, and the save must wait until
  // the bonuses are paid.
  const bool isLevelDone = _validPicksCount >= _family.movesPerLevel;
  if (isLevelDone) raiseRange();
  payBonuses();
  if (isLevelDone) Main::autoSaveGameState();
}

void GameScreen::raiseRange() {
  _validPicksCount = 0;
  const NumberRange before = std::exchange(_range, _game.scale.raised(_range));
  // With 20 colours, a highest tile of 11 adds one more, while 10 does not.
  if (_range.maxTileNumber > Main::_tileColorsArrayLength - spareColors) Main::pushNewColor();
  // A level that raises only the maximum passes without a notice, and so without a hold.
  if (_range.minTileNumber == before.minTileNumber) return;
  if (_family.noticeHoldsInput) hold(Hold::levelNotice);
  after(_game.noticeDelay, [this] { showLevelNotification(); });
}

void GameScreen::showLevelNotification() {
  const NumberScale numbers = _game.scale;
  std::string message = noticeLine(TransLang::_matching_level_title, std::to_string(numbers.level(_range))) +
                        "\n\n" + noticeLine(TransLang::_min_number, numbers.title(_range.minTileNumber)) +
                        "\n" + noticeLine(TransLang::_max_number, numbers.title(_range.maxTileNumber));
  if (const auto cost = noMatchCost())
    message += "\n" + noticeLine(TransLang::_no_match_cost, scoreText(*cost));

  Main::play(Sounds::medalSound);
  _messageBox->showLines(message);
  if (_family.noticeFiresExplosion) fireExplosion();
  after(messageTime, [this] { hideLevelNotification(); });
}

void GameScreen::hideLevelNotification() {
  hidePowerUpUsage();  // A hint that took the box over goes with it.
  onLevelNoticeHidden();
  // Does nothing to the holds if the family did not ask for one.
  release(Hold::levelNotice);
}

void GameScreen::reachDeadEnd() {
  // The stars still cover a delete, so the player can go on. The hint is dropped if a move starts
  // before it is due.
  if (Main::_starsCount >= Main::_deleteCost) {
    unlessAMoveStarts(_family.hintDelay, [this] { showPowerUpUsage(); });
    return;
  }
  Main::play(Sounds::wrongBeep);
  beginEnding();
  after(_family.endDelay, [this] { gameOver(); });
}

void GameScreen::showPowerUpUsage() {
  // The message appears once per game; later dead ends only make the delete button blink, unless
  // delete mode is already on.
  if (++_showPowerUpUsageCount == 1) {
    if (_family.hintHoldsInput) hold(Hold::hint);
    _messageBox->show(Main::text(TransLang::_use_remove_powerUp), /*showRemoveIcon=*/true);
    after(messageTime, [this] { hidePowerUpUsage(); });
  } else if (!_isDelete) {
    Main::blinkingTween(_header->_deleteButton);
  }
  release(Hold::dealing);  // A family that waited for something to deal has nothing.
}

void GameScreen::hidePowerUpUsage() {
  _messageBox->hide();
  release(Hold::hint);
}

void GameScreen::checkWinning() {
  const bool canBeWon = _game.scale.isTable() && _family.winFactor > 0;
  // With a winFactor of 2, the game must have at least twice maxIndex moves, deletes included.
  // This cheap test spares the search of the board.
  if (!canBeWon || _totalMoves < NumberScale::maxIndex * _family.winFactor) return;
  if (!cells().holds(NumberScale::maxIndex)) return;
  Main::play(Sounds::medalSound);
  // Input stays closed from here on, through the message and the short delay after it.
  beginEnding();
  showWinningMessage();
  fireExplosion();
}

void GameScreen::showWinningMessage() {
  _messageBox->show(Main::text(TransLang::_winning_message));
  after(messageTime, [this] { hideWinningMessage(); });
}

void GameScreen::hideWinningMessage() {
  _messageBox->hide();
  after(winToEndDelay, [this] { gameOver(); });
}
