#pragma once

#include "Main.h"

/// The buttons of the title and end overlays: play, resume, leaderboard and instructions.
class BottomHeader final : public engine::Sprite {
 public:
  /// The instructions open on top of `cont`; `gameTitle` heads the leaderboard. The texts must last as
  /// long as the widget.
  BottomHeader(engine::Sprite& cont, std::string_view gameTitle, std::string_view description,
               std::string_view leaderboardID, std::string_view youtubeURL);

  void show(bool hasSavedGame);

  // The owner sets what these two do.
  engine::Button& _playButton;
  engine::Button& _restartButton;
};
