#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/toolkit/Label.h"

namespace engine {

/// What a leaderboard that a client draws on the stage borrows from the app, so that it looks like
/// the rest of the app. A client that shows leaderboards in a view of its own has no use for it.
struct LeaderboardLook {
  std::string title;  ///< Names the game in the player's language; it may run over several lines.
  bool isRightToLeft = false;
  double rotation = 0;  ///< Degrees, clockwise, by which the app turns its portrait layout on the stage.
  std::function<TextStyle(int size)> words;    ///< Of the title, in the player's language.
  std::function<TextStyle(int size)> numbers;  ///< Of ranks, scores and dates.

  /// A white box with rounded corners, for the sheet to tint.
  std::function<std::unique_ptr<DisplayObject>(double radius, int width, int height)> box;

  /// The sign that a touch closes the sheet.
  std::function<std::unique_ptr<DisplayObject>()> closeSign;

  Color boxColor = black;
  Color textColor = white;
  Color scoreColor = white;
};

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
  virtual void showLeaderboard(const std::string& leaderboardId, const LeaderboardLook& look) = 0;
};

}  // namespace engine
