/*
 * Derives the sizes of the layout from the stage, the screen density and a few fixed ratios. The
 * tile comes first and most other lengths are multiples or parts of it; fonts follow a scale of
 * their own. `computeMetrics` must run before the other two calculations, which read the stage and
 * container sizes it stores.
 */
#include "Main.h"
#include "rules/Arithmetic.h"

namespace {

using rules::cut;

int roundUp(double value) { return cut(std::ceil(value)); }

// Takes the first limit that is not below the density: 160 gives 1, 161 gives 1.5, and anything
// above 640 gives 5.
double densityBucket(double dotsPerInch) {
  constexpr std::array<std::pair<double, double>, 6> buckets{
      {{120, 0.75}, {160, 1}, {240, 1.5}, {320, 2}, {480, 3}, {640, 4}}};
  for (const auto& [limit, bucket] : buckets) {
    if (dotsPerInch <= limit) return bucket;
  }
  return 5;
}

}  // namespace

// The order of the operations matters: 800 * 0.07 / 8 is a hair above 7, and rounds up to 8.
void Main::computeMetrics(int stageWidth, int stageHeight) {
  _stageWidth = stageWidth;
  _stageHeight = stageHeight;
  _isLandscape = stageWidth > stageHeight;
  _containerWidth = std::min(stageWidth, stageHeight);
  _containerHeight = std::max(stageWidth, stageHeight);
  _halfStageWidth = _containerWidth / 2;
  _halfStageHeight = _containerHeight / 2;

  // Corners and lines keep the ratio 0.07 even where the tile below uses 0.06. A long side of 960
  // gives a half corner of 4 (from 3.73) and a half line of 5 (from 4.2).
  _tileHalfCornerRadius = roundUp(_containerHeight * 0.07 / 18);
  _tileCornerRadius = 2 * _tileHalfCornerRadius;
  _lineHalfWidth = roundUp(_containerHeight * 0.07 / 16);
  _lineWidth = 2 * _lineHalfWidth;

  // A stage at least twice as long as it is wide gets smaller tiles.
  const double base = _containerHeight * (_containerHeight >= 2 * _containerWidth ? 0.06 : 0.07);
  _tile12thSize = roundUp(base / 12);
  // Only the eighth is rounded; quarter, half and whole are doubled from it, so they divide
  // without a remainder. At 960 by 540 the base is 67.2, the eighth 9 (from 8.4) and the tile 72.
  // The sixth and the twelfth are rounded on their own and need not add up to a tile.
  _tile8thSize = roundUp(base / 8);
  _tile6thSize = roundUp(base / 6);
  _tileQuartSize = 2 * _tile8thSize;
  _tileHalfSize = 2 * _tileQuartSize;
  _tileSize = 2 * _tileHalfSize;

  _totalTilesPerStageHeight = cut(_containerHeight / _tileSize);
  _messageBoxWidth = 4 * _tileSize;
  _popUpWidth = cut(5.5 * _tileSize);
  _popUpHeight = cut(9.5 * _tileSize);
  _pauseBtnHalfWidth = cut(_tileSize * 0.9 / 2);
  _pauseBtnWidth = 2 * _pauseBtnHalfWidth;
}

// Chooses the reserve in density-independent points and turns it back into pixels: 960 pixels at
// density 320 are 480 points, which reserve 50 points or 100 pixels.
void Main::computeBottomReserve(double screenDensity) {
  const double bucket = densityBucket(screenDensity);
  const int heightInPoints = cut(_containerHeight / bucket);
  const int reserveInPoints = heightInPoints <= 400 ? 32 : heightInPoints <= 720 ? 50 : 90;
  _smartAdHeightP_BKP = cut(reserveInPoints * bucket);
}

void Main::computeFontSizes() {
  constexpr double fullScaleFrom = 4000;  // width plus height
  // The scale moves in tenths between 0.1 and 1: a stage of 800 by 1200 gives 0.5. A few sizes
  // below are rounded up and the others cut, so equal factors can differ by one.
  _appScale = std::clamp(cut((_stageWidth + _stageHeight) / fullScaleFrom * 10) / 10.0, 0.1, 1.0);

  _screenTitleFontSize = cut(85 * _appScale);
  _scoreFontSizeSmall = roundUp(60 * _appScale);
  _smallFontSize = cut(60 * _appScale);
  _scoreFontSizeNormal = cut(75 * _appScale);
  _tileFontSizeSmall = cut(65 * _appScale);
  _tileFontSizeColumns = cut(65 * _appScale);
  _tileFontSizeColumns2048 = roundUp(55 * _appScale);
  _popUpFontSizeNormal = cut(70 * _appScale);
  _fontSizeGameTitle = cut(125 * _appScale);
  _fontSizeBonus = cut(100 * _appScale);
  _mergePlusSmallFontSize = roundUp(45 * _appScale);
}

engine::Rect Main::forHand(engine::Rect box, double areaWidth) {
  // Mirrors the box within the area: one from 10 to 70 in a width of 540 moves to 470.
  if (_isLeftHand) box.x = areaWidth - box.right();
  return box;
}

// Counts from the right edge and ignores the player's hand, which is left to `forHand`. With a
// side of 64 and a gap of 6 in a width of 540, step 1 starts at 470 and step 2 at 400.
engine::Rect Main::headerButtonBox(int step, double top, double areaWidth) {
  const double side = _pauseBtnWidth;
  return {areaWidth - step * (side + _tile12thSize), top, side, side};
}
