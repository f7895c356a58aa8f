/*
 * Runs the app without a window and works it by time and touch. `launch` builds the stage, store,
 * services and app; `open` sets `_facts` and shows a game, and `play` or `resume` starts it. Time
 * passes only when the stage is advanced, which `wait` and `waitUntil` do frame by frame. Objects
 * are found by walking the visible tree from the stage.
 */
#include "tests/support/TestApp.h"

#include "platform/PangoTypesetter.h"
#include "uiObjects/OverScoreHeader.h"

engine::Typesetter& sharedTypesetter() {
  static platform::PangoTypesetter typesetter;
  return typesetter;
}

std::map<GridPoint, int> tilesOf(const std::vector<GridPoint>& cells, int number) {
  std::map<GridPoint, int> tiles;
  for (const GridPoint cell : cells) tiles[cell] = number;
  return tiles;
}

// The app takes the stage, the store and the services, so those come first. `document` stays from
// launch to launch, so a new store reads what an earlier one flushed.
void TestApp::launch(Device device) {
  _stage = std::make_unique<engine::Stage>(device.width, device.height, sharedTypesetter());
  _store = std::make_unique<platform::JsonStore>(
      document, platform::Rescue{.numbersEndingIn = Tessaloo::bestScoreSuffix});
  _services = std::make_unique<platform::LocalGameServices>(*_stage, _scores);
  _app = std::make_unique<Tessaloo>(
      engine::Host{*_stage, *_store, random, audio, browser, *_services, device.density});
  // The app loads, the game services start, the player is signed in.
  for (int frame = 0; frame < 3; ++frame) _stage->advance(0);
}

void TestApp::setStored(const std::string& key, const engine::Store::Value& value) {
  if (!_store) launch();
  _store->write(key, value);
  _store->flush();
}

// Rounds to whole frames, so less than half a frame lets no time pass.
void TestApp::wait(double seconds) {
  for (long frames = std::lround(seconds / frameTime); frames > 0; --frames) stage().advance(frameTime);
}

double TestApp::waitUntil(const std::function<bool()>& condition, double limit) {
  const double start = stage().time();
  while (!condition()) {
    if (stage().time() - start > limit) throw std::runtime_error("waited in vain");
    stage().advance(frameTime);
  }
  return stage().time() - start;
}

void TestApp::tap(Point point, engine::FingerId finger) {
  press(point, finger);
  lift(point, finger);
}

// Visits a parent before its children, and children in order. A hidden child hides all that is
// below it, and the `parent` of the first call is not passed to the visitor.
void TestApp::visit(const engine::DisplayObject& parent,
                    const std::function<void(engine::DisplayObject&)>& visitor) {
  const auto* sprite = dynamic_cast<const engine::Sprite*>(&parent);
  if (!sprite) return;
  for (const auto& child : sprite->children()) {
    if (!child->visible) continue;
    visitor(*child);
    visit(*child, visitor);
  }
}

engine::DisplayObject* TestApp::find(std::string_view name) {
  engine::DisplayObject* topmost = nullptr;
  visit(stage(), [&](engine::DisplayObject& object) {
    // Later objects lie over earlier ones, so the last match is the topmost.
    if (object.name == name) topmost = &object;
  });
  return topmost;
}

engine::DisplayObject& TestApp::named(std::string_view name) {
  if (engine::DisplayObject* object = find(name)) return *object;
  throw std::runtime_error("nothing named " + std::string(name) + " is shown");
}

bool TestApp::showsText(std::string_view text) {
  return std::ranges::count(shown<engine::Label>(), text, &engine::Label::text) > 0;
}

engine::Label& TestApp::label(std::string_view text) {
  for (engine::Label* each : shown<engine::Label>()) {
    if (each->text() == text) return *each;
  }
  throw std::runtime_error("the text " + std::string(text) + " is not shown");
}

void TestApp::open(const std::string& prefix) {
  if (!_stage) launch();
  _facts = &factsOf(prefix);
  Main::goHomeScreen();
  Main::changeScreen(_facts->screenId());
}

void TestApp::play(const std::string& prefix) {
  open(prefix);
  tapOn("play");
  settle();
}

