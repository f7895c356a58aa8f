#pragma once

#include "screens/columns/ColumnsLayout.h"
#include "screens/columns/HoldRepeat.h"
#include "screens/columns/TileColumn.h"
#include "screens/frame/CascadeGame.h"
#include "uiObjects/PausedBox.h"

/// Columns of three tiles fall in real time; the player steers them by swipes or with the joystick.
///
/// ColumnsGame.cpp holds the screen and the fall, ColumnsGameControls.cpp the steering.
class ColumnsGame : public CascadeGame {
 protected:
  explicit ColumnsGame(const GameDefinition& game);

 private:
  using Key = Joystick::Key;

  rules::HexLayout layOutBoard() const override { return _layout.board; }
  GameHeader::Layout headerLayout() const override { return _layout.header; }
  std::unique_ptr<BonusLabel> makeBonusLabel() const override;
  Burst burst() const override;
  void generateField() override;
  void resetField() override;
  void startGame() override;
  void resumeGame(const SavedGame& saved) override;
  void addToSave(SavedGame& saved) const override;
  bool canResume(const SavedGame& saved) const override;

  /// Whether the column falls and may be steered.
  bool canMoveDown() const { return canPick() && !_isGameOverButHaveStars; }
  void onInputChanged() override;
  void onEnterFrame(double passedTime);
  void repeatHeld(Key key);
  void onPauseButton();

  void beginFalling(double timerInterval, int generatedCount);
  void drawNext();
  void generateColumn();
  bool canFit(GridPoint top) const;
  void placeColumn(GridPoint top);
  double restingX() const;
  void moveColumn();
  void landColumn();

  /// A cascade or a notice has ended: a column that found no room gets another try.
  void goOnAfterDeadEnd();
  void beforeLevelStep(bool /*tookGroup*/) override { goOnAfterDeadEnd(); }
  void onLevelNoticeHidden() override { goOnAfterDeadEnd(); }
  void afterStreakBonus() override { checkWinning(); }

  void createJoystick();
  void onJoystickTouch(Key key, const engine::Touch& touch);
  void onStageTouch(const engine::Touch& touch) override;
  bool beginGesture(engine::Point point) override;
  void moveGesture(engine::Point point) override;
  void endGesture(engine::Point point) override;

  /// Lights the joystick's `key` and makes its move, if the column can.
  void steer(Key key);
  void shiftColumn(int columns);
  void rotateColumn();

  ColumnsLayout _layout = ColumnsLayout::compute();
  TileColumn* _columnSprite = nullptr;
  TileColumn* _nextSprite = nullptr;
  Joystick* _joystick = nullptr;
  PausedBox* _pausedBox = nullptr;

  GridPoint _top;             ///< The cell of the falling column's top tile.
  double _timerInterval = 0;  ///< Seconds for one row.
  double _allTimePassed = 0;  ///< Toward the next row.
  int _generatedCount = 0;    ///< Columns since the last speed-up.
  bool _isGameOverButHaveStars = false;
  std::optional<engine::Clock::JobId> _frameStep;  ///< Runs only while the column can fall.

  HoldRepeat _hold;
  engine::Point _startPoint;  ///< Of the swipe's next step.
  bool _isRotateSwipe = false;
};
