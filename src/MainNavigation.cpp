/*
 * Registers the screens with a navigator and moves between them, recording the current id so that
 * the key handler can tell the main screen from the rest.
 */
#include "Main.h"

void Main::setupScreens(std::span<const ScreenEntry> screens) {
  _isPlaying = false;
  _selectedTab = 0;
  _selectedPage = 0;
  _timeChecked = 0;
  _languageListVerticalScrollPosition = 0;

  _screenNavigator = &add<engine::ScreenNavigator>(clock());
  for (const auto& [id, make] : screens) _screenNavigator->addScreen(id, make);
  changeScreen(MAINSCREEN_SCREEN);
}

void Main::changeScreen(std::string_view screen) {
  _currentScreen = screen;
  _isPlaying = false;  // Every screen opens without a running game.
  _screenNavigator->showScreen(screen);
}

void Main::goHomeScreen() {
  // Must come before `changeScreen`, which clears `_isPlaying` and would turn the save into a
  // no-op.
  autoSaveGameState();
  _screenNavigator->clearScreen();
  changeScreen(MAINSCREEN_SCREEN);
}

void Main::autoSaveGameState() {
  if (_autoSave == 1 && _isPlaying) _saveGameFunction();
}

bool Main::onKeyDown(engine::Key key) {
  if (key == engine::Key::menu) {
    autoSaveGameState();
    goOptionsScreen();
    return false;
  }
  if (_currentScreen == MAINSCREEN_SCREEN) return false;
  goHomeScreen();
  return true;
}
