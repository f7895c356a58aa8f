#pragma once

#include <deque>

#include "rules/HexLayout.h"
#include "uiObjects/TileHexagon.h"

/// The slot under a Drag board, with the card in hand and previews of those that wait.
class CardTray final : public engine::Sprite {
 public:
  explicit CardTray(const rules::HexLayout& board);

  /// Whether a finger at `point` picks the card up.
  bool isInGrabZone(engine::Point point) const { return _grabZone.contains(point); }

  /// Puts `card` into the slot; with none the slot is empty.
  void showCard(std::optional<int> card);
  void updateCards(const std::deque<int>& waiting);

  /// Floats the card above `finger`, so that the finger does not hide it.
  void carryCard(engine::Point finger) { _movableTile->position = finger - _gripOffset; }
  void returnCard() { _movableTile->position = _slot; }

 private:
  engine::Point _slot;
  engine::Point _gripOffset;
  engine::Rect _grabZone;
  std::array<TileHexagon*, 8> _8cardsTiles{};
  TileHexagon* _movableTile = nullptr;
};
