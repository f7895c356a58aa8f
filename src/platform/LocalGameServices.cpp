#include "platform/LocalGameServices.h"

#include <limits>

namespace platform {
namespace {

constexpr double latestTime = 1e11;  // seconds; keeps the year at four digits

void keepTheBest(std::vector<LeaderboardEntry>& entries) {
  std::ranges::sort(entries, std::greater{}, &LeaderboardEntry::score);
  if (entries.size() > LeaderboardSheet::rows) entries.resize(LeaderboardSheet::rows);
}

}  // namespace

void LocalGameServices::initialise(const std::optional<std::string>& /*clientId*/,
                                   std::function<void()> onInitialised) {
  _stage.post(std::move(onInitialised));
}

void LocalGameServices::signIn(std::function<void()> onSuccess) {
  _stage.post([this, onSuccess = std::move(onSuccess)] {
    if (!std::exchange(_signedIn, true)) onSuccess();
  });
}

void LocalGameServices::submitScore(const std::string& leaderboardId, int score) {
  std::vector<LeaderboardEntry> entries = entriesOf(leaderboardId);
  entries.push_back({score, std::time(nullptr)});
  keepTheBest(entries);

  std::vector<double> stored;
  for (const LeaderboardEntry& entry : entries) {
    stored.insert(stored.end(), {static_cast<double>(entry.score), static_cast<double>(entry.time)});
  }
  _scores.write(leaderboardId, stored);
  _scores.flush();
}

void LocalGameServices::showLeaderboard(const std::string& leaderboardId,
                                        const engine::LeaderboardLook& look) {
  _stage.showSheet(
      std::make_unique<LeaderboardSheet>(_stage.textCache(), _stage.box(), entriesOf(leaderboardId), look));
}

/// A board is stored as one list: a score, its time, the next score, and so on. A pair that is not two
/// numbers is left out, and the others kept.
std::vector<LeaderboardEntry> LocalGameServices::entriesOf(const std::string& leaderboardId) const {
  const std::vector<std::optional<double>> stored = _scores.eachNumber(leaderboardId);
  std::vector<LeaderboardEntry> entries;
  for (std::size_t i = 0; i + 1 < stored.size(); i += 2) {
    if (!stored[i] || !stored[i + 1]) continue;
    entries.push_back({static_cast<int>(std::clamp<double>(*stored[i], 0, std::numeric_limits<int>::max())),
                       static_cast<std::time_t>(std::clamp(*stored[i + 1], 0.0, latestTime))});
  }
  keepTheBest(entries);
  return entries;
}

}  // namespace platform
