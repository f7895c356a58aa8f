#pragma once

#include "Tessaloo.h"
#include "platform/JsonStore.h"
#include "platform/LocalGameServices.h"
#include "screens/frame/GameScreen.h"
#include "tests/support/Fakes.h"
#include "tests/support/Games.h"

using engine::Point;

struct Device {
  int width = 1080;
  int height = 1920;
  double density = 420;
};

/// A saved game to start from.
struct Save {
  std::map<GridPoint, int> tiles;

  /// Whether the other cells hold numbers from 20 up that form no group. On a board that refills
  /// they always do.
  bool isFull = false;
  double score = 0;
  int moves = 1;
  int picks = 0;
  int stars = 0;
  std::optional<NumberRange> range;  ///< The start range, unless given.

  /// Written last, by suffix.
  std::map<std::string, engine::Store::Value> keys;
};

/// `number` in each of `cells`.
std::map<GridPoint, int> tilesOf(const std::vector<GridPoint>& cells, int number);

/// The whole app without a window: its clock is stepped by hand, its chance is seeded and its store is in
/// memory. It is worked through touches and read from what is on the stage. What is not there throws.
class TestApp {
 public:
  static constexpr double frameTime = 1.0 / 60;

  explicit TestApp(std::uint64_t seed = 1) : random(seed) {}

  /// Starts the app, or quits it and starts it again, up to its main menu.
  void launch(Device device = {});

  /// Changes a stored value behind the app's back.
  void setStored(const std::string& key, const engine::Store::Value& value);

  /// The store as the next start would find it.
  platform::JsonStore stored() { return platform::JsonStore(document); }

  engine::Stage& stage() { return *_stage; }
  void wait(double seconds);

  /// Steps frames until `condition` holds, and returns the seconds that took.
  double waitUntil(const std::function<bool()>& condition, double limit = 60);

  void press(Point point, engine::FingerId finger = 0) {
    stage().touch(finger, engine::TouchPhase::began, point);
  }
  void moveTo(Point point, engine::FingerId finger = 0) {
    stage().touch(finger, engine::TouchPhase::moved, point);
  }
  void lift(Point point, engine::FingerId finger = 0) {
    stage().touch(finger, engine::TouchPhase::ended, point);
  }
  void tap(Point point, engine::FingerId finger = 0);
  void tap(const engine::DisplayObject& object, engine::FingerId finger = 0) {
    tap(centreOf(object), finger);
  }

  /// Taps the topmost object of that name.
  void tapOn(std::string_view name, engine::FingerId finger = 0) { tap(named(name), finger); }
  void tapText(std::string_view text) { tap(label(text)); }
  static Point centreOf(const engine::DisplayObject& object) {
    return object.localToGlobal(object.box().center());
  }

  /// The visible objects of a type, from the bottom up.
  template <class T>
  std::vector<T*> shown(const engine::DisplayObject* within = nullptr) {
    std::vector<T*> found;
    visit(within ? *within : stage(), [&](engine::DisplayObject& object) {
      if (auto* match = dynamic_cast<T*>(&object)) found.push_back(match);
    });
    return found;
  }

  template <class T>
  bool shows() {
    return !shown<T>().empty();
  }

  template <class T>
  T& the() {
    return *shown<T>().at(0);
  }

  engine::DisplayObject* find(std::string_view name);
  engine::DisplayObject& named(std::string_view name);
  engine::Button& button(std::string_view name) { return dynamic_cast<engine::Button&>(named(name)); }
  bool showsText(std::string_view text);
  engine::Label& label(std::string_view text);

  // Games.

  /// Goes to a game's title overlay.
  void open(const std::string& prefix);

  /// Starts a new game and waits until it takes input.
  void play(const std::string& prefix);

  /// Stores `save` and goes to the game's title overlay.
  void openWith(const std::string& prefix, const Save& save);

  /// The same, then resumes it and waits until it takes input.
  void resume(const std::string& prefix, const Save& save);

  /// Makes the next tiles that are drawn from `range` come up as `numbers`.
  void deal(const std::vector<int>& numbers, NumberRange range);

  const GameFacts& facts() const { return *_facts; }
  BoardView& board();
  const rules::Board& cells() { return board().cells(); }
  bool canPick();
  bool isOver();

  /// Waits until the game takes input again or is over, and returns the seconds that took.
  double settle() {
    return waitUntil([this] { return canPick() || isOver(); });
  }

  /// A point of the game's container, on the stage.
  Point inContainer(Point point) { return board().localToGlobal(point); }
  Point centreOf(GridPoint cell) { return centreOf(board().background(cell)); }
  void tapCell(GridPoint cell, engine::FingerId finger = 0) { tap(centreOf(cell), finger); }

  /// Puts a finger down on the first cell and moves it through all of them.
  void draw(const std::vector<GridPoint>& path);
  void stroke(const std::vector<GridPoint>& path);

  /// -1 for an empty cell.
  int numberAt(GridPoint cell) { return cells()[cell].value_or(-1); }

  /// As the header shows them.
  double score() { return lastNumberOf("score"); }
  double stars() { return lastNumberOf("stars"); }

  MemoryDocument document;
  ScriptedRandom random;
  RecordingAudio audio;
  RecordingBrowser browser;

 private:
  static void visit(const engine::DisplayObject& parent,
                    const std::function<void(engine::DisplayObject&)>& visitor);
  GameScreen* gameScreen();
  double lastNumberOf(std::string_view name);

  MemoryDocument _scoresDocument;
  platform::JsonStore _scores{_scoresDocument, {.numberLists = true}};
  std::unique_ptr<platform::JsonStore> _store;
  std::unique_ptr<engine::Stage> _stage;
  std::unique_ptr<platform::LocalGameServices> _services;
  std::unique_ptr<Tessaloo> _app;
  const GameFacts* _facts = nullptr;
};

/// The real typesetter, which needs no window. One serves the whole process.
engine::Typesetter& sharedTypesetter();
