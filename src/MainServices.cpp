#include "Main.h"
#include "Publisher.h"

void Main::initializeGameServices() {
  engine::GameServices& client = _host->gameServices;
  if (!client.isSupported()) return;
  std::optional<std::string> clientId;
  if (client.supportsOnlineService()) clientId = Publisher::clientId;
  client.initialise(clientId, signInToGame);
}

void Main::signInToGame() {
  if (!checkSignedIn()) _host->gameServices.signIn([] { _host->gameServices.registerPlayer(); });
}

bool Main::checkSignedIn() { return _host->gameServices.isSignedIn(); }

/// Starts a sign-in when there is none; that completes too late for the request at hand.
bool Main::canReachLeaderboards() {
  if (!_host->gameServices.isSupported() || !_host->gameServices.supportsLeaderboards()) return false;
  signInToGame();
  return checkSignedIn();
}

void Main::submitScore(std::string_view leaderBoardID, int score) {
  if (canReachLeaderboards()) _host->gameServices.submitScore(std::string(leaderBoardID), score);
}

void Main::showLeaderboard(std::string_view leaderBoardID) {
  if (canReachLeaderboards()) _host->gameServices.showLeaderboard(std::string(leaderBoardID));
}

void Main::rateGame() { goToURL(Publisher::storePage(Publisher::storeId)); }

void Main::goToURL(std::string_view url) { _host->browser.open(std::string(url)); }
