#pragma once

#include <array>
#include <string>

#include "helpers/TransLang.h"

/// What the publisher sets in config/publisher.json. The build defines the members.
struct Publisher {
  struct Game {
    std::string_view leaderBoardID;
    std::string_view youtubeURL;
  };

  struct OtherApp {
    std::string_view storeId;
    std::string_view icon;
    Translations titles;
  };

  static const std::string_view storeAddress;
  static const std::string_view storeId;
  static const std::string_view clientId;
  static const std::array<OtherApp, 8> otherApps;

  /// Throws `std::out_of_range` for an unknown store prefix.
  static const Game& game(std::string_view storePrefix);

  static std::string storePage(std::string_view appId) { return std::string(storeAddress).append(appId); }
};
