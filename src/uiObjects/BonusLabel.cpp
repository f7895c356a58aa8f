/*
 * Both show methods end in `flash`, which sets the text and its size, starts from transparent and
 * runs a fade in, a wait and a fade out that hides the label.
 */
#include "uiObjects/BonusLabel.h"

#include "RoundedQuad.h"

namespace {

constexpr double fadeTime = 0.2;
constexpr double bonusTime = 1;
constexpr double textTime = 2;

}  // namespace

BonusLabel::BonusLabel(double labelWidth, double labelHeight, engine::HAlign hAlign)
    : Label(Main::textCache(), {0, 1.0 * Main::_tileSize, labelWidth, labelHeight},
            Main::textStyle(Main::_fontSizeBonus, 3).unwrapped().aligned(hAlign, engine::VAlign::center)) {
  color = Main::_goldenColor;
  visible = false;
}

void BonusLabel::showBonus(int bonus) { flash('+' + std::to_string(bonus), Main::_fontSizeBonus, bonusTime); }

void BonusLabel::showText(std::string_view message) { flash(message, Main::_scoreFontSizeNormal, textTime); }

void BonusLabel::flash(std::string_view message, int fontSize, double seconds) {
  engine::TextStyle resized = style();
  resized.size = fontSize;
  setStyle(resized);
  setText(message);
  // The plate is measured from the ink of the text, so style and text must be set before this.
  if (hasPlate) fitPlate();
  parent()->bringToFront(*this);
  alpha = 0;
  visible = true;

  constexpr auto easing = engine::Easing::easeOut;
  // Without this, the fade out of an earlier show could hide the new text.
  Main::clock().removeTweens(*this);
  Main::clock().tween(*this, {.time = fadeTime, .easing = easing, .alpha = 1});
  // The wait counts from the start of the fade in: a bonus is opaque from 0.2 to 1 second and gone
  // at 1.2.
  Main::clock().delayCall(*this, seconds, [this] {
    Main::clock().tween(*this,
                        {.time = fadeTime, .easing = easing, .alpha = 0, .onComplete = [this] { hide(); }});
  });
}

void BonusLabel::fitPlate() {
  const engine::Rect ink = inkBounds();
  const int margin = Main::_tile6thSize;
  // Ink of 100 by 30 with a margin of 8 gets a plate of 116 by 46.
  _plate = std::make_unique<RoundedQuad>(margin, static_cast<int>(ink.width) + 2 * margin,
                                         static_cast<int>(ink.height) + 2 * margin, Main::_stageColor);
  _plate->position = ink.center() - _plate->box().center();
}

void BonusLabel::paint(engine::Painter& painter) const {
  // The plate goes first so that it lies beneath the letters.
  if (_plate) painter.paint(*_plate);
  Label::paint(painter);
}
