/*
 * Adds a proportional scroll bar and wheel steps to the vertical scroller.
 */
#include "engine/toolkit/ScrollContainer.h"

#include "engine/Painter.h"

namespace engine {
namespace {

constexpr double barWidthShare = 0.01;  // of the window's width
constexpr double wheelStepShare = 0.2;  // of the window's height

}  // namespace

ScrollContainer::ScrollContainer(Clock& clock, const Rect& area, Side barSide)
    : Scroller(clock, area, Axis::vertical), _barSide(barSide) {
  clipsChildren = true;
}

void ScrollContainer::paint(Painter& painter) const {
  Scroller::paint(painter);
  // Content that fits needs no bar, and leaving here also avoids dividing by a content height of
  // 0.
  if (maxScrollPosition() == 0) return;
  const double barWidth = width * barWidthShare;
  // A window of 100 over content of 400 gives 0.25: a bar 25 high, starting at 75 when scrolled to
  // 300.
  const double shrink = height / _contentHeight;
  const double x = _barSide == Side::left ? 0 : width - barWidth;
  painter.fillRect({x, scrollPosition() * shrink, barWidth, height * shrink}, white);
}

bool ScrollContainer::handleWheel(double notches) {
  glideTo(destination() + notches * height * wheelStepShare);
  return true;
}

}  // namespace engine
