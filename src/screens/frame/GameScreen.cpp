/*
 * Carries a game from its title through play to its end. Initialising builds the layers and wires
 * the buttons; Play and Restart both go through beginGame, which resets the shared state, before
 * the family's startGame or resumeGame takes over. Saving gathers that state and the board for the
 * save slot, and gameOver saves once more, stops the clock and shows the scores. The layers are
 * plain pointers set in initialize, so nothing may use them earlier.
 */
#include "screens/frame/GameScreen.h"

#include "Publisher.h"
#include "rules/Arithmetic.h"
#include "screens/frame/GameOverlay.h"
#include "uiObjects/BonusLabel.h"
#include "uiObjects/InfoBox.h"
#include "uiObjects/MessageBox.h"

namespace {

/// A resumed game may be far beyond the colours that this run has made so far.
void growPaletteFor(int maxTileNumber) {
  // With 20 colours, a highest tile of 17 returns here, while 18 asks for 26 colours. The loop
  // also ends when pushNewColor reports that it added none.
  if (maxTileNumber < Main::_tileColorsArrayLength - 2) return;
  const int wanted = rules::add(maxTileNumber, 8);
  while (Main::_tileColorsArrayLength < wanted && Main::pushNewColor()) {
  }
}

}  // namespace

// The save format is read from `_family`, because `family` has been moved from by then. This
// relies on `_family` being declared before `_saveSlot`.
GameScreen::GameScreen(const GameDefinition& game, FamilyDefinition family)
    : _game(game), _family(std::move(family)), _saveSlot(*Main::_mySharedObject, _game, _family.saveFormat) {}

void GameScreen::initialize() {
  Main::_saveGameFunction = [this] { saveGameState(); };
  _saveSlot.seed();

  // From the bottom layer up.
  _container = &add(Main::portraitContainer());
  _board = &_container->add<BoardView>(layOutBoard(), _game.scale, tileFactory());
  const GameHeader::Layout places = headerLayout();
  createGameHeader(places);
  _aboveHeader = &_container->add<Sprite>();
  createOverlays();
  _container->add(Main::iconButton("home", Main::forHand(places.home), Main::goHomeScreen));
  generateField();

  _overlay->showTitle(readSavedGame().has_value());
  stage()->listenToTouches(*this, [this](const engine::Touch& touch) { onStageTouch(touch); });
}

void GameScreen::dispose() {
  // A finished game has posted its score in gameOver already.
  if (_phase != Phase::over) postTopScore();
}

BoardView::TileFactory GameScreen::tileFactory() const {
  return [](int tileWidth, int fontSize) {
    return std::make_unique<TileHexagon>(tileWidth, Main::_inActiveTileColor, "", fontSize);
  };
}

std::unique_ptr<BonusLabel> GameScreen::makeBonusLabel() const {
  return std::make_unique<BonusLabel>(Main::_containerWidth, Main::_tileSize);
}

// Leaves two tile sizes free above the board and half a tile height below it. With a container
// height of 1000, a tile size of 50 and a tile height of 100, the top is 100 and the height 850.
rules::HexLayout::Room GameScreen::roomBelowHeader(int tileWidth, int maxGridSize) {
  const double tileHeight = tileWidth * rules::hexAspect;
  const double top = 2 * Main::_tileSize;
  return {.containerWidth = Main::_containerWidth,
          .tileWidth = tileWidth,
          .tileHeight = tileHeight,
          .maxColumns = maxGridSize,
          .maxRows = maxGridSize,
          .top = top,
          .height = Main::_containerHeight - top - tileHeight / 2};
}

void GameScreen::createGameHeader(const GameHeader::Layout& places) {
  _header = &_container->add<GameHeader>(places);
  _header->_saveButton.onTriggered = [this] { onSaveButton(); };
  _header->_infoButton.onTriggered = [this] { showInfoBox(); };
  _header->_deleteButton.onTriggered = [this] { onDeleteButton(); };
}

void GameScreen::createOverlays() {
  _overlay = &_container->add<GameOverlay>(*_container, _game.storePrefix);
  _overlay->buttons()._playButton.onTriggered = [this] { onPlayButton(); };
  _overlay->buttons()._restartButton.onTriggered = [this] { onRestartButton(); };
  // The order of these calls is the order of the layers: messages cover the overlay, and the info
  // box covers them all.
  _bonusLabel = &_container->add(makeBonusLabel());
  _messageBox = &_container->add<MessageBox>(Main::_tileButtonColor);
  _aboveMessages = &_container->add<Sprite>();
  _infoBox = &_container->add<InfoBox>(Main::_tileButtonColor, [this] { hideInfoBox(); });
}

