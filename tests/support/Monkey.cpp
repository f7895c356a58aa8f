/*
 * Drives one game with seeded random events and checks after each that the board and its views
 * agree. `run` launches, then alternates `act` with `checkInvariants`, and ends with
 * `checkItComesBack`; a failed `require` ends the run. `_fingers` holds the fingers that are down,
 * with ids 1 to 3, and must match what the stage was told. Taps on buttons use finger 4, so they
 * never collide with a held one.
 */
#include "tests/support/Monkey.h"

#include "platform/LeaderboardSheet.h"
#include "uiObjects/BottomHeader.h"
#include "uiObjects/InfoBox.h"
#include "uiObjects/PausedBox.h"
#include "uiObjects/PopUp.h"

namespace {

// The seed picks the device by its remainder: seed 6 gives 6 % 4 = 2, the third one, 480 by 800.
constexpr std::array devices{Device{}, Device{1920, 1080, 420}, Device{480, 800, 240},
                             Device{1440, 2960, 560}};

void require(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(what);
}

}  // namespace

// The monkey, the app and the player get three neighbouring seeds, so one number fixes the run.
// `_game` is a reference, so the facts must outlive the monkey, as those from `allGames` do.
Monkey::Monkey(const GameFacts& game, std::uint64_t seed)
    : _game(game), _seed(seed), _random(seed), _app(seed + 1), _player(_app, seed + 2) {}

// The message counts events from 0. A failed launch also reads as event 0, and a failure in the
// last check as `events`, one past the last.
void Monkey::run(int events) {
  int event = 0;
  try {
    launch();
    for (; event < events; ++event) {
      act();
      checkInvariants();
    }
    checkItComesBack();
  } catch (const std::exception& problem) {
    throw std::runtime_error(_game.prefix + ", seed " + std::to_string(_seed) + ", event " +
                             std::to_string(event) + ": " + problem.what());
  }
}

void Monkey::launch() {
  _app.setStored("_autoSave", 1.0 * below(2));
  _app.setStored("_isLeftHand", below(2) == 1);
  _app.setStored("language", 1.0 * below(2));
  // The new stage knows nothing of fingers pressed on the old one.
  _fingers.clear();
  // One device for a seed, since a saved board fits no other.
  _app.launch(devices[_seed % devices.size()]);
  _app.open(_game.prefix);
}

// The bounds are shares in a thousand: 330 for fingers, 330 for time, 190 for a player's move,
// down to 1 for a new launch.
void Monkey::act() {
  const int roll = below(1000);
  if (roll < 330) {
    useAFinger();
  } else if (roll < 660) {
    _app.stage().advance(below(10) == 0 ? 1.5 * _random.next() : 0.1 * _random.next());
  } else if (roll < 850) {
    if (below(2) == 0) liftAllFingers();
    // `Player` makes touches of its own, so it moves only when no finger is down and the game
    // takes input.
    if (isInGame() && _fingers.empty() && _app.canPick()) _player.move();
  } else if (roll < 920) {
    pressAButton();
  } else if (roll < 960) {
    comeBack();
  } else if (roll < 970) {
    checkItComesBack();
  } else if (roll < 976) {
    _app.stage().setActive(false);
    _app.stage().advance(100);
    _app.stage().setActive(true);
  } else if (roll < 984) {
    _app.stage().paintFrame({0, 0, _app.stage().width / 2, _app.stage().height / 2});
  } else if (roll < 990) {
    saveLeaveAndResume();
  } else if (roll < 993) {
    _app.stage().pressKey(below(2) == 0 ? engine::Key::back : engine::Key::menu);
  } else if (roll < 999) {
    resumeARiskyGame();
  } else {
    launch();
  }
}

void Monkey::useAFinger() {
  const engine::FingerId id = 1 + below(3);
  const auto finger = _fingers.find(id);
  if (finger == _fingers.end()) {
    _app.press(_fingers[id] = {_random.next() * _app.stage().width, _random.next() * _app.stage().height},
               id);
  } else if (below(3) == 0) {
    _app.lift(finger->second, id);
    _fingers.erase(finger);
  } else {
    finger->second =
        finger->second + Point{_random.next() - 0.5, _random.next() - 0.5} * (2.0 * Main::_tileSize);
    _app.moveTo(finger->second, id);
  }
}

void Monkey::pressAButton() {
  const auto buttons = _app.shown<engine::Button>();
  const engine::Button& chosen = *buttons.at(below(static_cast<int>(buttons.size())));
  // Leaving is rare, or no game would get far.
  if (chosen.name != "home" || below(8) == 0) _app.tap(chosen, 4);
}

void Monkey::liftAllFingers() {
  for (const auto& [id, point] : std::exchange(_fingers, {})) _app.lift(point, id);
}

