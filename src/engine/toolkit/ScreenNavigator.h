#pragma once

#include <map>
#include <string_view>

#include "engine/Clock.h"
#include "engine/toolkit/Screen.h"

namespace engine {

/// Shows one screen at a time, by id. Leaving a screen purges the clock.
class ScreenNavigator : public Sprite {
 public:
  using Factory = std::unique_ptr<Screen> (*)();

  explicit ScreenNavigator(Clock& clock) : _clock(clock) {}

  void addScreen(std::string_view id, Factory factory) { _factories.emplace(id, factory); }

  /// Releases the screen shown, then builds the new one. Asking for the one shown does nothing.
  /// Throws `std::out_of_range` for an id that was never added.
  void showScreen(std::string_view id);
  void clearScreen();

 private:
  Clock& _clock;
  std::map<std::string, Factory> _factories;
  Screen* _activeScreen = nullptr;
  std::string _activeId;
};

}  // namespace engine
