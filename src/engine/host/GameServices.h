#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// A client of a leaderboard service. Its reports come on a later frame, never inside the call.
class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual bool isSupported() const = 0;

  /// Whether the client reaches an online service, which knows the app by its client identifier.
  virtual bool supportsOnlineService() const = 0;
  virtual bool supportsLeaderboards() const = 0;

  virtual void initialise(const std::optional<std::string>& clientId,
                          std::function<void()> onInitialised) = 0;
  virtual bool isSignedIn() const = 0;

  /// Attempts that overlap report one success between them.
  virtual void signIn(std::function<void()> onSuccess) = 0;
  virtual void registerPlayer() = 0;

  virtual void submitScore(const std::string& leaderboardId, int score) = 0;
  virtual void showLeaderboard(const std::string& leaderboardId) = 0;
};

}  // namespace engine