// Takes one step back to the board: a call handles at most one box or overlay, and
// `checkItComesBack` calls again for the next.
void Monkey::comeBack() {
  _app.stage().closeSheet();
  if (!isInGame()) _app.open(_game.prefix);
  if (_app.shows<InfoBox>() || _app.shows<PopUp>()) {
    _app.tapOn("close", 4);
  } else if (_app.shows<PausedBox>()) {
    _app.tapOn("play", 4);
  } else if (_app.shows<BottomHeader>()) {
    _tally.endings += _app.isOver() ? 1 : 0;
    _app.tapOn(below(2) == 0 ? "play" : "restart", 4);
  }
}

/// Close to a level step, a win and a dead end, where the steps of a game overlap.
void Monkey::resumeARiskyGame() {
  _app.stage().closeSheet();
  _app.open(_game.prefix);
  // Half the time, a 2048 game has its range lifted until the top is `maxIndex`: a start range of
  // 0 to 5 becomes `maxIndex - 5` to `maxIndex`.
  const int raise =
      _game.is2048() && below(2) == 0 ? NumberScale::maxIndex - _game.startRange.maxTileNumber : 0;
  const NumberRange range{_game.startRange.minTileNumber + raise, _game.startRange.maxTileNumber + raise};
  // Moves stay above 0, since `checkInvariants` takes 0 to mean that there is no save.
  Save save{.isFull = true,
            .moves = below(2) == 0 ? 1 : 4400,
            .picks = _game.movesPerLevel() - below(3),
            .stars = std::array{0, 99, 100, 400}[below(4)],
            .range = range};
  // The percentage of cells that get one of the top four numbers of the range; `openWith` fills
  // the rest. Column games keep their upper rows empty, more of them with a higher share: 0 leaves
  // 4 rows empty and 60 leaves 7.
  const int dealtShare = std::array{0, 20, 60, 100}[below(4)];
  for (const GridPoint cell : _app.cells().points()) {
    if (below(100) < dealtShare) save.tiles[cell] = range.maxTileNumber - below(4);
    const bool isEntry = _game.family == Family::columns && cell.row < 4 + dealtShare / 20;
    if (isEntry || below(30) == 0) save.tiles[cell] = _game.emptyMark();
  }
  _app.openWith(_game.prefix, save);
  _app.tapOn("restart", 4);
}

void Monkey::saveLeaveAndResume() {
  if (!isInGame()) return;
  if (_app.find("save")) _app.tapOn("save", 4);
  _app.stage().pressKey(engine::Key::back);
  _app.open(_game.prefix);
  checkInvariants();
  _tally.resumes += _app.button("restart").enabled ? 1 : 0;
  _app.tapOn("restart", 4);
}

void Monkey::checkInvariants() {
  require(Main::_starsCount >= 0, "the stars are below 0");
  if (!isInGame()) return;
  if (_app.canPick()) {
    checkViews();
  } else if (!Main::_isPlaying) {
    const bool hasSave = Main::_mySharedObject->number(_game.prefix + "TotalMoves") > 0;
    require(_app.button("restart").enabled == hasSave, "a game was saved that cannot be resumed");
  }
}

void Monkey::checkViews() {
  ++_tally.atRest;
  const BoardView& board = _app.board();
  const rules::Board& cells = board.cells();
  require(!_app.shows<InfoBox>(), "input is open under the info box");
  require(!_game.refills() || cells.emptyTilesCount() == 0, "input is open on a board with holes");
  for (const GridPoint cell : cells.points()) {
    const TileHexagon* tile = board.tile(cell);
    require((tile == nullptr) == cells.isEmpty(cell), "a cell and its view disagree on whether it is empty");
    if (!tile) continue;
    const int number = cells.tileNumber(cell);
    require(tile->visible && tile->number() == (number < 0 ? "" : _game.scale().title(number)),
            "a tile does not show its number");
    require((tile->position - board.home(cell)).length() < 0.01, "a tile is not in its cell");
  }
  // The loop above cannot see a view that no cell refers to, so the visible ones are counted: 40
  // cells with 3 empty must show 37. This relies on the sprite that holds the tiles being the
  // board's last child.
  const auto& views = dynamic_cast<const engine::Sprite&>(*board.children().back()).children();
  require(std::ranges::count(views, true, &engine::DisplayObject::visible) ==
              std::ssize(cells.points()) - cells.emptyTilesCount(),
          "a tile is shown that belongs to no cell");
}

void Monkey::checkItComesBack() {
  liftAllFingers();
  _app.stage().closeSheet();
  if (!isInGame()) return;
  constexpr int mostTries = 240;
  // Each try lets 0.25 seconds pass, so the game has 240 * 0.25 = 60 seconds of stage time to take
  // input or end.
  for (int tries = 0; Main::_isPlaying && !_app.canPick(); ++tries) {
    require(tries < mostTries, "the game neither takes input nor ends");
    const engine::Button& deleteButton = _app.the<GameHeader>()._deleteButton;
    if (_app.shows<InfoBox>() || _app.shows<PausedBox>()) {
      comeBack();
    } else if (deleteButton.color == Main::_goldenColor) {
      _app.tap(deleteButton, 4);
    }
    _app.wait(0.25);
  }
}
