#pragma once

#include "Main.h"
#include "engine/toolkit/PagedList.h"

/// The pages of icons of a menu, with their page indicator. It fills the stage from one tile below the
/// top down to a given margin.
class IconPages final : public engine::Sprite {
 public:
  /// As many icons a page as the stage holds, with smaller icons where it would hold fewer than two.
  static engine::PagedList::Grid computeGrid();

  IconPages(const std::vector<engine::PagedList::Item>& items, double bottomMargin, int indicatorScale);

  engine::PagedList& list() const { return *_list; }

 private:
  engine::PagedList* _list = nullptr;
};
