/*
 * Keeps one table of facts about the games and finds entries in it. The table is built at the
 * first call of `allGames` and stays until the program ends, so callers may keep the span and the
 * references that `factsOf` returns from it. The lookup and the screen names both rest on
 * `prefix`, which must therefore be unique.
 */
#include "tests/support/Games.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

std::span<const GameFacts> allGames() {
  using enum Family;
  static const std::vector<GameFacts> games{
      {"hexTapMerge", tap, {1, 6}, 0.2},
      {"hexTapClear", tap, {1, 7}, 0.2},
      {"hexTapMerge2048", tap, {0, 5}, 0.1},
      {"hexTapClear2048", tap, {0, 6}, 0.1},
      {"hexConnectMerge", connect, {1, 5}, 0.1},
      {"hexConnectClear", connect, {1, 5}, 0.2},
      {"hexConnectMerge2048", connect, {0, 3}, 0.2},
      {"hexConnectClear2048", connect, {0, 4}, 0.1},
      {"hexSwapMerge", swap, {1, 13}, 0.2},
      {"hexSwapClear", swap, {1, 14}, 0.2},
      {"hexSwapMerge2048", swap, {0, 12}, 0.2},
      {"hexSwapClear2048", swap, {0, 13}, 0.2},
      {"hexDragMerge", drag, {1, 11}, 0.1},
      {"hexDragClear", drag, {1, 11}, 0.2},
      {"hexSlideMerge", slide, {1, 5}, 0.2},
      {"hexSlideClear", slide, {1, 6}, 0.1},
      {"hexSlideMerge2048", slide, {0, 4}, 0.2},
      {"hexSlideClear2048", slide, {0, 5}, 0.2},
      {"hexShootMerge", shoot, {1, 8}, 0.2},
      {"hexShootClear", shoot, {1, 9}, 0.2},
      {"hexShootMerge2048", shoot, {0, 7}, 0.2},
      {"hexShootClear2048", shoot, {0, 9}, 0.2},
      {"hexMergeTime", attack, {1, 7}, 0.2},
      {"hexMergeTime2048", attack, {0, 6}, 0.2},
      {"hexColumnsPlus", columns, {1, 5}, 0.2},
      {"hexColumnsClear", columns, {1, 6}, 0.2},
      {"hexColumns2048", columns, {0, 4}, 0.2},
      {"hexColumnsClear2048", columns, {0, 5}, 0.2},
  };
  return games;
}

const GameFacts& factsOf(const std::string& prefix) {
  const auto found = std::ranges::find(allGames(), prefix, &GameFacts::prefix);
  if (found == allGames().end()) throw std::out_of_range("no game " + prefix);
  return *found;
}

// Screen ids follow the prefix except in two families: `hexMergeTime2048` gives
// `hexShootMergeTime2048Screen`, and `hexColumnsPlus` gives `hexColumnsMergeScreen`. The last line
// adds no 2048, since the prefix already ends in it: `hexTapClear2048` gives
// `hexTapClear2048Screen`.
std::string GameFacts::screenId() const {
  const std::string ending = is2048() ? "2048Screen" : "Screen";
  if (family == Family::attack) return "hexShootMergeTime" + ending;
  if (family == Family::columns && merges()) return "hexColumnsMerge" + ending;
  return prefix + "Screen";
}
