#pragma once

#include "engine/toolkit/Scroller.h"

namespace engine {

/// Content that scrolls up and down behind a window, with a scroll bar that is always shown.
class ScrollContainer : public Scroller {
 public:
  enum class Side { left, right };

  ScrollContainer(Clock& clock, const Rect& area, Side barSide = Side::right);

  using Scroller::content;
  using Scroller::jumpTo;

  void setContentHeight(double contentHeight) { _contentHeight = contentHeight; }

  void paint(Painter& painter) const override;
  bool handleWheel(double notches) override;

 private:
  double maxScrollPosition() const override { return std::max(0.0, _contentHeight - height); }

  Side _barSide;
  double _contentHeight = 0;
};

}  // namespace engine
