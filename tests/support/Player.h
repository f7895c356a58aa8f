#pragma once

#include "tests/support/TestApp.h"

/// Plays the game on screen through touches, and goes only by what a player can see.
class Player {
 public:
  Player(TestApp& app, std::uint64_t seed) : _app(app), _random(seed) {}

  /// Starts one move in a game that takes input; at a dead end that is a delete.
  void move();

  /// Returns the number of moves that it took to reach the end overlay, or `limit` moves.
  int playOn(int limit);

 private:
  int below(std::size_t count) { return static_cast<int>(_random.next() * static_cast<double>(count)); }
  GridPoint anyOf(const std::vector<GridPoint>& cells) { return cells.at(below(cells.size())); }

  // Each returns false at the dead end.
  bool tapGroup();
  bool connectPath();
  bool swapTiles();
  bool dropCard();
  bool layNumbers();
  bool shoot();
  bool dropColumn();
  void deleteATile();

  /// Extends `path` through cells like its first until it is `length` long.
  bool extend(std::vector<GridPoint>& path, std::size_t length);
  std::vector<GridPoint> anyPath(const std::vector<GridPoint>& starts, std::size_t length);

  TestApp& _app;
  engine::SeededRandom _random;
};
