/*
 * Lays out four square buttons: play and restart side by side below the middle, leaderboard and
 * instructions centred at one and three quarters of the width. The lower two get their actions
 * here, while `show` enables restart only if there is a saved game.
 */
#include "uiObjects/BottomHeader.h"

#include "uiObjects/PopUp.h"

namespace {

engine::Rect buttonBox(double centreX, double top) {
  const double side = Main::_tileSize;
  return {centreX - side / 2, top, side, side};
}

/// `side` is -1 for the left one of the middle pair and 1 for the right one.
engine::Rect middleBox(int side) {
  // With a tile of 80, the centres lie 40 + 20 = 60 to either side of the middle, which leaves a
  // gap of 40.
  return buttonBox(Main::_halfStageWidth + side * (Main::_tileHalfSize + Main::_tileQuartSize),
                   Main::_halfStageHeight + Main::_tileHalfSize);
}

engine::Rect lowerBox(int quarter) {
  return buttonBox(quarter * Main::_containerWidth / 4, 3 * Main::_containerHeight / 4);
}

}  // namespace

BottomHeader::BottomHeader(engine::Sprite& cont, std::string_view gameTitle, std::string_view description,
                           std::string_view leaderboardID, std::string_view youtubeURL)
    : _playButton(add(Main::iconButton("play", middleBox(-1)))),
      _restartButton(add(Main::iconButton("restart", middleBox(1)))) {
  add(Main::iconButton("highscore", lowerBox(1), [=] { Main::showLeaderboard(leaderboardID, gameTitle); }));
  // `cont` is captured by reference, so it must outlive this button.
  add(Main::iconButton("instructions", lowerBox(3),
                       [=, &cont] { cont.add<PopUp>(youtubeURL, description).show(); }));
}

void BottomHeader::show(bool hasSavedGame) {
  _restartButton.enabled = hasSavedGame;
  visible = true;
}
