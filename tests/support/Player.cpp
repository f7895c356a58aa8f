/*
 * Turns the state of the board into touches. `move` picks a gesture by the game's family; a
 * gesture that finds nothing to do returns false, and `deleteATile` follows. Random choices come
 * from `_random`, so a seed repeats them as long as the game behaves the same. `playOn` repeats
 * moves until the game ends or the limit is reached.
 */
#include "tests/support/Player.h"

#include "screens/slide/TargetRow.h"

void Player::move() {
  // In the order of `Family`.
  constexpr std::array gestures{&Player::tapGroup, &Player::connectPath, &Player::swapTiles,
                                &Player::dropCard, &Player::layNumbers,  &Player::shoot,
                                &Player::shoot,    &Player::dropColumn};
  if (!(this->*gestures.at(static_cast<std::size_t>(_app.facts().family)))()) deleteATile();
}

int Player::playOn(int limit) {
  int moves = 0;
  // The board is read only after `settle`. Deletes count towards `limit` too, and a game that is
  // already over gives 0.
  for (_app.settle(); moves < limit && !_app.isOver(); _app.settle()) {
    move();
    _app.wait(0.15);
    ++moves;
  }
  return moves;
}

bool Player::tapGroup() {
  const auto groups = _app.cells().groups(2);
  if (!groups.empty()) _app.tapCell(anyOf(groups[below(groups.size())]));
  return !groups.empty();
}

bool Player::connectPath() {
  const auto groups = _app.cells().groups(3);
  if (!groups.empty()) _app.stroke(anyPath(groups[below(groups.size())], 3));
  return !groups.empty();
}

bool Player::swapTiles() {
  rules::Board board = _app.cells();
  if (board.commonestCount() < 3) return false;
  std::vector<rules::Board::Move> all;
  std::vector<rules::Board::Move> matching;
  for (const GridPoint from : board.points()) {
    for (const GridPoint to : rules::neighbours(from)) {
      if (!board.contains(to)) continue;
      all.push_back({from, to});
      std::swap(board[from], board[to]);
      // Looks only at the group around `to`; the one around `from` gets its turn when the same
      // pair comes up the other way round. The swaps are made on a copy of the board and undone at
      // once.
      if (board.floodFill(to).size() >= 3) matching.push_back({from, to});
      std::swap(board[from], board[to]);
    }
  }
  // With no matching swap any other will do: three tiles alike are on the board, so this is no
  // dead end.
  const auto& choices = matching.empty() ? all : matching;
  const auto [from, to] = choices[below(choices.size())];
  _app.stroke({from, to});
  return true;
}

bool Player::dropCard() {
  const engine::DisplayObject* card = _app.find("card");
  if (!card) return false;
  const GridPoint cell = anyOf(_app.cells().points());
  const engine::Image& target = _app.board().background(cell);
  const Point finger = target.localToGlobal({target.width / 2, 1.5 * target.height});
  _app.press(TestApp::centreOf(*card));
  _app.moveTo(finger);
  _app.lift(finger);
  return true;
}

bool Player::layNumbers() {
  std::vector<GridPoint> free = _app.cells().points();
  std::erase_if(free, [&](GridPoint cell) { return !_app.cells().isEmpty(cell); });
  if (free.empty()) return false;
  // Faded tiles of the target row are not counted: five tiles with two of them faded ask for a
  // path of three cells.
  const auto length =
      std::ranges::count(_app.shown<TileHexagon>(&_app.the<TargetRow>()), 1.0, &TileHexagon::alpha);
  _app.stroke(anyPath(free, length));
  return true;
}

bool Player::shoot() {
  std::vector<GridPoint> free = _app.cells().points();
  std::erase_if(free, [&](GridPoint cell) { return !_app.cells().isEmpty(cell); });
  if (!free.empty()) _app.tapCell(anyOf(free));
  return !free.empty();
}

bool Player::dropColumn() {
  const auto isTaken = [&](int row) { return !_app.cells().isEmpty({2, row}); };
  if (isTaken(0) || isTaken(1) || isTaken(2)) return false;

  Point finger{_app.board().home({2, 0}).x, Main::_halfStageHeight};
  const auto swipe = [&](Point direction) {
    finger = finger + direction * (Main::_tileQuartSize + 1);
    _app.moveTo(_app.inContainer(finger));
  };
  _app.press(_app.inContainer(finger));
  // The swipe starts over column 2, so a shift of -2 to 2 aims at columns 0 to 4.
  const int shift = below(5) - 2;
  for (int step = 0; step < std::abs(shift); ++step) swipe({shift > 0 ? 1.0 : -1.0, 0});
  for (int step = 0; step < _app.cells().rows(); ++step) swipe({0, 1});  // The landing ends the swipe.
  _app.lift(_app.inContainer(finger));
  return true;
}

void Player::deleteATile() {
  _app.wait(4);  // for the hint to come and go
  if (_app.isOver()) return;
  std::vector<GridPoint> tiles = _app.cells().points();
  std::erase_if(tiles,
                [&](GridPoint cell) { return _app.cells().isEmpty(cell) || _app.board().home(cell).y < 0; });
  if (tiles.empty()) return;
  _app.tapOn("delete");
  _app.tapCell(anyOf(tiles));
}

// Searches depth first and takes back each cell that leads nowhere, so `path` is unchanged when
// this returns false. It must hold at least one cell. Empty cells share one mark, so a path that
// starts on an empty cell stays on empty cells.
bool Player::extend(std::vector<GridPoint>& path, std::size_t length) {
  if (path.size() >= length) return true;
  const rules::Board& board = _app.cells();
  for (const GridPoint next : rules::neighbours(path.back())) {
    if (!board.contains(next) || board[next] != board[path.front()] || std::ranges::count(path, next) > 0)
      continue;
    path.push_back(next);
    if (extend(path, length)) return true;
    path.pop_back();
  }
  return false;
}

// Tries each start once, from a random one on and wrapping round: with 5 starts and `first` 3 the
// order is 3, 4, 0, 1, 2. One start can fail where another works: of three cells in a line, the
// middle one begins no path of three.
std::vector<GridPoint> Player::anyPath(const std::vector<GridPoint>& starts, std::size_t length) {
  const std::size_t first = below(starts.size());
  for (std::size_t tried = 0; tried < starts.size(); ++tried) {
    std::vector<GridPoint> path{starts[(first + tried) % starts.size()]};
    if (extend(path, length)) return path;
  }
  throw std::runtime_error("no path of " + std::to_string(length) + " cells can be drawn");
}
