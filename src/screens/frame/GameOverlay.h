#pragma once

#include "uiObjects/BackgroundShadow.h"
#include "uiObjects/BottomHeader.h"
#include "uiObjects/GameTitleLabel.h"
#include "uiObjects/OverScoreHeader.h"

/// What covers a game that is not being played: its title before, its scores after.
class GameOverlay final : public engine::Sprite {
 public:
  /// The instructions open on top of `container`.
  GameOverlay(engine::Sprite& container, std::string_view storePrefix);

  BottomHeader& buttons() const { return _bottomHeader; }

  void showTitle(bool hasSavedGame);
  void showEnd(const std::string& score, const std::string& bestScore, bool hasSavedGame);

  /// Shows nothing, but keeps every touch from the board and the header.
  void showBlocker() { showOnlyShadow(0); }

 private:
  void showOnlyShadow(double shadowAlpha);

  BackgroundShadow& _bgShadow;
  GameTitleLabel& _gameTitle;
  OverScoreHeader& _overScoreHeader;
  BottomHeader& _bottomHeader;
};
