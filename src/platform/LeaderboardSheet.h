#pragma once

#include <ctime>
#include <span>

#include "engine/Sprite.h"
#include "engine/TextCache.h"
#include "engine/host/GameServices.h"

namespace platform {

struct LeaderboardEntry {
  int score = 0;
  std::time_t time = 0;
};

/// A leaderboard as rows of rank, score and date under the game's title, dressed in the app's look.
class LeaderboardSheet final : public engine::Sprite {
 public:
  static constexpr int rows = 10;

  /// Covers `area`. `entries` are at most `rows`, best first.
  LeaderboardSheet(engine::TextCache& textCache, const engine::Rect& area,
                   std::span<const LeaderboardEntry> entries, const engine::LeaderboardLook& look);
};

}  // namespace platform
