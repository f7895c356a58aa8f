#pragma once

#include "Main.h"

/// A score as the player reads it.
std::string scoreText(double score);

/// The buttons, the stars and the score above a game. The home button is not among them: it lies above
/// the overlays, which cover these.
class GameHeader final : public engine::Sprite {
 public:
  /// The places for a right-handed player; the header mirrors them for a left-handed one.
  struct Layout {
    engine::Rect home;
    engine::Rect save;
    engine::Rect info;
    engine::Rect remove;
    engine::Point star;
    int starFontSize = 0;
    engine::Rect score;
    bool isScoreBare = false;  ///< A centred number without its title, which stays at the end of a game.

    /// One row along the top.
    static Layout row();
  };

  explicit GameHeader(const Layout& layout);

  /// Shows the stars, and enables the delete button while they cover a delete.
  void updateStarLabel();
  void updateScoreLabel(double score);
  void setScoreShown(bool isShown) { _scoreLabel->visible = isShown || _isScoreBare; }

  // The owner sets what these do.
  engine::Button& _saveButton;
  engine::Button& _infoButton;
  engine::Button& _deleteButton;

 private:
  void enableDisableDeleteButton() { _deleteButton.enabled = Main::_starsCount >= Main::_deleteCost; }

  bool _isScoreBare;
  engine::Label* _starLabel = nullptr;
  engine::Label* _scoreLabel = nullptr;
};
