/*
 * Runs the loop of search, take and settle, and counts the groups taken as a streak.
 * checkMatchedTiles either schedules a taking or ends the cascade; after a taking the board
 * settles, and onSettled searches again. endCascade decides whether the streak survives before its
 * bonus is considered.
 */
#include "screens/frame/CascadeGame.h"

namespace {

constexpr int leastStreak = 3;
constexpr int bonusPerGroup = 5;

}  // namespace

void CascadeGame::checkMatchedTiles() {
  std::vector<rules::Group> groups = cells().groups(leastGroup);
  if (groups.empty()) {
    endCascade();
    return;
  }
  _thereWasMatch = true;
  after(_rules.takeDelay, [this, groups = std::move(groups)] { destroyMatchedTiles(groups); });
}

void CascadeGame::destroyMatchedTiles(const std::vector<rules::Group>& groups) {
  for (const rules::Group& group : groups) {
    ++_amazingCount;
    takeGroup(group, _rules.mergeCell(group));
    onGroupTaken();
  }
  settleAfterRemoval();
}

void CascadeGame::endCascade() {
  // Read and cleared together, so the next cascade starts without a match.
  const bool tookGroup = std::exchange(_thereWasMatch, false);
  release(Hold::move);
  if (!keepsStreak(tookGroup)) _amazingCount = 0;
  beforeLevelStep(tookGroup);
  stepLevelAnd([this] { payStreakBonus(); });
  afterStreakBonus();
}

void CascadeGame::payStreakBonus() {
  // Two groups pay nothing; three pay 5 * 3 = 15.
  if (_amazingCount < leastStreak) return;
  if (_rules.bonusSound) Main::play(*_rules.bonusSound);
  payBonus(bonusPerGroup * _amazingCount);
  if (_rules.bonusEndsStreak) _amazingCount = 0;
}

void CascadeGame::resetField() {
  _amazingCount = 0;
  _thereWasMatch = false;
}

void CascadeGame::removeDeletedTile(GridPoint cell) {
  _amazingCount = 0;
  GameScreen::removeDeletedTile(cell);
}
