#pragma once

#include "engine/DisplayObject.h"
#include "engine/Texture.h"

namespace engine {

/// A row of dots, one a page. A tap to either side of the bright one asks for the next page that way.
class PageIndicator : public DisplayObject {
 public:
  int pageCount = 1;
  int selectedIndex = 0;

  /// Called with the page that the user asks for.
  std::function<void(int)> onChange;

  /// The dots take their size from the height of `area`.
  PageIndicator(const Rect& area, const TextureRegion& dot) : _dot(dot) { place(area); }

  void paint(Painter& painter) const override;
  void handleTouch(Touch& touch) override;

 private:
  double centreOf(int page) const { return width / 2 + (page - (pageCount - 1) / 2.0) * height; }

  TextureRegion _dot;
};

}  // namespace engine
