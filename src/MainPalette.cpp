/*
 * Builds the tile palette: 19 fixed colours, then up to 200 generated ones that differ from all
 * before them.
 */
#include "Main.h"

void Main::add200ColorsOnce() {
  _tileColorsArray = {0x0085C3, 0x7AB800, 0xFFA000, 0xCE1126, 0x6E2585, 0x4285F4, 0x13A538,
                      0xE50064, 0xDB4437, 0x66BF00, 0xFF0092, 0xFF5722, 0x2196F3, 0xC2185B,
                      0xFF0088, 0x84BD00, 0x13A538, 0x0F9D58, 0xE91E63};
  // 0x13A538 is listed twice, so the set starts with 18 colours for 19 entries.
  _usedColors = {_tileColorsArray.begin(), _tileColorsArray.end()};
  // A restarted generator makes a repeated call yield the same palette.
  _randomColor = {};
  for (int added = 0; added < 200; ++added) pushNewColor();
}

bool Main::pushNewColor() {
  while (!_randomColor.isExhausted()) {
    const Color drawn = _randomColor.one();
    if (!_usedColors.insert(drawn).second) continue;
    _tileColorsArray.push_back(drawn);
    _tileColorsArrayLength = static_cast<int>(_tileColorsArray.size());
    return true;
  }
  return false;
}

engine::Color Main::tileColor(int number) {
  return number >= 0 && number < _tileColorsArrayLength ? _tileColorsArray[number] : engine::black;
}
