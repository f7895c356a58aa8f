/*
 * Connects the game to the host's game services for sign-in, scores and leaderboards, and opens
 * web pages in the browser. Both leaderboard requests pass through `canReachLeaderboards` first. A
 * request made while signed out is dropped, not queued, so the caller has to repeat it.
 */
#include "Main.h"
#include "Publisher.h"

namespace {

// Fits `Main::roundedQuadImage` to the three arguments of the `box` callback by fixing the fill to
// white; the colour of the box travels apart, as `boxColor`.
std::unique_ptr<engine::DisplayObject> whiteRoundedBox(double radius, int width, int height) {
  return Main::roundedQuadImage(radius, width, height, engine::white);
}

}  // namespace

void Main::initializeGameServices() {
  engine::GameServices& client = _host->gameServices;
  if (!client.isSupported()) return;
  // Stays empty where there is no online service, so `initialise` gets no id there.
  std::optional<std::string> clientId;
  if (client.supportsOnlineService()) clientId = Publisher::clientId;
  client.initialise(clientId, signInToGame);
}

void Main::signInToGame() {
  // `registerPlayer` is the callback of `signIn`, so it is not called here for a player who is
  // already signed in.
  if (!checkSignedIn()) _host->gameServices.signIn([] { _host->gameServices.registerPlayer(); });
}

bool Main::checkSignedIn() { return _host->gameServices.isSignedIn(); }

/// Starts a sign-in when there is none; that completes too late for the request at hand.
bool Main::canReachLeaderboards() {
  // Checked first, so that a host without leaderboards never prompts a sign-in from here.
  if (!_host->gameServices.isSupported() || !_host->gameServices.supportsLeaderboards()) return false;
  signInToGame();
  return checkSignedIn();
}

void Main::submitScore(std::string_view leaderBoardID, int score) {
  if (canReachLeaderboards()) _host->gameServices.submitScore(std::string(leaderBoardID), score);
}

void Main::showLeaderboard(std::string_view leaderBoardID, std::string_view gameTitle) {
  if (!canReachLeaderboards()) return;
  const engine::LeaderboardLook look{.title = std::string(gameTitle),
                                     .isRightToLeft = _isRTL,
                                     .rotation = portraitTurn(),
                                     .words = [](int size) { return textStyle(size); },
                                     .numbers = switch2TextFieldTextRenderer,
                                     .box = whiteRoundedBox,
                                     // Any touch closes the sheet, so the cross needs no action of its own.
                                     .closeSign = [] { return closeButton({}); },
                                     .boxColor = _tileButtonColor,
                                     .textColor = engine::white,
                                     .scoreColor = _goldenColor};
  _host->gameServices.showLeaderboard(std::string(leaderBoardID), look);
}

void Main::rateGame() { goToURL(Publisher::storePage(Publisher::storeId)); }

void Main::goToURL(std::string_view url) { _host->browser.open(std::string(url)); }