// Without a delay the call has finished before this returns, and the id is an empty one.
engine::Clock::JobId GameScreen::after(double seconds, std::function<void()> call) {
  if (seconds > 0) return Main::clock().delayCall(*this, seconds, std::move(call));
  call();
  return {};
}

void GameScreen::onPlayButton() {
  beginGame({.range = _game.startRange});
  _board->clear();
  startGame();
}

void GameScreen::onRestartButton() {
  const std::optional<SavedGame> saved = readSavedGame();
  if (!saved) return;
  // Comes before the tiles are put on the board, so that their colours exist.
  growPaletteFor(saved->range.maxTileNumber);
  beginGame(*saved);
  addExistingTiles(saved->board);
  resumeGame(*saved);
}

void GameScreen::beginGame(const SavedGame& state) {
  Main::_isPlaying = true;
  Main::loadStarsCount();
  _phase = Phase::playing;
  _score = state.score;
  _totalMoves = state.totalMoves;
  // A stored count outside the level is pulled into it: with 20 moves per level, 25 becomes 20.
  _validPicksCount = std::clamp(state.validPicksCount, 0, _family.movesPerLevel);
  _range = state.range;
  _showPowerUpUsageCount = 0;
  // Drops whatever an earlier game still held. Only the move stays held, until the family releases
  // it.
  _holds = {Hold::move};
  _canDelete = true;
  resetField();
  // Also reports the new input state to the family, so the phase and the holds must be set by now.
  setDeleteMode(false);

  _overlay->hide();
  _header->setScoreShown(true);
  refreshHeader();
}

std::optional<SavedGame> GameScreen::readSavedGame() const {
  std::optional<SavedGame> saved = _saveSlot.read(cells().columns(), cells().rows());
  if (saved && !canResume(*saved)) return std::nullopt;
  return saved;
}

void GameScreen::addExistingTiles(rules::Board saved) {
  // A game saved between a removal and its refill has holes.
  if (_family.settling.refills) {
    // Tiles fall first, so that new ones fill only the cells left empty. By default their numbers
    // come from `_range`, which beginGame has set.
    saved.closeUp(_family.settling.gravity);
    for (const GridPoint cell : saved.points()) {
      if (saved.isEmpty(cell)) saved[cell] = randomTileNumber();
    }
  }
  _board->reset(saved);
}

bool GameScreen::saveGameState() {
  // Nothing is stored before the first move; the slot would refuse such a game on reading.
  if (_totalMoves < 1) return false;
  SavedGame saved{_score, _totalMoves, _validPicksCount, _range, cells()};
  for (const GridPoint cell : cells().points()) saved.vacated.push_back(_board->isVacated(cell));
  addToSave(saved);
  _saveSlot.write(saved);
  const bool isStored = Main::saveCheckStarsConsumption();  // One flush stores the game with its stars.
  postTopScore();
  return isStored;
}

void GameScreen::onSaveButton() {
  if (saveGameState()) _bonusLabel->showText(Main::text(TransLang::_gameSaved_message));
}

void GameScreen::postTopScore() {
  // An equal score is not posted again, so calling this repeatedly for the same score does nothing
  // further.
  if (_score <= _saveSlot.topScore()) return;
  _saveSlot.setTopScore(_score);
  Main::submitScore(Publisher::game(_game.storePrefix).leaderBoardID, rules::cut(_score));
}

void GameScreen::beginEnding() {
  // The phase changes first, so that inputChanged finds input closed and drops a gesture under
  // way.
  _phase = Phase::ending;
  _overlay->showBlocker();
  inputChanged();
}

void GameScreen::gameOver() {
  // The save needs the tiles, so it comes before the board may be cleared.
  Main::autoSaveGameState();
  Main::_isPlaying = false;
  _phase = Phase::over;
  // Delayed steps of this game must not run into the end screen or the next game.
  Main::clock().purge();
  postTopScore();

  if (_family.endEmptiesBoard) _board->clear();
  resetField();
  // The explosion ran on the purged clock, so its completion cannot be relied on to remove it.
  removeExplosion();
  _infoBox->hide();
  _messageBox->hide();
  _bonusLabel->hide();
  _header->updateScoreLabel(_score);
  _header->setScoreShown(false);
  _overlay->showEnd(scoreText(_score), scoreText(_saveSlot.topScore()), readSavedGame().has_value());
}
