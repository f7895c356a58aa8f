#pragma once

#include <gtest/gtest.h>

#include "Sounds.h"
#include "tests/support/TestApp.h"

/// A delay ends with a frame, so a time is right to within the frames of its steps.
inline constexpr double frames2 = 2 * TestApp::frameTime;

class AppTest : public testing::Test, public TestApp {
 protected:
  /// Saves by hand and returns one of the game's stored numbers.
  double savedNumber(const std::string& suffix) {
    tapOn("save");
    return storedNumber(suffix);
  }

  double storedNumber(const std::string& suffix) { return stored().number(facts().prefix + suffix).value(); }
  std::vector<double> storedList(const std::string& suffix) {
    return stored().numbers(facts().prefix + suffix).value();
  }

  void turnAutoSaveOn() {
    setStored("_autoSave", 1.0);
    launch();
  }

  double waitForText(std::string_view text) {
    return waitUntil([&] { return showsText(text); }, 10);
  }

  double waitForTheEnd() {
    return waitUntil([&] { return isOver(); });
  }
};

/// Runs a test once for each of the 28 games.
class EveryGame : public AppTest, public testing::WithParamInterface<GameFacts> {
 public:
  static std::string nameOf(const testing::TestParamInfo<GameFacts>& info) { return info.param.prefix; }

 protected:
  static const GameFacts& game() { return GetParam(); }
};
