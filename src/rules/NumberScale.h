#pragma once

#include <string>

namespace rules {

/// The numbers that new tiles carry, both ends included.
struct NumberRange {
  int minTileNumber = 0;
  int maxTileNumber = 0;

  bool operator==(const NumberRange&) const = default;
  int span() const { return maxTileNumber - minTileNumber; }
};

/// What the number in a cell means: itself, or an index into the table 2, 4, 8 ... 512Y.
class NumberScale {
 public:
  static const NumberScale plain;
  static const NumberScale powersOfTwo;

  /// The last index of the table of powers of two.
  static constexpr int maxIndex = 88;

  /// Whether the numbers are indexes, which start at 0 and end at `maxIndex`.
  bool isTable() const { return _isTable; }
  bool has(int number) const { return number >= 0 && (!_isTable || number <= maxIndex); }

  /// The text on a tile.
  std::string title(int number) const;

  /// The points for one tile. A tile without a number, which is negative, earns none.
  int score(int number) const;

  /// The tile that a group of `groupSize` tiles of `number` fuses into.
  int calculateNewNumber(int number, int groupSize) const;

  int level(NumberRange range) const { return score(range.minTileNumber); }

  /// The range one level on. Toward the end of the table it narrows to three values and stays there.
  NumberRange raised(NumberRange range) const;

 private:
  explicit constexpr NumberScale(bool isTable) : _isTable(isTable) {}

  bool _isTable;
};

inline constexpr NumberScale NumberScale::plain{false};
inline constexpr NumberScale NumberScale::powersOfTwo{true};

}  // namespace rules
