/*
 * Builds the program's parts as locals of one function, from the data folder up to the event loop,
 * and turns a standard exception from any of them into a report and a failing exit code.
 */
#include <cstdlib>
#include <exception>
#include <random>

#include "Tessaloo.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/EventLoop.h"
#include "platform/JsonStore.h"
#include "platform/LocalGameServices.h"
#include "platform/PangoTypesetter.h"
#include "platform/Report.h"
#include "platform/SdlAudio.h"
#include "platform/StandardStreams.h"
#include "platform/SystemBrowser.h"

namespace {

void run() {
  using namespace platform;

  const ScreenSetting setting = ScreenSetting::fromEnvironment();
  // Holds the folder until this function returns or throws, so a second copy stops here, before it
  // has a store to write to.
  const DataFolder folder(DataFolder::userPath(Tessaloo::title));
  // The stores come before the window, so that a start that stops on them opens none.
  AtomicFile storeFile(folder.file(std::string(Tessaloo::storeName) + ".json"));
  JsonStore store(storeFile, {.numbersEndingIn = Tessaloo::bestScoreSuffix});
  AtomicFile scoresFile(folder.file("Leaderboards.json"));
  JsonStore scores(scoresFile, {.numberLists = true});

  PangoTypesetter typesetter;
  AtomicFile shaderCache(folder.file("Shaders.cache"));
  Window window(Tessaloo::title, setting, &shaderCache);
  window.setIcon(Tessaloo::LaunchImage());

  engine::Stage stage(window.screen().width, window.screen().height, typesetter);
  engine::SeededRandom random(std::random_device{}());
  SdlAudio audio;
  SystemBrowser browser;
  LocalGameServices gameServices(stage, scores);

  const Tessaloo app({stage, store, random, audio, browser, gameServices, 1.0 * window.screen().density});
  EventLoop(window, stage).run();
}

}  // namespace

int main() {
  // Comes before anything is opened, since a file opened while descriptor 2 is closed could be
  // given that number, and reports would then go into it.
  platform::openClosedStandardStreams();
  try {
    run();
    return EXIT_SUCCESS;
  } catch (const std::exception& problem) {
    platform::reportStop(Tessaloo::title, problem.what());
    return EXIT_FAILURE;
  }
}
