#include "tests/support/AppTest.h"
#include "uiObjects/BonusLabel.h"
#include "uiObjects/Joystick.h"

namespace {

/// A move whose groups are known. The moves of a case that take a group are made in columns 0, 2 and 4, and
/// those that take none between them, so that no two moves meet. A move that takes two groups at once may
/// reach into the column to its right, so no case makes it beside a move that takes none.
enum class Move {
  one,        ///< takes one group
  two,        ///< takes a group, whose merge or refill makes a second
  three,      ///< the same, three times over
  twoAtOnce,  ///< takes two groups in one search
  miss,       ///< takes no group
  del,        ///< deletes a tile; where the board then settles, that takes a group
};

struct StreakCase {
  std::vector<Move> moves;
  std::vector<int> bonuses;      ///< the bonus paid at the end of each move
  std::vector<int> shotBonuses;  ///< the same in the Attack games, whose streak counts one shot alone
};

using enum Move;

const std::vector<StreakCase> streakCases{
    // The streak rises by one for each group, across moves, and pays five points a group.
    {{one, one, one}, {0, 0, 15}, {0, 0, 0}},
    {{two, two}, {0, 20}, {0, 0}},
    // A move that takes no group restarts it, and so does a delete, whatever the settling then takes.
    {{one, miss, one, one}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {{two, del, one}, {0, 0, 0}, {0, 0, 0}},
    // One move pays it alone, and paying restarts it.
    {{three, one, one}, {15, 0, 0}, {15, 0, 0}},
    // Each of the groups that one search finds counts.
    {{twoAtOnce, one}, {0, 15}, {0, 0}},
};

/// Plays the cases in the families whose moves a test can script.
class Streaks : public AppTest, public testing::WithParamInterface<std::string> {
 public:
  static std::string nameOf(const testing::TestParamInfo<std::string>& info) { return info.param; }

 protected:
  static const GameFacts& game() { return factsOf(GetParam()); }

  /// Within the range of new tiles, and far below the numbers that fill the rest of a refilled board.
  static NumberRange range() { return game().startRange; }

  /// The number of the groups. A column that takes no group lies between two that do, and it never holds
  /// their numbers.
  static int a() { return range().minTileNumber + 1; }

  /// The number of a group that is found along with one of `a`. Neither it nor its merge meets theirs.
  static int b() { return a() + 3; }

  /// Plays `moves` and returns the bonus that each paid.
  std::vector<int> bonusesOf(const std::vector<Move>& moves) {
    Save save{.score = 100, .stars = 100};
    std::vector<std::function<void()>> plays;
    int evenColumn = 0;
    int oddColumn = 1;
    for (const Move move : moves) {
      int& column = move == miss ? oddColumn : evenColumn;
      plays.push_back(arrange(move, column, save));
      column += 2;
    }
    resume(GetParam(), save);
    std::vector<int> bonuses;
    for (const auto& play : plays) {
      play();
      settle();
      bonuses.push_back(bonusShown());
      wait(1.5);  // until the bonus has faded
    }
    return bonuses;
  }

 private:
  int bonusShown() {
    for (const BonusLabel* label : shown<BonusLabel>()) {
      if (label->text().starts_with('+')) return std::stoi(label->text().substr(1));
    }
    return 0;
  }

  void deleteAt(GridPoint cell) {
    tapOn("delete");
    wait(0.25);  // In Slide the tap on the button is a stroke, which is undone first.
    tapCell(cell);
  }

  /// Puts the tiles of `move` in `column` of `save`, lines up the numbers that it draws, and returns the
  /// move.
  std::function<void()> arrange(Move move, int column, Save& save) {
    switch (game().family) {
      case Family::swap:
        return arrangeSwap(move, column, save);
      case Family::drag:
        return arrangeDrag(move, column, save);
      case Family::slide:
        return arrangeSlide(move, column, save);
      case Family::columns:
        return arrangeColumns(move, column, save);
      default:
        return arrangeShot(move, column, save);
    }
  }

  /// Rows from the top of `column`; 0 leaves a cell as it is.
  static void stack(Save& save, int column, const std::vector<int>& numbers) {
    for (int row = 0; row < std::ssize(numbers); ++row) {
      if (numbers[row] != 0) save.tiles[{column, row}] = numbers[row];
    }
  }

  // A swap of rows 1 and 2 makes a line of three that merges at its foot; the tiles above fall into the
  // holes and the refill lands on top of them.
  std::function<void()> arrangeSwap(Move move, int column, Save& save) {
    const int a = Streaks::a();
    std::function<void()> swap = [this, column] { stroke({{column, 1}, {column, 2}}); };
    // A number three times over keeps the board from its dead end.
    save.tiles.merge(tilesOf({{5, 0}, {5, 2}, {5, 4}}, range().maxTileNumber));
    switch (move) {
      case one:
        stack(save, column, {0, a, 0, a, a});
        deal({a + 5, a + 6}, range());
        return swap;
      case two:
      case three:
        stack(save, column, {a + 2, a, 0, a, a});
        deal({a + 2, a + 2}, range());
        if (move == three) deal({a + 3, a + 3}, range());
        deal({a + 5, a + 6}, range());
        return swap;
      case twoAtOnce:
        // The tile that leaves row 1 completes the line below, and the one that takes its place a group
        // with the tile above it and the one beside them.
        stack(save, column, {b(), a, b(), a, a});
        save.tiles[{column + 1, 0}] = b();
        deal({a + 6, a + 7, a + 8, a + 9}, range());
        return swap;
      case miss:
        return swap;
      case del:
        stack(save, column, {0, 0, a, a + 7, a, a});
        deal({a + 8, a + 5, a + 6}, range());
        return [this, column] { deleteAt({column, 3}); };
    }
    return {};
  }

  // The same with a card of +1 on row 2 in place of the swap. Each group earns a card, which is drawn
  // before the refill.
  std::function<void()> arrangeDrag(Move move, int column, Save& save) {
    const int a = Streaks::a();
    const int anyCard = a;
    save.keys["CardsNumbers"] = std::vector<double>(6, 1);
    std::function<void()> drop = [this, column] { tapCell({column, 2}); };
    switch (move) {
      case one:
        stack(save, column, {0, 0, a - 1, a, a});
        deal({anyCard, a + 5, a + 6}, range());
        return drop;
      case two:
      case three:
        stack(save, column, {a + 2, 0, a - 1, a, a});
        deal({anyCard, a + 2, a + 2, anyCard}, range());
        if (move == three) deal({a + 3, a + 3, anyCard}, range());
        deal({a + 5, a + 6}, range());
        return drop;
      case twoAtOnce:
        // The board holds a group above the tile and the one beside them; both groups earn their cards
        // before the refill.
        stack(save, column, {b(), b(), a - 1, a, a});
        save.tiles[{column + 1, 0}] = b();
        deal({anyCard, anyCard, a + 6, a + 7, a + 8, a + 9}, range());
        return drop;
      case miss:
        stack(save, column, {0, 0, 0, 0, 0, a + 5});
        return [this, column] { tapCell({column, 5}); };
      case del:
        stack(save, column, {0, 0, a, a + 7, a, a});
        deal({a + 8, anyCard, a + 5, a + 6}, range());
        return [this, column] { deleteAt({column, 3}); };
    }
    return {};
  }

  // One number laid on row 2 under a pair merges there; the merged tile meets the next pair below it.
  // Nothing falls and nothing refills.
  std::function<void()> arrangeSlide(Move move, int column, Save& save) {
    const int a = Streaks::a();
    const auto lay = [&](int number, int row) -> std::function<void()> {
      deal({1}, {1, 4});
      deal({number}, range());
      return [this, column, row] { tapCell({column, row}); };
    };
    switch (move) {
      case one:
        stack(save, column, {a, a});
        return lay(a, 2);
      case two:
        stack(save, column, {a, a, 0, a + 1, a + 1});
        return lay(a, 2);
      case three:
        stack(save, column, {a, a, 0, a + 1, a + 1, a + 2, a + 2});
        return lay(a, 2);
      case twoAtOnce:
        // The board holds a group at the foot of the column and beside it.
        stack(save, column, {a, a});
        save.tiles.merge(tilesOf({{column, 5}, {column, 6}, {column + 1, 5}}, b()));
        return lay(a, 2);
      case miss:
        return lay(range().maxTileNumber, 0);
      case del:
        stack(save, column, {a + 7});
        return [this, column] { deleteAt({column, 0}); };
    }
    return {};
  }

  // A shot lands under the tiles of its column and a group merges into its topmost tile, which meets the
  // pair above it.
  std::function<void()> arrangeShot(Move move, int column, Save& save) {
    const int a = Streaks::a();
    const auto shoot = [&](int number) -> std::function<void()> {
      deal({number}, range());
      return [this, column] { tapCell({column, 5}); };
    };
    switch (move) {
      case one:
        stack(save, column, {a, a});
        return shoot(a);
      case two:
        stack(save, column, {a + 1, a + 1, a, a});
        return shoot(a);
      case three:
        stack(save, column, {a + 2, a + 2, a + 1, a + 1, a, a});
        return shoot(a);
      case twoAtOnce:
        // The board holds a group on top of the column. These games take it as the game resumes, so here
        // the searches of the resume and of the shot take one group each.
        stack(save, column, {b(), b(), b(), a, a});
        return shoot(a);
      case miss:
        return shoot(a + 5);
      case del:
        // The pair closes up to the tile above the deleted one.
        stack(save, column, {a, a + 7, a, a});
        return [this, column] { deleteAt({column, 1}); };
    }
    return {};
  }

  /// The lowest row of the Columns board on the device of the tests.
  static constexpr int floorRow = 18;

  /// Rows that end on the floor of `column`.
  static void pile(Save& save, int column, const std::vector<int>& numbers) {
    for (int row = floorRow + 1 - static_cast<int>(std::ssize(numbers)); const int number : numbers) {
      save.tiles[{column, row++}] = number;
    }
  }

  // A falling column of the highest, the lowest and the group's number is steered over `column` and lands on
  // its pile; a group merges into its lowest tile, which meets the pair below it. Nothing refills.
  std::function<void()> arrangeColumns(Move move, int column, Save& save) {
    const int a = Streaks::a();
    const auto [least, most] = range();
    const auto land = [&](const std::vector<int>& falling,
                          const std::vector<int>& tiles) -> std::function<void()> {
      pile(save, column, tiles);
      deal(falling, range());
      return [this, column] {
        const auto press = [this](Joystick::Key key) { tap(the<Joystick>().button(key)); };
        for (int step = 1; step < cells().columns(); ++step) press(Joystick::Key::left);
        for (int step = 0; step < column; ++step) press(Joystick::Key::right);
        for (const int empty = cells().emptyTilesCount(); cells().emptyTilesCount() == empty;) {
          press(Joystick::Key::down);
        }
      };
    };
    switch (move) {
      case one:
        return land({most, least, a}, {a, a});
      case two:
        return land({most, least, a}, {a, a, a + 1, a + 1});
      case three:
        return land({most, least, a}, {a, a, a + 1, a + 1, a + 2, a + 2});
      case twoAtOnce:
        // The board holds a group under the pile.
        return land({most, least, a}, {a, a, b(), b(), b()});
      case miss:
        // High above the tiles beside it, on numbers that form no group.
        return land({least, most, least}, {20, 21, 22, 23, 24, 25, 26, 27, 28});
      case del:
        pile(save, column, {a, a + 7, a, a});
        return [this, column] { deleteAt({column, floorRow - 2}); };
    }
    return {};
  }
};

TEST_P(Streaks, PayFivePointsAGroupFromTheThirdGroupOfConsecutiveMovesThatTookOne) {
  for (std::size_t index = 0; index < streakCases.size(); ++index) {
    const auto& [moves, bonuses, shotBonuses] = streakCases[index];
    EXPECT_EQ(bonusesOf(moves), game().family == Family::attack ? shotBonuses : bonuses) << "case " << index;
  }
}

INSTANTIATE_TEST_SUITE_P(Families, Streaks,
                         testing::Values("hexSwapMerge", "hexDragMerge", "hexSlideMerge", "hexShootMerge",
                                         "hexMergeTime", "hexColumnsPlus"),
                         Streaks::nameOf);

}  // namespace
