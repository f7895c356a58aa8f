/*
 * `computeGrid` starts from full-size icons, counts the columns and rows that fit the stage, and
 * shrinks the icon where a count falls below a minimum set by the orientation. The constructor
 * puts the list above the indicator and links them both ways: picking a page scrolls the list, and
 * scrolling updates the selected page.
 */
#include "uiObjects/IconPages.h"

#include "Assets.h"
#include "engine/toolkit/Anchors.h"
#include "engine/toolkit/PageIndicator.h"

namespace {

constexpr int fullIconWidth = 256;

engine::TextStyle itemLabelStyle() {
  engine::TextStyle style =
      Main::textStyle(Main::_isRTL ? Main::_tileFontSizeSmall : Main::_smallFontSize).atTop().unwrapped();
  style.font.bold = false;
  if (Main::_isRTL) style.font.family = "SourceSansPro";
  // Hindi lines move closer together: a size of 18 gives a leading of -10.
  if (Main::_lang == Main::hindi) style.leading = -std::floor(5 * Main::_tileFontSizeSmall / 9.0);
  return style;
}

}  // namespace

engine::PagedList::Grid IconPages::computeGrid() {
  const int stageWidth = Main::_stageWidth;
  const int stageHeight = Main::_stageHeight;
  const int tile = Main::_tileSize;
  const int label = Main::_isRTL ? tile + Main::_tileQuartSize : tile;
  const auto columnsFor = [&](int icon) { return stageWidth / (icon + tile); };
  const auto rowsFor = [&](int icon) { return (stageHeight - 2 * tile) / (icon + tile + label); };

  int icon = fullIconWidth;
  int columns = columnsFor(icon);
  int rows = rowsFor(icon);
  const auto shrinkToColumns = [&](int wanted) {
    if (columns >= wanted) return;
    // On a stage 600 wide with a tile of 60, an icon of 256 gives 600 / 316 = 1 column; two wanted
    // columns shrink it to (600 - 120) / 2 = 240. The rows are counted again because smaller icons
    // may allow more of them.
    icon = std::max(1, (stageWidth - wanted * tile) / wanted);
    columns = wanted;
    rows = rowsFor(icon);
  };
  const auto shrinkToRows = [&](int wanted) {
    if (rows >= wanted) return;
    icon = std::max(1, (stageHeight - 2 * tile - wanted * (tile + label)) / wanted);
    rows = wanted;
    columns = columnsFor(icon);
  };
  // The second step normally only shrinks the icon further, so the minimum met by the first still
  // holds.
  if (Main::_isLandscape) {
    shrinkToRows(1);
    shrinkToColumns(2);
  } else {
    shrinkToColumns(1);
    shrinkToRows(2);
  }
  // On a very small stage a count can still come out at 0 or less, and the floor of 1 keeps the
  // grid from being empty.
  return {.columns = std::max(1, columns),
          .rows = std::max(1, rows),
          .iconWidth = 1.0 * icon,
          .labelHeight = 1.0 * label,
          .padding = 1.0 * Main::_tileQuartSize,
          .labelStyle = itemLabelStyle()};
}

IconPages::IconPages(const std::vector<engine::PagedList::Item>& items, double bottomMargin,
                     int indicatorScale) {
  const double indicatorHeight = indicatorScale * Main::_tileQuartSize;
  const engine::Anchors indicatorAnchors{.bottom = bottomMargin, .height = indicatorHeight};
  const engine::Anchors listAnchors{.top = Main::_tileSize, .bottom = bottomMargin + indicatorHeight};

  auto& indicator =
      add<engine::PageIndicator>(indicatorAnchors.within(Main::stageArea()), Assets::getTexture("circle"));
  _list = &add<engine::PagedList>(Main::clock(), Main::textCache(), listAnchors.within(Main::stageArea()),
                                  computeGrid(), items);
  // The page count depends on the grid and the items, so it can be set only once the list exists.
  indicator.pageCount = _list->pageCount();
  indicator.onChange = [this](int page) { _list->scrollToPage(page); };
  _list->onScroll = [this, &indicator] { indicator.selectedIndex = _list->pageIndex(); };
}
