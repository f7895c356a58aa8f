/*
 * Builds one touchable cell for each item and lays the cells out page by page along the horizontal
 * scroller. The base class tracks the finger and asks `restingPosition` where to stop, which here
 * is a page edge. Taps are matched to cells by child order, so the children of the content must
 * stay in the order of the items.
 */
#include "engine/toolkit/PagedList.h"

#include "engine/Image.h"

namespace engine {
namespace {

constexpr double minimumThrowVelocity = 0.3;  // pages a second

/// When one title has to shrink, all do, or the list would look ragged.
void setInOneSize(const std::vector<Label*>& titles, TextStyle style) {
  for (const Label* title : titles) style.size = std::min(style.size, title->drawnSize());
  for (Label* title : titles) title->setStyle(style);
}

}  // namespace

// The grid needs at least one column and one row. With 3 by 2 cells, 6 items give 1 + 5 / 6 = 1
// page and 7 give 2; an empty list still has one page.
PagedList::PagedList(Clock& clock, TextCache& textCache, const Rect& area, const Grid& grid,
                     const std::vector<Item>& items)
    : Scroller(clock, area, Axis::horizontal),
      _pageCount(1 + std::max(0, static_cast<int>(items.size()) - 1) / (grid.columns * grid.rows)) {
  std::vector<Label*> titles;
  for (int index = 0; const Item& item : items) {
    auto& cell = content().add<Sprite>();
    cell.place(cellOf(index++, grid));

    const double gap = grid.padding / 2;
    const double top = (cell.height - grid.iconWidth - gap - grid.labelHeight) / 2;
    auto& icon = cell.add<Image>(item.texture);
    icon.place({(cell.width - grid.iconWidth) / 2, top, grid.iconWidth, grid.iconWidth});
    icon.touchable = false;
    const Rect title{gap, top + grid.iconWidth + gap, cell.width - 2 * gap, grid.labelHeight};
    titles.push_back(&cell.add<Label>(textCache, title, grid.labelStyle, item.label));
  }
  setInOneSize(titles, grid.labelStyle);
}

int PagedList::pageIndex() const {
  return std::clamp(static_cast<int>(std::lround(scrollPosition() / width)), 0, _pageCount - 1);
}

void PagedList::handleTouch(Touch& touch) {
  // The base class must go first: it cancels the touch when the content is scrolling, and the next
  // line relies on that.
  Scroller::handleTouch(touch);
  if (touch.phase != TouchPhase::ended || touch.cancelled) return;
  for (int index = 0; const auto& cell : content().children()) {
    const bool isTapped = cell.get() == touch.target && cell->hitTest(cell->globalToLocal(touch.position));
    if (isTapped && onItemTriggered) onItemTriggered(index);
    ++index;
  }
}

bool PagedList::handleWheel(double notches) {
  // One event turns one page, whatever the size of `notches`. Counting from the destination lets
  // quick events add up during a glide.
  if (notches != 0) glideTo(destination() + std::copysign(width, notches));
  return true;
}

double PagedList::restingPosition(double velocity) const {
  const double page = scrollPosition() / width;
  if (std::abs(velocity) < minimumThrowVelocity * width) return std::round(page) * width;
  // A throw from page 1.2 ends on 2 going forward and on 1 going back; a slow release there rounds
  // to 1.
  return (velocity > 0 ? std::ceil(page) : std::floor(page)) * width;
}

Rect PagedList::cellOf(int index, const Grid& grid) const {
  const int perPage = grid.columns * grid.rows;
  const int page = index / perPage;
  const int row = index % perPage / grid.columns;
  // The page can be left out because each holds whole rows: with 3 by 2 cells, index 7 is page 1,
  // row 0, column 1.
  const int column = index % grid.columns;

  // Rows get some air, but do not drift apart on a page with few of them.
  const double cellWidth = width / grid.columns;
  const double cellHeight =
      std::min(height / grid.rows, grid.iconWidth + grid.labelHeight + 4 * grid.padding);
  const double top = (height - grid.rows * cellHeight) / 2;
  return {page * width + column * cellWidth, top + row * cellHeight, cellWidth, cellHeight};
}

}  // namespace engine
