/*
 * Draws the row of dots and turns a finished tap into a request for the neighbouring page.
 * `selectedIndex` stays as it is here, so the owner must update it from `onChange`.
 */
#include "engine/toolkit/PageIndicator.h"

#include "engine/Painter.h"

namespace engine {
namespace {

constexpr double dotShare = 0.45;  // of the height
constexpr double otherPageAlpha = 0.3;

}  // namespace

void PageIndicator::paint(Painter& painter) const {
  const double size = height * dotShare;
  for (int page = 0; page < pageCount; ++page) {
    painter.drawTexture(_dot, {centreOf(page) - size / 2, (height - size) / 2, size, size}, color,
                        page == selectedIndex ? 1 : otherPageAlpha);
  }
}

void PageIndicator::handleTouch(Touch& touch) {
  const Point local = globalToLocal(touch.position);
  if (touch.phase != TouchPhase::ended || touch.cancelled || !box().contains(local)) return;
  const double offset = local.x - centreOf(selectedIndex);
  // Dots are `height` apart, so at a height of 20 a tap within 10 of the bright dot does nothing.
  if (std::abs(offset) < height / 2) return;
  const int page = selectedIndex + (offset > 0 ? 1 : -1);
  if (page >= 0 && page < pageCount && onChange) onChange(page);
}

}  // namespace engine
