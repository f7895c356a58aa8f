/*
 * Walks the app through its menus, boxes, titles and games by touch, and hands each screen to the
 * caller's `stop` under a name. The functions share nothing but the app, and each step starts from
 * the screen that the step before has left, so the order of taps, waits and stops matters. Where a
 * screen takes time to appear, `stopAt` waits for it before it calls `stop`.
 */
#include "tests/support/Tour.h"

#include "screens/frame/GameOverlay.h"
#include "tests/support/Player.h"
#include "uiObjects/InfoBox.h"
#include "uiObjects/MessageBox.h"
#include "uiObjects/PausedBox.h"
#include "uiObjects/PopUp.h"
#include "uiObjects/RateBox.h"

namespace {

// Waits until a `T` is visible, then 0.3 seconds more before the stop. If several are visible, the
// bottommost is passed on, since `the` takes the first that is found from the bottom up.
template <class T>
void stopAt(TestApp& app, const std::string& name, const TourStop& stop) {
  app.waitUntil([&] { return app.shows<T>(); });
  app.wait(0.3);
  stop(name, app.the<T>());
}

}  // namespace

void tourMenus(TestApp& app, const TourStop& stop) {
  // Each tab is a quarter of the width and is tapped in its middle: on a stage 400 wide, tab 3 is
  // tapped at x = 350. Counting down leaves tab 0 open at the end.
  for (int tab = 3; tab >= 0; --tab) {
    app.tap(Point{(tab + 0.5) * app.stage().width / 4, app.stage().height - Main::_tileHalfSize});
    stop("menu" + std::to_string(tab), app.stage());
  }
  app.tapOn("settings");
  stop("options", app.stage());
  app.tapText(Main::text(TransLang::_otherGames_title));
  stop("otherGames", app.stage());

  // Stored before the tap on "home", because the rating prompt is awaited right after it.
  app.setStored("TimePassed", 2e6);
  app.tapOn("home");
  stopAt<RateBox>(app, "rate", stop);
  app.tapText(Main::text(TransLang::_rateBox_noTile));
  app.wait(0.2);
}

void tourBoxes(TestApp& app, const TourStop& stop) {
  // Three equal tiles keep the board alive; the range has the longest titles.
  const Save swap{.tiles = tilesOf({{0, 0}, {2, 2}, {4, 4}}, 3),
                  .score = 123456,
                  .picks = 39,
                  .stars = 1234,
                  .range = {{16, 27}}};
  app.resume("hexSwapMerge2048", swap);
  app.tapOn("save");
  stopAt<GameScreen>(app, "saved", stop);
  app.tapOn("delete");
  stopAt<GameScreen>(app, "delete", stop);
  app.tapOn("delete");
  app.stroke({{0, 4}, {0, 5}});
  app.wait(2);
  stopAt<MessageBox>(app, "notice", stop);
  // The game has to take input again before the next button is tapped.
  app.settle();
  app.wait(0.2);
  app.tapOn("info");
  stopAt<InfoBox>(app, "info", stop);

  app.resume("hexConnectMerge", {.stars = 100});
  stopAt<MessageBox>(app, "hint", stop);

  app.openWith("hexShootMerge2048", {.tiles = {{{3, 0}, 88}}, .score = 987654, .moves = 4400});
  app.tapOn("restart");
  app.wait(1.2);  // Until the sparks have gone.
  stopAt<MessageBox>(app, "win", stop);
  // Nothing taps the win message; the tour just steps time until the game is over.
  app.waitUntil([&] { return app.isOver(); });
  stopAt<GameOverlay>(app, "end", stop);
  app.tapOn("highscore");
  stopAt<platform::LeaderboardSheet>(app, "leaderboard", stop);
  // Closed on the stage itself and not by a touch, so that the next game can be resumed.
  app.stage().closeSheet();

  app.resume(
      "hexMergeTime",
      {.tiles = {{{0, 0}, -5}}, .stars = 100, .keys = {{"NoMatches", 4.0}, {"SuccessiveMatches", 2.0}}});
  app.tapOn("delete");
  stopAt<GameScreen>(app, "attackDelete", stop);

  app.resume("hexColumnsPlus", {.stars = 100});
  app.tapOn("delete");
  stopAt<GameScreen>(app, "columnsDelete", stop);
  app.wait(2.2);
  app.tapOn("pause");
  stopAt<PausedBox>(app, "pause", stop);
}

void tourTitles(TestApp& app, const TourStop& stop) {
  for (const GameFacts& game : allGames()) {
    app.open(game.prefix);
    // Needs no wait, as `open` already leads to the title overlay. The instructions are still up
    // when the next round calls `open`.
    stop(game.prefix + "-title", app.the<GameOverlay>());
    app.tapOn("instructions");
    stopAt<PopUp>(app, game.prefix + "-instructions", stop);
  }
}

void tourGames(TestApp& app, const TourStop& stop) {
  for (const GameFacts& game : allGames()) {
    app.play(game.prefix);
    // Drag games are played on by 3 and the others by 9; a columns game then gets a longer wait
    // before its stop.
    Player(app, 1).playOn(game.family == Family::drag ? 3 : 9);
    app.wait(game.family == Family::columns ? 2.5 : 1.2);
    stop(game.prefix, app.stage());
  }
}
