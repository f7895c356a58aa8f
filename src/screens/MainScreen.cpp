/*
 * Builds the main menu from a paged list of one tab's games, two header buttons, a bar of tabs and
 * at times the rate box. The chosen tab and page are kept in `Main`, outside the screen, and
 * `populateList` reads them when the screen is built. `leaveFor` stores the page before it changes
 * the screen, while a tap on a tab stores the tab and asks for the home screen.
 */
#include "screens/MainScreen.h"

#include "Icons.h"
#include "engine/Quad.h"
#include "uiObjects/RateBox.h"

namespace {

using engine::Rect;

constexpr double rateBoxDelay = 0.5;

struct Tab {
  const Translations& title;
  const std::vector<Main::GameEntry>& games;
};

// A tab's place here is the value of `Main::_selectedTab`, so the order matters beyond the looks
// of the bar.
const std::array<Tab, 4> tabs{{{TransLang::_tab_merge, Main::_mergeList},
                               {TransLang::_tab_merge2048, Main::_merge2048List},
                               {TransLang::_tab_clear, Main::_clearList},
                               {TransLang::_tab_clear2048, Main::_clear2048List}}};

void onTabs(int tab) {
  Main::_selectedTab = tab;
  // The old page number belongs to another list, which may have more pages.
  Main::_selectedPage = 0;
  Main::goHomeScreen();
}

}  // namespace

void MainScreen::initialize() {
  populateList();
  if (RateBox::countTimeAndCheck()) Main::clock().delayCall(*this, rateBoxDelay, [this] { showRateBox(); });
  createButtons();
  createTabs();
}

void MainScreen::populateList() {
  const std::vector<Main::GameEntry>& games = tabs[Main::_selectedTab].games;
  std::vector<engine::PagedList::Item> items;
  items.reserve(games.size());
  for (const Main::GameEntry& game : games) {
    items.push_back({Main::text(TransLang::game(game.stem).menuTitle), Icons::getTexture(game.icon)});
  }

  const engine::PagedList::Grid grid = IconPages::computeGrid();
  const int indicatorScale = grid.columns * grid.rows <= 2 ? 1 : 2;
  _pages = &add<IconPages>(items, Main::_tileSize + Main::_tile12thSize, indicatorScale);
  _pages->list().showPage(Main::_selectedPage);
  // Items were added in the order of `games`, so an item's index also finds its game. The
  // reference is to a list in `Main`, not to a local, and stays good after this method returns.
  _pages->list().onItemTriggered = [this, &games](int index) { leaveFor(games[index].screenId); };
}

void MainScreen::createButtons() {
  const auto boxAt = [](int step) {
    return Main::forHand(Main::headerButtonBox(step, Main::headerButtonTop(), Main::_stageWidth),
                         Main::_stageWidth);
  };
  add(Main::iconButton("settings", boxAt(1), [this] { leaveFor(Main::OPTIONS_SCREEN); }));
  add(Main::iconButton("rate", boxAt(2), Main::rateGame));
}

void MainScreen::createTabs() {
  // Cut to whole pixels: a stage 750 wide gives tabs of 187, and the bar behind them fills the
  // last 2 pixels.
  const double tabWidth = std::floor(Main::_stageWidth * 0.25);
  const double barHeight = Main::_tileSize + Main::_lineHalfWidth;
  const double top = Main::_stageHeight - barHeight;
  add<engine::Quad>(Rect{0, top, 1.0 * Main::_stageWidth, barHeight}, Main::_tileButtonColor);

  const auto style =
      Main::textStyle(Main::_tileFontSizeColumns2048).padded({.sides = 1.0 * Main::_tile12thSize});
  for (int index = 0; index < std::ssize(tabs); ++index) {
    // Lower than the bar by `_lineHalfWidth`, which leaves a strip of the bar under the tabs.
    const Rect area{index * tabWidth, top, tabWidth, 1.0 * Main::_tileSize};
    add<engine::Quad>(area, index == Main::_selectedTab ? Main::_stageColor : Main::_tileButtonColor)
        .onTouchBegan([index] { onTabs(index); });
    add<engine::Label>(Main::textCache(), area, style, Main::text(tabs[index].title));
  }
}

void MainScreen::showRateBox() {
  add<RateBox>(6 * Main::_tileSize, static_cast<int>(2.5 * Main::_tileSize), Main::_shapeColor).show();
}

void MainScreen::leaveFor(std::string_view screen) {
  // Needs `_pages`, which `populateList` sets, and so must come before the change of screen.
  Main::_selectedPage = _pages->list().pageIndex();
  Main::changeScreen(screen);
}
