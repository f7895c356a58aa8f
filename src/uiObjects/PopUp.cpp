/*
 * Stacks a touch area over the whole container, a panel, a scrolling area and a close button, in
 * that order, so that each lies above the one before. show() fades the finished sprite in. A touch
 * on the background or the close button leads to hide(), which fades it out and then takes it off
 * its parent. `_isClosing` is not reset here, so a pop-up serves for one showing.
 */
#include "uiObjects/PopUp.h"

#include "engine/Quad.h"
#include "engine/toolkit/ScrollContainer.h"

namespace {

using engine::HAlign;
using engine::Rect;
using engine::ScrollContainer;

constexpr double fadeInTime = 0.3;
constexpr double fadeOutTime = 0.2;
constexpr engine::Color videoButtonColor = 0xFF0000;

// The translations carry the alignment as a keyword. A word other than "center" or "right" falls
// back to left.
HAlign descriptionAlign() {
  const std::string keyword = Main::text(TransLang::_text_horiz_align);
  if (keyword == "center") return HAlign::center;
  return keyword == "right" ? HAlign::right : HAlign::left;
}

}  // namespace

PopUp::PopUp(std::string_view youtubeURL, std::string_view description) {
  auto& wholeBG = add<engine::Quad>(Main::containerArea(), engine::black);
  wholeBG.alpha = 0;
  wholeBG.onTouchBegan([this] { hide(); });

  auto& panel = add(Main::roundedQuadImage(Main::_popUpWidth / 25.0, Main::_popUpWidth, Main::_popUpHeight,
                                           Main::_tileButtonColor));
  // Of the spare height, 60% goes above the panel: with 200 to spare it starts at 120, slightly
  // below the middle.
  const engine::Point corner{(Main::_containerWidth - panel.width) / 2,
                             (Main::_containerHeight - panel.height) * 0.6};
  panel.position = corner;

  const double inset = std::ceil(panel.width / 50);
  addScrollArea({corner.x + inset, corner.y + inset, panel.width - 2 * inset, panel.height - 2 * inset},
                youtubeURL, description);

  add(Main::closeButton([this] { hide(); })).position =
      corner - engine::Point{1, 1} * Main::_pauseBtnHalfWidth;
}

void PopUp::show() {
  alpha = 0;
  Main::clock().tween(*this, {.time = fadeInTime, .easing = engine::Easing::easeOut, .alpha = 1});
}

void PopUp::hide() {
  // Both ways of closing may be used during the fade. Without this test a second call would start
  // another fade and remove the sprite twice.
  if (std::exchange(_isClosing, true)) return;
  Main::clock().tween(
      *this, {.time = fadeOutTime, .easing = engine::Easing::easeOut, .alpha = 0, .onComplete = [this] {
                removeFromParent();
              }});
}

void PopUp::addScrollArea(const Rect& area, std::string_view youtubeURL, std::string_view description) {
  const auto barSide = Main::_isRTL ? ScrollContainer::Side::left : ScrollContainer::Side::right;
  auto& scroller = add<ScrollContainer>(Main::clock(), area, barSide);
  Sprite& content = scroller.content();
  const double tile = Main::_tileSize;
  const auto margin = engine::Padding::all(Main::_tile8thSize);
  const engine::TextStyle style = Main::textStyle(Main::_popUpFontSizeNormal, 3).atTop();

  const double videoTop = Main::_isRTL ? tile : tile - Main::_tileQuartSize;
  content.add<engine::Label>(Main::textCache(), Rect{0, 0, area.width, videoTop},
                             Main::_isRTL ? style : style.padded(margin),
                             Main::text(TransLang::_popup_video_title));
  // The lambda keeps its own string, because the view passed in may no longer be valid when the
  // button is tapped.
  content
      .add(Main::iconButton("youtube", {(area.width - tile) / 2, videoTop, tile, 0.7 * tile},
                            [url = std::string(youtubeURL)] { Main::goToURL(url); }))
      .color = videoButtonColor;

  // The description starts at a fixed height below the title and the video button, whatever the
  // length of the title.
  const double textTop = Main::_pauseBtnWidth + Main::_tileHalfSize + Main::_tileQuartSize;
  const auto& text = content.add<engine::Label>(
      Main::textCache(), Rect{0, textTop, area.width, 0},
      style.aligned(descriptionAlign(), engine::VAlign::top).padded(margin), description);
  // The text's rectangle has no height of its own, so the scrolling range comes from the measured
  // text, added to where it starts.
  scroller.setContentHeight(textTop + text.contentHeight());
}
