/*
 * Starts the app in a fixed order, in which later steps use what earlier ones have set, and holds
 * the sound switch and the random helpers.
 */
#include "Main.h"

void Main::init(std::span<const ScreenEntry> screens) {
  engine::Stage& hostStage = _host->stage;
  hostStage.onKeyDown = onKeyDown;
  // Comes before the close texture, the bottom reserve and the font sizes, which are all worked
  // out from these metrics.
  computeMetrics(static_cast<int>(hostStage.width), static_cast<int>(hostStage.height));
  add200ColorsOnce();
  drawCloseTexture();
  computeBottomReserve(_host->screenDensity);
  computeFontSizes();
  openStore(_host->store);
  initializeGameServices();
  setupScreens(screens);
}

void Main::play(const engine::Sound& sound) {
  if (_soundLevel == 1) _host->audio.play(sound);
}

int Main::between(int min, int max) {
  // The added 1 makes `max` reachable: from 1 to 6, a draw of 0.99 gives floor(5.94) + 1 = 6.
  return static_cast<int>(std::floor(_host->random.next() * (1.0 + max - min)) + min);
}

void Main::shuffleArray(std::vector<int>& array) {
  const int length = static_cast<int>(array.size());
  for (int round = 0; round < length; ++round) {
    // Moves the last element to a random place and shifts the rest up: with place 1, 1 2 3 4
    // becomes 1 4 2 3. An empty array gets no round, so `between` is not asked for an impossible
    // range.
    std::rotate(array.begin() + between(0, length - 1), array.end() - 1, array.end());
  }
}
