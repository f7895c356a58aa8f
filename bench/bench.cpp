// Prints how fast and how light the app is. scripts/bench runs it on a display on which the app's window
// opens at 540 by 960.

#include <malloc.h>

#include <chrono>
#include <thread>

#include "bench/Process.h"
#include "platform/AtomicFile.h"
#include "platform/JsonStore.h"
#include "tests/support/Offscreen.h"
#include "tests/support/Player.h"
#include "tools/Tool.h"

namespace {

using namespace std::chrono_literals;

// About 16.67 ms, the frame against which `measureCascades` sets its times.
constexpr double frameMilliseconds = 1000.0 / 60;
constexpr engine::Rect viewport{0, 0, 540, 960};

double millisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy, so the caller's order survives. The index is rounded down: of 21 values, a
// share of 0.5 takes index 10, the middle one, and 1 takes the last. `values` must not be empty.
double percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

double millisecondsToFrame(const char* program, int frame) {
  // Lives outside the timed work, so killing and reaping the program is not part of the result;
  // starting it is.
  std::optional<Process> process;
  return millisecondsOf([&] {
    process.emplace(program);
    for (int shown = 0; shown < frame; ++shown) process->awaitFrame();
  });
}

void measureStart() {
  constexpr int runs = 21;
  constexpr int menuFrame = 2;  // The first is the launch image.
  std::vector<double> empty(runs);
  std::vector<double> app(runs);
  // The two programs take turns, so a slow spell of the machine falls on both series and not on
  // one alone.
  for (int run = 0; run < runs; ++run) {
    empty[run] = millisecondsToFrame(EMPTY_WINDOW_PATH, 1);
    app[run] = millisecondsToFrame(APP_PATH, menuFrame);
  }
  // `app[0]` is still the first run here, because `percentile` sorts copies.
  std::printf(
      "Start to the menu (median of %d): %.0f ms, the empty window %.0f ms: %.2f times (very first start "
      "%.0f ms)\n",
      runs, percentile(app, 0.5), percentile(empty, 0.5), percentile(app, 0.5) / percentile(empty, 0.5),
      app[0]);
}

// Runs `commands` on the window that the search finds, which they address as `%1`. The text passes
// through a shell, and the call returns when the last command is done.
void xdotool(const std::string& commands) {
  if (std::system(("xdotool search --name '^Tessaloo$' " + commands).c_str()) != 0)
    throw std::runtime_error("xdotool failed");
}

// Lets the program settle, then watches it for four seconds. The processor share is the difference
// of two readings over that time: 0.02 s used in 4 s is printed as 0.50 %.
void measureRest(const char* place, const Process& app, double emptyMegabytes) {
  constexpr auto watchTime = 4s;
  std::this_thread::sleep_for(3s);
  // The result is dropped on purpose: this empties the pipe, so that the count printed below
  // leaves out the frames shown while settling.
  app.countFrames();
  const double before = app.processorSeconds();
  std::this_thread::sleep_for(watchTime);
  const double share = (app.processorSeconds() - before) / std::chrono::duration<double>(watchTime).count();
  std::printf(
      "%s: %.1f MiB resident, the empty window %.1f MiB: %.2f times; at rest %d frames and %.2f %% of a "
      "core\n",
      place, app.residentMegabytes(), emptyMegabytes, app.residentMegabytes() / emptyMegabytes,
      app.countFrames(), 100 * share);
}

void measureMemoryAndRest() {
  double emptyMegabytes = 0;
  {
    // The block ends this process before the app starts, so the two never run side by side.
    // Waiting for its frame makes sure that the window is up before its memory is read.
    const Process empty(EMPTY_WINDOW_PATH);
    empty.awaitFrame();
    emptyMegabytes = empty.residentMegabytes();
  }
  const Process app(APP_PATH);
  measureRest("On the menu", app, emptyMegabytes);
  // The Swap game, Play, and one swap, which also opens the sound device.
  xdotool("mousemove --window %1 135 680 click 1 sleep 0.5 mousemove --window %1 219 548 click 1 sleep 0.5");
  xdotool(
      "mousemove --window %1 120 270 mousedown 1 mousemove --window %1 120 275 mousemove --window %1 120 340 "
      "mouseup 1");
  std::this_thread::sleep_for(1s);
  // The measurement on the menu has emptied the pipe, so this counts the frames shown since then.
  // It guards the next figures, which would otherwise describe the menu under the name of a game.
  if (app.countFrames() < 10) throw std::runtime_error("the clicks did not reach a game");
  measureRest("In a game", app, emptyMegabytes);
}

void measureScreenBuilds(TestApp& app) {
  std::vector<double> times;
  for (const GameFacts& game : allGames()) {
    // Going home and painting that screen stay outside the timed part, so each time covers one
    // game screen and its first paint.
    Main::goHomeScreen();
    app.stage().paintFrame(viewport);
    times.push_back(millisecondsOf([&] {
      Main::changeScreen(game.screenId());
      app.stage().paintFrame(viewport);
    }));
  }
  std::printf(
      "Building a game screen and its first frame's batches, first visit: median %.2f ms, slowest %.2f ms\n",
      percentile(times, 0.5), percentile(times, 1));
}

/// Over every frame of many moves, on the boards that are always full.
void measureCascades(TestApp& app) {
  std::vector<double> times;
  std::size_t drawCalls = 0;
  for (const char* prefix : {"hexSwapMerge", "hexSwapClear2048", "hexTapMerge", "hexConnectMerge2048"}) {
    app.play(prefix);
    Player player(app, 1);
    for (int move = 0; move < 60 && !app.isOver(); ++move) {
      // One move starts the loop, which then steps frame by frame until the board takes a pick
      // again or the game ends. Frames in which the board merely waits for the player are
      // therefore not timed.
      for (player.move(); !app.canPick() && !app.isOver();) {
        times.push_back(millisecondsOf([&] {
          app.stage().advance(TestApp::frameTime);
          app.stage().paintFrame(viewport);
        }));
        drawCalls = std::max(drawCalls, app.stage().frame().batches.size());
      }
    }
  }
  // Times become shares of a frame: a median of 0.5 ms is printed as 3.00 %.
  std::printf(
      "A full board in mid-move (%zu frames): at most %zu draw calls; own work %.2f %% of a frame (99th "
      "percentile %.2f %%)\n",
      times.size(), drawCalls, 100 * percentile(times, 0.5) / frameMilliseconds,
      100 * percentile(times, 0.99) / frameMilliseconds);
}

// Changes screens a thousand times in one run, so that memory or textures kept by screens that are
// gone show as growth between the two reports.
void measureGrowth(TestApp& app) {
  const auto window = offscreenWindow(540, 960);
  for (std::size_t change = 1; change <= 1000; ++change) {
    if (change % 2 == 1) {
      // Odd changes walk through the games in turn: 1, 3 and 5 give index 0, 1 and 2, and the
      // remainder wraps at the end of the list.
      Main::changeScreen(allGames()[change / 2 % allGames().size()].screenId());
      app.tapOn("play");
      app.tapOn("info");
    } else {
      Main::changeScreen(change % 20 == 0 ? Main::MAINSCREEN_SCREEN : Main::OPTIONS_SCREEN);
    }
    app.wait(0.5);
    window->present(app.stage());
    // Both reports fall on multiples of 20, so both are taken on the main screen and can be
    // compared with each other.
    if (change != 100 && change != 1000) continue;
    // Large blocks that the allocator maps on their own are missing from `uordblks`; `hblkhd` adds
    // them.
    const struct mallinfo2 heap = mallinfo2();
    std::printf("After %zu changes of screen: %.2f MiB of heap in use, %zu textures\n", change,
                static_cast<double>(heap.uordblks + heap.hblkhd) / 0x1p20, window->renderer().textureCount());
  }
}

/// Damaged stores made to slow the rescue down, each opened as the app opens the file it could be: the
/// store, which rescues best scores, or the leaderboards, which rescue lists.
void measureDamagedStores() {
  constexpr std::size_t size = 1 << 20;
  constexpr platform::Rescue store{.numbersEndingIn = Tessaloo::bestScoreSuffix};
  constexpr platform::Rescue leaderboards{.numberLists = true};
  struct Pattern {
    const char* name;
    std::string piece;
    platform::Rescue rescue;
  };
  // The first two patterns repeat the same piece. They differ through the name alone, whose ending
  // adds a closing brace below.
  const std::vector<Pattern> patterns{
      {"keys alone", R"("aTopScore" )", store},         {"keys before one brace", R"("aTopScore" )", store},
      {"keys and colons", R"("aTopScore":)", store},    {"keys and numbers", R"({"aTopScore":1,)", store},
      {"brackets alone", "[ ", leaderboards},           {"keys and brackets", R"("a":[)", leaderboards},
      {"keys and lists", R"("a":[1,2,)", leaderboards},
  };
  // The process id keeps runs at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tessaloo-bench-" + std::to_string(::getpid()));
  double slowest = 0;
  const char* slowestName = "";
  for (const auto& [name, piece, rescue] : patterns) {
    // A fresh folder for each pattern keeps whatever an earlier opening left there from affecting
    // the next.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string text;
    while (text.size() + piece.size() < size) text += piece;
    // Goes by the name in the table, so renaming that pattern changes its input.
    if (std::string_view(name).ends_with("brace")) text += '}';
    tools::writeFile(folder / "store.json", text);
    const double time = millisecondsOf([&] {
      platform::AtomicFile file(folder / "store.json");
      const platform::JsonStore opened(file, rescue);
    });
    if (time > slowest) std::tie(slowest, slowestName) = std::tuple(time, name);
  }
  std::filesystem::remove_all(folder);
  std::printf("Opening a damaged store of 1 MiB made to slow the rescue: slowest %.1f ms (%s)\n", slowest,
              slowestName);
}

// The separate programs are measured before the app is launched inside this process, so it does
// not compete with them. The last three steps share one app, and the screen builds must come first
// among them: the other two open game screens as well, which would spoil the first visits.
void measure(const tools::Arguments& /*arguments*/) {
  measureDamagedStores();
  measureStart();
  measureMemoryAndRest();
  TestApp app;
  app.launch();
  measureScreenBuilds(app);
  measureCascades(app);
  measureGrowth(app);
}

}  // namespace

int main(int argc, char** argv) { return tools::runTool(argc, argv, measure); }
