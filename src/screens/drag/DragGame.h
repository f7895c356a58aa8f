#pragma once

#include "screens/drag/CardTray.h"
#include "screens/frame/CascadeGame.h"

/// What the Drag games vary beyond their definition.
struct DragVariant {
  double spareAbove = 0.3;  ///< The share of the unused height that goes above the board.
};

/// The player adds a card to a tile. Each group earns a card; the game lasts as long as the cards do.
class DragGame : public CascadeGame {
 protected:
  explicit DragGame(const GameDefinition& game, const DragVariant& variant = {});

 private:
  rules::HexLayout layOutBoard() const override;
  void generateField() override { _tray = &aboveHeader().add<CardTray>(layout()); }
  void startGame() override;
  void resumeGame(const SavedGame& saved) override;
  void addToSave(SavedGame& saved) const override;
  bool canResume(const SavedGame& saved) const override;

  bool beginGesture(engine::Point point) override;
  void moveGesture(engine::Point point) override { _tray->carryCard(point); }
  void endGesture(engine::Point point) override;
  void giveUpGesture() override { _tray->returnCard(); }

  /// Plays the card in hand on the tile under `point`, if there are both.
  void handleDrag(engine::Point point);
  void takeUp(std::deque<int> cards);
  void generateNewMovable();
  void onGroupTaken() override;
  void beforeLevelStep(bool /*tookGroup*/) override { generateNewMovable(); }

  DragVariant _variant;
  CardTray* _tray = nullptr;
  std::optional<int> _movableNumber;  ///< The card in hand.
  std::deque<int> _cardsNumbers;      ///< The cards that wait.
};
