/*
 * Lays out the card slot with four previews on either side, then shows the cards it is given. It
 * keeps no card values: showCard and updateCards turn them into text and colour through dress,
 * where a missing card becomes a blank tile. Previews are placed in the constructor and only
 * redressed afterwards.
 */
#include "screens/drag/CardTray.h"

namespace {

constexpr int previewsPerSide = 4;
constexpr int negativeCardPaletteEntry = 3;

void dress(TileHexagon& view, std::optional<int> card) {
  if (!card) {
    view.setNumber("");
    view.setColor(Main::_inActiveTileColor);
    return;
  }
  // std::to_string writes a sign only for negatives, so the plus is added here.
  view.setNumber(*card > 0 ? '+' + std::to_string(*card) : std::to_string(*card));
  view.setColor(*card > 0 ? Main::_tileButtonColor : Main::tileColor(negativeCardPaletteEntry));
}

}  // namespace

CardTray::CardTray(const rules::HexLayout& board) {
  const int tileWidth = board.tileWidth;
  const double tileHeight = board.tileHeight;
  const int previewWidth = static_cast<int>(0.48 * tileWidth);
  _slot = {std::floor(Main::_halfStageWidth - previewWidth),
           std::floor(board.gridStartY + board.gridHeight + 0.75 * tileHeight)};
  _gripOffset = {1.0 * previewWidth, 1.5 * tileHeight};
  _grabZone = {_slot.x - previewWidth, _slot.y, tileWidth + 2.0 * previewWidth, std::floor(1.5 * tileHeight)};
  touchable = false;

  add(Main::hexagonImage(tileWidth, Main::_inActiveTileColor)).position = _slot;
  // With a tile width of 100 a preview is 48 wide: places 0 to 3 lie 100, 148, 196 and 244 from
  // the slot, places 4 to 7 at -48, -96, -144 and -192.
  for (int place = 0; place < std::ssize(_8cardsTiles); ++place) {
    // The first four run rightward from the slot, the others leftward.
    const int offset = place < previewsPerSide ? tileWidth + place * previewWidth
                                               : -(place - previewsPerSide + 1) * previewWidth;
    auto& preview =
        add<TileHexagon>(previewWidth, Main::_inActiveTileColor, "", Main::_mergePlusSmallFontSize);
    preview.position = _slot + engine::Point{1.0 * offset, (tileHeight - preview.height) / 2};
    _8cardsTiles[place] = &preview;
  }
  _movableTile = &add<TileHexagon>(tileWidth, Main::_inActiveTileColor, "");
  _movableTile->name = "card";
  showCard(std::nullopt);
}

void CardTray::showCard(std::optional<int> card) {
  dress(*_movableTile, card);
  _movableTile->visible = card.has_value();
  returnCard();
}

void CardTray::updateCards(const std::deque<int>& waiting) {
  // Places past the end of `waiting` go blank; a ninth waiting card has no preview.
  for (std::size_t place = 0; place < _8cardsTiles.size(); ++place) {
    dress(*_8cardsTiles[place], place < waiting.size() ? std::optional(waiting[place]) : std::nullopt);
  }
}