void TestApp::openWith(const std::string& prefix, const Save& save) {
  // Opened here for the layout of its cells, and again at the end so that the screen meets the new
  // save.
  open(prefix);
  const GameFacts& game = facts();
  std::vector<double> numbers;
  std::vector<bool> empty;
  for (const GridPoint cell : cells().points()) {
    const auto given = save.tiles.find(cell);
    const bool isFilled = save.isFull || game.refills();
    // Fillers run from 20 to 79 by cell index, with 60 giving 20 again, so cells fewer than 60
    // indexes apart never match. They also lie above the start ranges, whose highest number is 14.
    const int filler = isFilled ? 20 + cells().cellIndex(cell) % 60 : game.emptyMark();
    numbers.push_back(given != save.tiles.end() ? given->second : filler);
    empty.push_back(given == save.tiles.end() && !isFilled);
  }

  std::map<std::string, engine::Store::Value> keys = save.keys;
  // `insert` and `emplace` leave present keys alone, so what a test puts in `save.keys` wins over
  // these defaults.
  keys.insert({{"Score", save.score},
               {"TotalMoves", 1.0 * save.moves},
               {"ValidPicks", 1.0 * save.picks},
               {"TilesArray", numbers}});
  const NumberRange range = save.range.value_or(game.startRange);
  if (game.storesMin()) keys.emplace(game.minKey(), 1.0 * range.minTileNumber);
  if (game.storesMax()) keys.emplace(game.maxKey(), 1.0 * range.maxTileNumber);
  if (game.family == Family::attack) {
    keys.insert({{"TilesArrayEmpty", empty}, {"NoMatches", 0.0}, {"SuccessiveMatches", 0.0}});
  }
  if (game.family == Family::drag) keys.emplace("CardsNumbers", std::vector<double>(9, 1));
  for (const auto& [suffix, value] : keys) _store->write(prefix + suffix, value);
  // This key has no game prefix. The flush in `setStored` also stores the keys written above.
  setStored("_starsCount", 1.0 * save.stars);
  open(prefix);
}

void TestApp::resume(const std::string& prefix, const Save& save) {
  openWith(prefix, save);
  if (!button("restart").enabled) throw std::runtime_error("the save was refused");
  tapOn("restart");
  settle();
}

void TestApp::deal(const std::vector<int>& numbers, NumberRange range) {
  // Aims at the middle of a number's share of the range from 0 to 1, so that rounding cannot tip
  // it into the next. With a lowest number of 1 and a span of 5, the number 3 gives 2.5 / 6, about
  // 0.417.
  for (const int number : numbers)
    random.script.push_back((number - range.minTileNumber + 0.5) / (range.span() + 1));
}

GameScreen* TestApp::gameScreen() {
  const auto& screens = Main::_screenNavigator->children();
  return dynamic_cast<GameScreen*>(screens.at(0).get());
}

// Relies on the order of children: the container comes first in the screen, and the board first in
// the container. An object of another type there throws `std::bad_cast`.
BoardView& TestApp::board() {
  if (!gameScreen()) throw std::runtime_error("no game is shown");
  const auto& container = dynamic_cast<engine::Sprite&>(*gameScreen()->children().at(0));
  return dynamic_cast<BoardView&>(*container.children().at(0));
}

bool TestApp::canPick() { return gameScreen() && gameScreen()->canPick(); }

bool TestApp::isOver() { return !Main::_isPlaying && shows<OverScoreHeader>(); }

void TestApp::draw(const std::vector<GridPoint>& path) {
  press(centreOf(path.front()));
  for (const GridPoint cell : path) moveTo(centreOf(cell));
}

void TestApp::stroke(const std::vector<GridPoint>& path) {
  draw(path);
  lift(centreOf(path.back()));
}

double TestApp::lastNumberOf(std::string_view name) {
  const std::string& text = dynamic_cast<engine::Label&>(named(name)).text();
  // Reads what follows the first line break. Without one, `find` gives `npos`, and `npos + 1`
  // wraps to 0, so the whole text is read.
  return std::stod(text.substr(text.find('\n') + 1));
}
