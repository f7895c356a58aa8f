/*
 * Describes a game by a few stored facts and derives the rest from its prefix and family: its
 * rules, its screen id, and the keys and marks of its saves. A new prefix must keep to the
 * spelling that the derivations look for, `Clear` and a final `2048`. `TestApp` writes saves by
 * these answers.
 */
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "rules/NumberScale.h"

// The order counts: `refills` takes the families up to `drag`, and `Player::move` uses the value
// as an index.
enum class Family { tap, connect, swap, drag, slide, shoot, attack, columns };

/// What a player knows about a game, written down apart from the code that is tested.
struct GameFacts {
  std::string prefix;
  Family family;
  rules::NumberRange startRange;  ///< On a board of full width.
  double noticeDelay;

  bool is2048() const { return prefix.ends_with("2048"); }
  bool merges() const { return prefix.find("Clear") == std::string::npos; }
  bool refills() const { return family <= Family::drag; }
  int movesPerLevel() const { return family == Family::drag ? 30 : 40; }
  std::string screenId() const;
  std::string minKey() const { return family == Family::columns ? "MinIndex" : "MinTileNumber"; }
  std::string maxKey() const { return family == Family::columns ? "MaxIndex" : "MaxTileNumber"; }
  bool storesMin() const { return is2048() || family == Family::swap; }
  bool storesMax() const { return is2048() || family != Family::swap; }
  // The mark must not be a tile number: the ranges of 2048 games start at 0, so those need -1.
  int emptyMark() const { return is2048() || family == Family::shoot || family == Family::columns ? -1 : 0; }
  rules::NumberScale scale() const {
    return is2048() ? rules::NumberScale::powersOfTwo : rules::NumberScale::plain;
  }
};

inline std::ostream& operator<<(std::ostream& out, const GameFacts& game) { return out << game.prefix; }

std::span<const GameFacts> allGames();
const GameFacts& factsOf(const std::string& prefix);
