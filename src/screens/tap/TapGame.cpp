/*
 * Makes each touch a whole move: `beginGesture` flood-fills from the touched cell and hands the
 * group, with that cell, to the pick handling of `PickGame`. A new game resets the tiles first and
 * a resumed one does not, but both enable picking only after a short delay.
 */
#include "screens/tap/TapGame.h"

namespace {

constexpr int maxGridSize = 7;
constexpr double startDelay = 0.1;

}  // namespace

TapGame::TapGame(const GameDefinition& game, const TapVariant& variant)
    : PickGame(game,
               {.unitWord = &TransLang::_taps_type_title,
                .endDelay = 2,
                .winFactor = 0,
                .noticeHoldsInput = false,
                .settling = {.removalEasing = variant.removalEasing,
                             .refills = true,
                             .refillFade = variant.refillFade}},
               {.leastGroup = 2, .bonusAbove = 10, .extraStarsAbove = variant.extraStarsAbove}) {}

rules::HexLayout TapGame::layOutBoard() const {
  return rules::HexLayout::fit(roomBelowHeader(Main::_tileSize + Main::_tile6thSize, maxGridSize));
}

void TapGame::startGame() {
  ResetTiles();
  after(startDelay, [this] { enablePickUp(); });
}

void TapGame::resumeGame(const SavedGame& /*saved*/) {
  after(startDelay, [this] { enablePickUp(); });
}

bool TapGame::beginGesture(engine::Point point) {
  if (const auto cell = board().getTile(point)) handleValidPick(cells().floodFill(*cell), *cell);
  // The touch has already done its work, so there is no drag to follow.
  return false;
}
