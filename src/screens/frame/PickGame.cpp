/*
 * Plays one picked group: it counts the move, pays for it, takes the tiles and lets the board
 * refill. When the board rests, onSettled gives input back, looks for another group and then
 * checks for a win. Groups that are too small change nothing.
 */
#include "screens/frame/PickGame.h"

#include "Sounds.h"

namespace {

constexpr int bonusPerTile = 5;

}  // namespace

void PickGame::ResetTiles() {
  for (const GridPoint cell : cells().points()) board().put(cell, randomTileNumber());
}

void PickGame::handleValidPick(const rules::Group& group, GridPoint mergeCell) {
  const int size = static_cast<int>(group.size());
  if (size < _rules.leastGroup) return;
  beginMove();
  addStars(std::max(0, size - _rules.extraStarsAbove));
  takeGroup(group, mergeCell);
  settleAfterRemoval();
  stepLevelAnd([&] {
    if (size <= _rules.bonusAbove) return;
    Main::play(Sounds::powerUpSound);
    // With bonusAbove at 6, a group of 9 earns (9 - 6) * 5 = 15 points.
    payBonus((size - _rules.bonusAbove) * bonusPerTile);
  });
}

void PickGame::enablePickUp() {
  release(Hold::move);
  if (cells().groups(_rules.leastGroup).empty()) reachDeadEnd();
}

void PickGame::onSettled() {
  enablePickUp();
  checkWinning();
}
