/*
 * Both fades go through one helper that moves backdrop and box together, where a share of 1 is
 * shown and 0 is hidden. The widget turns visible before a fade in and invisible only after a fade
 * out, so both can be seen.
 */
#include "uiObjects/ModalBox.h"

namespace {

constexpr double backdropAlpha = 0.85;
constexpr double fadeOutTime = 0.1;

}  // namespace

ModalBox::ModalBox(const engine::Rect& area, double boxWidth, double boxHeight)
    : _bg(add<engine::Quad>(area, engine::black)), _boxSprite(add<Sprite>()) {
  _boxSprite.place({(area.width - boxWidth) / 2, (area.height - boxHeight) / 2, boxWidth, boxHeight});
  _bg.alpha = 0;
  _boxSprite.alpha = 0;
  visible = false;
}

void ModalBox::fadeIn(double seconds) {
  visible = true;
  fade(seconds, 1, {});
}

void ModalBox::fadeOut(std::function<void()> onHidden) {
  // If `fadeIn` is called before this ends, its tweens are removed, the widget stays visible and
  // `onHidden` is not called.
  fade(fadeOutTime, 0, [this, onHidden = std::move(onHidden)] {
    visible = false;
    if (onHidden) onHidden();
  });
}

void ModalBox::fade(double seconds, double share, std::function<void()> onComplete) {
  // A fade still running the other way must not finish after this one has begun.
  engine::Clock& clock = Main::clock();
  clock.removeTweens(_bg);
  clock.removeTweens(_boxSprite);
  constexpr auto easing = engine::Easing::easeOut;
  clock.tween(_bg, {.time = seconds, .easing = easing, .alpha = share * backdropAlpha});
  clock.tween(_boxSprite,
              {.time = seconds, .easing = easing, .alpha = share, .onComplete = std::move(onComplete)});
}
