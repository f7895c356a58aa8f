/*
 * Plays the falling-column game through the app: fall timing, swipes, held buttons, landings,
 * cascades, pauses and the end of the game. The helpers resume a save with a known column of 1, 2,
 * 3 and locate it by its top cell. Time moves just when a test waits or advances the stage, so
 * rows can be worked out from the interval of 0.5 seconds. Most boards are a stack in the middle
 * column, whose top row sets how far the column can fall. Cells are written as column, then row.
 */
#include "screens/columns/TileColumn.h"
#include "tests/support/AppTest.h"
#include "uiObjects/Joystick.h"
#include "uiObjects/MessageBox.h"

namespace {

using Key = Joystick::Key;

class ColumnsGames : public AppTest {
 protected:
  /// Resumes with a falling column of 1, 2, 3.
  void resumeWith(const Save& save = {}) {
    deal({1, 1, 2, 3}, {1, 5});
    resume("hexColumnsPlus", save);
  }

  TileColumn& falling() { return dynamic_cast<TileColumn&>(named("falling")); }
  engine::Button& key(Key which) { return the<Joystick>().button(which); }

  // The column must stand exactly on a cell, because the search result is used directly. The
  // resting place above the board is therefore checked by its coordinates.
  GridPoint top() {
    return *std::ranges::find(cells().points(), falling().position,
                              [&](GridPoint cell) { return board().home(cell); });
  }

  // Each step is an offset from the finger's last position, not a point on the screen.
  void swipe(const std::vector<Point>& steps) {
    Point finger{300, 900};
    press(finger);
    for (const Point step : steps) moveTo(finger = finger + step);
    lift(finger);
  }

