#pragma once

#include "engine/Texture.h"
#include "engine/toolkit/Label.h"
#include "engine/toolkit/Scroller.h"

namespace engine {

/// Icons with titles in a grid, on pages that lie side by side and snap into the window.
class PagedList : public Scroller {
 public:
  struct Item {
    std::string label;
    TextureRegion texture;
  };

  struct Grid {
    int columns = 1;
    int rows = 1;
    double iconWidth = 0;
    double labelHeight = 0;
    double padding = 0;  ///< Inside each item, on every side.
    TextStyle labelStyle;
  };

  /// Called with the index of a tapped item.
  std::function<void(int)> onItemTriggered;

  PagedList(Clock& clock, TextCache& textCache, const Rect& area, const Grid& grid,
            const std::vector<Item>& items);

  int pageCount() const { return _pageCount; }
  int pageIndex() const;
  void showPage(int page) { jumpTo(page * width); }
  void scrollToPage(int page) { glideTo(page * width); }

  void handleTouch(Touch& touch) override;
  bool handleWheel(double notches) override;

 private:
  double maxScrollPosition() const override { return (_pageCount - 1) * width; }
  double restingPosition(double velocity) const override;
  Rect cellOf(int index, const Grid& grid) const;

  int _pageCount;
};

}  // namespace engine
