#pragma once

#include <set>

#include "engine/toolkit/Screen.h"
#include "screens/frame/BoardView.h"
#include "screens/frame/FamilyDefinition.h"
#include "screens/frame/GameHeader.h"

class BonusLabel;
class Explosion;
class GameOverlay;
class InfoBox;
class MessageBox;

/// What every game has: overlays, header, Play and Restart, saving, levels, stars, the delete power-up,
/// the hint, the win and the end. A family adds its board, its gesture and its move.
///
/// GameScreen.cpp holds the life of a game, GameScreenInput.cpp what reaches the board, and
/// GameScreenMoves.cpp what follows from a move.
class GameScreen : public engine::Screen {
 public:
  void initialize() override;
  void dispose() override;

  /// Whether a move may start now.
  bool canPick() const { return takesInput() && !(_family.steersAnywhere && _isDelete); }

 protected:
  /// The reasons for which a game in play takes no input. Each is held and released by itself.
  enum class Hold { move, dealing, infoBox, levelNotice, hint, pause };

  struct Burst {
    engine::Point centre;
    double minRadius = 0;
  };

  GameScreen(const GameDefinition& game, FamilyDefinition family);

  // What a family must say.

  virtual rules::HexLayout layOutBoard() const = 0;

  /// A new game begins on an empty board, with `Hold::move` held.
  virtual void startGame() = 0;

  /// The same for a saved game, whose board is already in place.
  virtual void resumeGame(const SavedGame& saved) = 0;

  /// A finger has come down while input is open. Returns whether to follow it; no other is heard
  /// until it lifts. Points are in the container's coordinates.
  virtual bool beginGesture(engine::Point point) = 0;

  /// The board has come to rest after `fillVerticalHoles`.
  virtual void onSettled() = 0;

  // What a family may change.

  virtual void generateField() {}
  virtual BoardView::TileFactory tileFactory() const;
  virtual GameHeader::Layout headerLayout() const { return GameHeader::Layout::row(); }
  virtual std::unique_ptr<BonusLabel> makeBonusLabel() const;
  virtual Burst burst() const;

  virtual void moveGesture(engine::Point /*point*/) {}
  virtual void endGesture(engine::Point /*point*/) {}

  /// Input has closed under the finger: leave no trace of the gesture.
  virtual void giveUpGesture() {}
  virtual void onStageTouch(const engine::Touch& touch);

  /// `canPick` may have changed.
  virtual void onInputChanged() {}
  virtual void onInfoBoxClosedAtRest() {}
  virtual void onLevelNoticeHidden() {}

  /// Clears what a game leaves behind; runs before each game and at the end of each.
  virtual void resetField() {}

  /// Takes a tile that has been paid for off the board, and ends by releasing `Hold::move`.
  virtual void removeDeletedTile(GridPoint cell);

  virtual int randomTileNumber() const { return Main::between(_range.minTileNumber, _range.maxTileNumber); }
  virtual std::optional<double> noMatchCost() const { return std::nullopt; }
  virtual void addToSave(SavedGame& /*saved*/) const {}
  virtual bool canResume(const SavedGame& /*saved*/) const { return true; }

  // What a family works with.

  const GameDefinition& game() const { return _game; }
  NumberRange range() const { return _range; }
  BoardView& board() const { return *_board; }
  const rules::Board& cells() const { return _board->cells(); }
  const rules::HexLayout& layout() const { return _board->layout(); }
  engine::Sprite& aboveHeader() const { return *_aboveHeader; }
  engine::Sprite& aboveMessages() const { return *_aboveMessages; }

  /// The room of a board that has the screen below the header to itself.
  static rules::HexLayout::Room roomBelowHeader(int tileWidth, int maxGridSize);

  /// A delayed call that ends with the game; with no delay it runs at once.
  engine::Clock::JobId after(double seconds, std::function<void()> call);

