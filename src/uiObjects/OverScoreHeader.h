/*
 * Two labels, each covering one half of the stage width, are built once by the constructor. show()
 * replaces their texts and makes the sprite visible.
 */
#pragma once

#include "Main.h"

/// The score and the best score, side by side on the end overlay. It starts hidden.
class OverScoreHeader final : public engine::Sprite {
 public:
  // In a right-to-left layout the score takes the right half and the best score the left;
  // otherwise they are the other way round.
  OverScoreHeader() : _scoreLabel(addLabel(Main::_isRTL)), _bestLabel(addLabel(!Main::_isRTL)) { hide(); }

  void show(const std::string& score, const std::string& bestScore) {
    _scoreLabel.setText(Main::text(TransLang::_over_score) + "\n" + score);
    _bestLabel.setText(Main::text(TransLang::_over_bestScore) + "\n" + bestScore);
    visible = true;
  }

 private:
  engine::Label& addLabel(bool isOnTheRight) {
    engine::TextStyle style = Main::textStyle(Main::_scoreFontSizeNormal).unwrapped().atTop();
    style.leading = Main::_isRTL ? -10 : 4;
    const double half = Main::_halfStageWidth;
    return add<engine::Label>(Main::textCache(),
                              engine::Rect{isOnTheRight ? half : 0, 2.5 * Main::_tileSize, half, 0}, style);
  }

  engine::Label& _scoreLabel;
  engine::Label& _bestLabel;
};
