/*
 * Builds a page of app icons under a header with a title and two buttons. The header is made
 * first, then one titled icon per entry of `Publisher::otherApps`, and a tap leads from the icon's
 * index back to that entry's store page.
 */
#include "screens/OtherGames.h"

#include "Icons.h"
#include "Publisher.h"
#include "uiObjects/IconPages.h"
#include "uiObjects/TextLabel.h"

void OtherGames::initialize() {
  createGameHeader();

  std::vector<engine::PagedList::Item> items;
  items.reserve(Publisher::otherApps.size());
  for (const Publisher::OtherApp& app : Publisher::otherApps) {
    items.push_back({Main::text(app.titles), Icons::getTexture(app.icon)});
  }
  // The index can be used on `otherApps` directly because the loop above added the items in that
  // same order, skipping none.
  add<IconPages>(items, /*bottomMargin=*/0, /*indicatorScale=*/2).list().onItemTriggered = [](int index) {
    Main::goToURL(Publisher::storePage(Publisher::otherApps[index].storeId));
  };
}

void OtherGames::createGameHeader() {
  const double stageWidth = Main::_stageWidth;
  const double tile = Main::_tileSize;
  add<TextLabel>(Main::forHand({0, 0, stageWidth - 2 * tile, tile}, stageWidth), Main::_scoreFontSizeNormal,
                 engine::HAlign::center, Main::_langLabelVAlign)
      .setText(Main::text(TransLang::_otherGames_title));

  const auto boxAt = [&](int step) {
    return Main::forHand(Main::headerButtonBox(step, Main::_tile12thSize, stageWidth), stageWidth);
  };
  add(Main::iconButton("home", boxAt(1), Main::goHomeScreen));
  add(Main::iconButton("settings", boxAt(2), Main::goOptionsScreen));
}