  /// The middle column, filled from `row` down without a group.
  static Save stackFrom(int row) {
    Save save{.stars = 200};
    // The numbers differ from row to row, so the stack holds no group of its own.
    for (; row < 19; ++row) save.tiles[{2, row}] = 20 + row;
    return save;
  }
};

TEST_F(ColumnsGames, TheScreenIsSizedFromItsHeight) {
  for (const auto& [device, tileWidth, rows, x] : {std::tuple<Device, int, int, int>{{600, 1200}, 67, 23, 58},
                                                   {{1200, 2000}, 148, 18, 88},
                                                   {{400, 1000}, 56, 23, 0}}) {
    launch(device);
    open("hexColumnsPlus");
    EXPECT_EQ(std::tuple(board().layout().tileWidth, cells().rows(), board().layout().gridStartX),
              std::tuple(tileWidth, rows, x));
  }
  launch({600, 1024, 160});
  open("hexColumnsPlus");
  EXPECT_EQ(named("score").position, (Point{384, 367}));
  EXPECT_EQ(named("score").height, 243);
  EXPECT_EQ(the<Joystick>().position, (Point{492, 712}));
}

TEST_F(ColumnsGames, AColumnFallsARowEachIntervalAndLandsWithoutGrace) {
  resumeWith(stackFrom(6));
  wait(0.5 - frameTime);
  EXPECT_EQ(top(), (GridPoint{2, 0}));
  stage().advance(10);
  EXPECT_EQ(top(), (GridPoint{2, 1})) << "a long frame is still one step";
  const TileColumn::Numbers next = dynamic_cast<TileColumn&>(named("next")).numbers();
  // From row 1 two intervals bring the top to row 3, where the column covers rows 3 to 5 above the
  // stack. The third interval lands it at once.
  wait(1.5);
  EXPECT_EQ((std::array{numberAt({2, 3}), numberAt({2, 4}), numberAt({2, 5})}), (std::array{1, 2, 3}));
  EXPECT_EQ(falling().numbers(), next);
}

TEST_F(ColumnsGames, SwipesStepEachQuarterTileAndRotateOnLifting) {
  setStored("_gamepad", 0.0);
  launch();
  resumeWith();
  EXPECT_FALSE(shows<Joystick>());
  // A quarter of the tile width of 133 is about 33, so 24 in either direction neither steps nor
  // rotates.
  swipe({{24, -24}});
  // The 102 to the right comes as one movement and steps one column, not three. The 40 upwards
  // came before that step and no longer counts on lifting, so the numbers keep their order.
  swipe({{0, -40}, {102, 0}, {0, 34}});
  EXPECT_EQ(top(), (GridPoint{3, 1}));
  EXPECT_EQ(falling().numbers(), (TileColumn::Numbers{1, 2, 3}));
  // The first 34 steps to column 4, the last one, and the second finds no room. The upward travel
  // after it does count on lifting, and turns 1, 2, 3 into 2, 3, 1.
  swipe({{34, 0}, {34, 0}, {25, -25}, {0, -40}});
  EXPECT_EQ(top(), (GridPoint{4, 1}));
  EXPECT_EQ(falling().numbers(), (TileColumn::Numbers{2, 3, 1}));
}

TEST_F(ColumnsGames, AHeldButtonRepeatsAndItsReleaseAddsAMove) {
  resumeWith();
  press(centreOf(key(Key::down)));
  EXPECT_EQ(key(Key::down).color, Main::_tileButtonColor);
  // A held button waits before it repeats: nothing has moved after seven frames, but three rows
  // are gone after fourteen. The release adds the fourth.
  wait(7 * frameTime);
  EXPECT_EQ(top().row, 0);
  wait(7 * frameTime);
  EXPECT_EQ(top().row, 3);
  lift(centreOf(key(Key::down)));
  EXPECT_EQ(top().row, 4);
  EXPECT_EQ(key(Key::down).color, engine::white);

  press(centreOf(key(Key::left)));
  wait(9 * frameTime);
  EXPECT_EQ(top().column, 2);
  wait(frameTime);
  EXPECT_EQ(top().column, 1);
}

TEST_F(ColumnsGames, AHeldDownButtonStaysDarkOnceAnotherFingerHasLifted) {
  resumeWith();
  press(centreOf(key(Key::down)));
  // The second finger's lift resets the button's colour, though the first still holds it. The
  // repeat goes on: row 3 after 14 frames, as in an undisturbed hold.
  tapCell({0, 10}, 1);
  wait(14 * frameTime);
  EXPECT_EQ(top().row, 3);
  EXPECT_EQ(key(Key::down).color, engine::white);
}

TEST_F(ColumnsGames, TheColumnWaitsOverColumnThreeWhenTheBoardIsBuiltAndAfterTheEnd) {
  // 70 + 3 x 0.75 x 133 across, and the three hidden rows of 0.87 x 133 up.
  const auto isAtRest = [&] {
    return std::abs(falling().position.x - 369.25) < 1e-9 && std::abs(falling().position.y + 347.13) < 1e-9;
  };
  open("hexColumnsPlus");
  EXPECT_TRUE(isAtRest());
  // The stack fills everything below the three entry rows, so the column lands where it stands and
  // the next one cannot enter. Without stars there is no delete to rescue the game.
  Save save = stackFrom(3);
  save.stars = 0;
  resumeWith(save);
  EXPECT_EQ(top(), (GridPoint{2, 0}));
  waitForTheEnd();
  EXPECT_TRUE(isAtRest());
}

TEST_F(ColumnsGames, AColumnStepsAsideOnlyIntoRoomOnTheBoardAndLandsWhole) {
  // Settled tiles beside the middle column reach up into the hidden rows, so that a step either way
  // overlaps them, if only by one tile.
  Save walled;
  // The walls start at row 2, the row of the new column's lowest tile, so a step aside at the top
  // is blocked by that tile alone.
  for (int row = 2; row < 19; ++row) {
    walled.tiles[{1, row}] = 20 + row;
    walled.tiles[{3, row}] = 50 + row;
  }
  struct Case {
    Save save;
    std::vector<Key> steps;
    GridPoint top;
  };
  for (const auto& [save, steps, expected] :
       {Case{{}, {Key::left, Key::left, Key::left}, {0, 0}},
        {{}, {Key::right, Key::right, Key::right}, {4, 0}},
        {walled, {Key::left}, {2, 0}},
        {walled, {Key::right}, {2, 0}},
        {walled, {Key::down, Key::down, Key::down, Key::down, Key::left, Key::right}, {2, 4}}}) {
    resumeWith(save);
    // The settled tiles are copied before the moves, so that the other columns can be compared
    // after the landing.
    const rules::Board settled = cells();
    for (const Key step : steps) tap(key(step));
    EXPECT_EQ(top(), expected);
    EXPECT_EQ(falling().numbers(), (TileColumn::Numbers{1, 2, 3}));
    waitUntil([&] { return !cells().isEmpty({expected.column, 18}); });
    EXPECT_EQ((std::array{numberAt({expected.column, 16}), numberAt({expected.column, 17}),
                          numberAt({expected.column, 18})}),
              (std::array{1, 2, 3}));
    for (const GridPoint cell : settled.points()) {
      if (cell.column != expected.column) {
        EXPECT_EQ(cells()[cell], settled[cell]);
      }
    }
  }
}

TEST_F(ColumnsGames, AColumnThatEnteredOverTilesIsNotRotated) {
  // The stack reaches into row 2, where the column's lowest tile already stands. Deleting the 9 in
  // the corner leaves that overlap as it is, so the column may step aside but not rotate.
  Save save = stackFrom(2);
  save.tiles[{0, 18}] = 9;
  resumeWith(save);
  tapOn("delete");
  tapCell({0, 18});
  settle();
  swipe({{0, -40}});
  EXPECT_EQ(falling().numbers(), (TileColumn::Numbers{1, 2, 3}));
  swipe({{-34, 0}});
  EXPECT_EQ(top(), (GridPoint{1, 0})) << "a step aside into room is still taken";
}

TEST_F(ColumnsGames, TheFallQuickensFourTimesAtMost) {
  // Resuming with a count of 29 triggers a quickening of 0.01 and sets the count back to 0. The
  // interval stops at 0.46, also when rounding has left the stored value slightly off it, and a
  // stored 0 is treated as the starting 0.5.
  for (const auto& [stored, next] :
       {std::pair{0.5, 0.49}, {0.47, 0.46}, {0.46, 0.46}, {0.47 - 0.01, 0.46}, {0.0, 0.49}}) {
    resumeWith({.keys = {{"TimerInterval", stored}, {"GeneratedCount", 29.0}}});
    EXPECT_NEAR(savedNumber("TimerInterval"), next, 1e-9);
    EXPECT_EQ(storedNumber("GeneratedCount"), 0);
  }
}

TEST_F(ColumnsGames, ACascadeThatEndsUnderAPauseOrDeleteModeDoesNotStartTheFall) {
  for (const auto& [stop, goOn] : {std::pair{"pause", "play"}, {"delete", "delete"}, {"info", "close"}}) {
    Save save = stackFrom(8);
    // The 3 at the foot of the landing column reaches row 7 and forms a group with these two,
    // which becomes the 4 in row 9.
    save.tiles[{2, 8}] = save.tiles[{2, 9}] = 3;
    resumeWith(save);
    waitUntil([&] { return !canPick(); });
    tapOn(stop);
    tapOn(goOn);
    EXPECT_FALSE(canPick()) << "the cascade still runs";
    // The second stop holds while the cascade ends. Five seconds would be enough for ten rows, so
    // the column still in row 0 shows that the fall has not started.
    tapOn(stop);
    wait(5);
    EXPECT_EQ(numberAt({2, 9}), 4);
    EXPECT_EQ(top().row, 0);
    tapOn(goOn);
    wait(0.5);
    EXPECT_EQ(top().row, 1) << stop;
  }
}

TEST_F(ColumnsGames, AfterARescueAPauseNoLongerFreezesTheColumn) {
  resumeWith(stackFrom(2));
  wait(4);
  // Pausing and resuming must not bring the picks back while the entry is blocked. After the
  // deletion has made room, the same two taps do.
  tapOn("pause");
  tapOn("play");
  wait(1);
  EXPECT_EQ(savedNumber("ValidPicks"), 0) << "the dead end holds";
  tapOn("delete");
  tapCell({2, 10});
  settle();
  tapOn("pause");
  tapOn("play");
  wait(0.5);
  EXPECT_EQ(savedNumber("ValidPicks"), 1);
}

TEST_F(ColumnsGames, TheEntryIsTestedBeforeTheLandingsGroupIsTaken) {
  Save save = stackFrom(5);
  // The column lands in rows 2 to 4, and its 3 completes a group with these. Taking that group
  // would clear row 2 for the next column, but the entry has already been found blocked, so the
  // game ends 0.5 seconds after the landing at 1.5.
  save.tiles[{2, 5}] = save.tiles[{2, 6}] = 3;
  save.stars = 0;
  resumeWith(save);
  EXPECT_NEAR(waitForTheEnd(), 1.5 + 0.5, 0.01);
}

TEST_F(ColumnsGames, TheHintComesOnlyIfAShortCascadeLeavesTheEntryBlocked) {
  for (const bool freesTheEntry : {false, true}) {
    // The column of 1, 2, 3 lands in rows 2 to 4. The group beside it either takes its 1 or does not.
    Save save = stackFrom(5);
    for (int row = 3; row < 19; ++row) save.tiles[{1, row}] = 50 + row;
    // Two 1s beside the landed 1 in (2, 2) take it into their group, and the 8 above them stays
    // out of it. Three 7s are a group by themselves and leave that 1 in the entry's lowest cell.
    save.tiles[{1, 1}] = save.tiles[{1, 2}] = freesTheEntry ? 1 : 7;
    save.tiles[{1, 0}] = freesTheEntry ? 8 : 7;
    resumeWith(save);
    wait(1.5 + 0.6);
    EXPECT_EQ(shows<MessageBox>(), !freesTheEntry);
  }
}

TEST_F(ColumnsGames, PausingSavesUnderAutomaticSaving) {
  turnAutoSaveOn();
  resumeWith(stackFrom(8));
  // Five intervals bring the top to row 5 and the sixth lands it, so three seconds complete one
  // move. Nothing taps the save button: the pause does the storing.
  wait(3);
  tapOn("pause");
  EXPECT_EQ(storedNumber("TotalMoves"), 2);
  EXPECT_EQ(storedList("TilesArray").at(0), -1);
}

}  // namespace
