/*
 * Replaces the active screen, disposing of the old one before the new one is created.
 */
#include "engine/toolkit/ScreenNavigator.h"

namespace engine {

void ScreenNavigator::showScreen(std::string_view id) {
  if (_activeScreen && id == _activeId) return;
  // Looked up before anything is cleared, so an unknown id leaves the current screen in place.
  const Factory factory = _factories.at(std::string(id));
  clearScreen();
  _activeId = id;
  _activeScreen = &add(factory());
  _activeScreen->initialize();
}

void ScreenNavigator::clearScreen() {
  if (!_activeScreen) return;
  _activeScreen->dispose();
  _clock.purge();
  std::exchange(_activeScreen, nullptr)->removeFromParent();
}

}  // namespace engine
