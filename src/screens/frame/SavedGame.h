#pragma once

#include <map>
#include <string>

#include "rules/Board.h"
#include "rules/NumberScale.h"

/// A game as it is kept in the store.
struct SavedGame {
  double score = 0;
  int totalMoves = 0;
  int validPicksCount = 0;
  rules::NumberRange range;
  rules::Board board;

  // What a family keeps besides, under the suffixes that its `SaveFormat` names.
  std::map<std::string, double> numbers;
  std::map<std::string, std::vector<double>> lists;

  /// Row by row: whether a tile has left the cell since the board was last reset. Only a save
  /// writes it, for the format that tells such an empty cell apart.
  std::vector<bool> vacated;
};