  /// The same for a step that is only right while nothing moves: it is dropped when a move starts, and
  /// when another takes its place.
  void unlessAMoveStarts(double seconds, std::function<void()> call);
  void dropPendingCheck() { Main::clock().cancel(_pendingCheck); }

  void hold(Hold reason);
  void release(Hold reason);
  bool isHeld(Hold reason) const { return _holds.contains(reason); }

  /// Closes input for a move that counts toward the level.
  void beginMove();

  /// Counts a move that does not, and returns the game's total.
  int countMove();

  /// Neither shows until `refreshHeader`, or the end of an explosion.
  void addScore(double points) { _score += points; }
  static void addStars(int stars);
  void refreshHeader();

  /// Takes `points` off the score, down to 0 at most.
  void charge(double points);

  /// Scores a group, plays its sound and takes it off the board; a merge leaves a tile in `mergeCell`.
  void takeGroup(const rules::Group& group, GridPoint mergeCell);

  /// Lets the taken tiles fade, then closes the holes.
  void settleAfterRemoval();
  void fillVerticalHoles();

  /// Pays and shows a bonus, with its explosion.
  void payBonus(int points);
  void fireExplosion();

  /// Raises the level if its moves are made, then runs `payBonuses`; a new level is saved with those.
  void stepLevelAnd(const std::function<void()>& payBonuses);

  /// No move is left: points to the power-up, or ends the game if the stars do not cover it.
  void reachDeadEnd();
  void checkWinning();

 private:
  enum class Phase { title, playing, ending, over };

  void createGameHeader(const GameHeader::Layout& places);
  void createOverlays();
  void onPlayButton();
  void onRestartButton();
  void beginGame(const SavedGame& state);
  std::optional<SavedGame> readSavedGame() const;
  void addExistingTiles(rules::Board saved);

  /// Returns whether a game is now safely stored.
  bool saveGameState();
  void onSaveButton();
  void postTopScore();
  void beginEnding();
  void gameOver();

  /// The one place that decides whether the board takes input.
  bool takesInput() const { return _phase == Phase::playing && _holds.empty(); }
  void inputChanged();
  void dropGesture();
  void handleFingerDown(const engine::Touch& touch, engine::Point point);
  void onDeleteButton();
  void setDeleteMode(bool isOn);
  void deleteTouchedTile(GridPoint cell);
  void showInfoBox();
  void hideInfoBox();

  void raiseRange();
  void showLevelNotification();
  void hideLevelNotification();
  void showPowerUpUsage();
  void hidePowerUpUsage();
  void showWinningMessage();
  void hideWinningMessage();
  void removeExplosion();

  GameDefinition _game;
  FamilyDefinition _family;
  SaveSlot _saveSlot;

  Phase _phase = Phase::title;
  double _score = 0;
  int _totalMoves = 0;       ///< Deletes included.
  int _validPicksCount = 0;  ///< Moves of this level.
  NumberRange _range;
  int _showPowerUpUsageCount = 0;

  std::set<Hold> _holds;
  std::optional<engine::FingerId> _finger;  ///< The one that draws the gesture.

  /// Set while that finger lies still beside the cells, like a thumb on the edge; it gives way to the next.
  std::optional<engine::Point> _fingerRestsAt;
  bool _isDelete = false;
  bool _canDelete = true;
  engine::Clock::JobId _pendingCheck{};
  engine::Clock::JobId _infoBoxExit{};

  engine::Sprite* _container = nullptr;
  BoardView* _board = nullptr;
  GameHeader* _header = nullptr;
  engine::Sprite* _aboveHeader = nullptr;
  GameOverlay* _overlay = nullptr;
  BonusLabel* _bonusLabel = nullptr;
  MessageBox* _messageBox = nullptr;
  engine::Sprite* _aboveMessages = nullptr;
  InfoBox* _infoBox = nullptr;
  Explosion* _explosion = nullptr;  ///< Null while none runs.
};
