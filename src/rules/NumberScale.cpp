/*
 * Gives a number's text, points and successor, each by one of two rules: the number counts as
 * itself or as an index of a power of two.
 */
#include "rules/NumberScale.h"

#include <bit>
#include <string_view>

#include "rules/Arithmetic.h"

namespace rules {

std::string NumberScale::title(int number) const {
  if (!_isTable) return std::to_string(number);
  constexpr std::string_view multiplesOf1024 = "KMGTPEZY";
  const int exponent = number + 1;
  // Index 0 gives "2"; index 9 has the exponent 10, which gives "1K".
  std::string text = std::to_string(1 << exponent % 10);
  if (exponent >= 10) text += multiplesOf1024.at(exponent / 10 - 1);
  return text;
}

int NumberScale::score(int number) const { return std::max(0, _isTable ? number + 1 : number); }

int NumberScale::calculateNewNumber(int number, int groupSize) const {
  if (!_isTable) return add(number, 1);
  // The largest power of two that is not above the group's sum.
  const int doublings = static_cast<int>(std::bit_width(static_cast<unsigned>(groupSize))) - 1;
  return std::min(number + doublings, maxIndex);
}

NumberRange NumberScale::raised(NumberRange range) const {
  const bool canRise = range.maxTileNumber < std::numeric_limits<int>::max();
  // The minimum stops at 86, the maximum at 88.
  const bool minRises = _isTable ? range.minTileNumber < maxIndex - 2 : canRise;
  const bool maxRises = _isTable ? range.maxTileNumber < maxIndex : canRise;
  return {range.minTileNumber + (minRises ? 1 : 0), range.maxTileNumber + (maxRises ? 1 : 0)};
}

}  // namespace rules
