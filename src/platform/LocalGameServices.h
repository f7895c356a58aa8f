#pragma once

#include "engine/Stage.h"
#include "engine/host/GameServices.h"
#include "engine/host/Store.h"
#include "platform/LeaderboardSheet.h"

namespace platform {

/// Leaderboards that stay on the device.
class LocalGameServices final : public engine::GameServices {
 public:
  /// `scores` is a store of the client's own.
  LocalGameServices(engine::Stage& stage, engine::Store& scores) : _stage(stage), _scores(scores) {}

  bool isSupported() const override { return true; }
  bool supportsOnlineService() const override { return false; }
  bool supportsLeaderboards() const override { return true; }

  void initialise(const std::optional<std::string>& clientId, std::function<void()> onInitialised) override;
  bool isSignedIn() const override { return _signedIn; }
  void signIn(std::function<void()> onSuccess) override;

  /// The device has one player, who needs no account.
  void registerPlayer() override {}

  void submitScore(const std::string& leaderboardId, int score) override;
  void showLeaderboard(const std::string& leaderboardId, const engine::LeaderboardLook& look) override;

 private:
  std::vector<LeaderboardEntry> entriesOf(const std::string& leaderboardId) const;

  engine::Stage& _stage;
  engine::Store& _scores;
  bool _signedIn = false;
};

}  // namespace platform
