// monkey <events for each game> [first seed]
//
// A longer run of the monkey than the tests make.

#include "tests/support/Monkey.h"

#include <iostream>

#include "tools/Tool.h"

namespace {

// A game is played in whole runs of this size, so the count asked for is rounded up: 12000 events
// become three runs and 15000 events.
constexpr int eventsPerSeed = 5000;

void soak(const tools::Arguments& arguments) {
  if (arguments.empty()) throw std::runtime_error("usage: monkey <events for each game> [first seed]");
  const long eventsPerGame = std::stol(arguments[0]);
  const std::uint64_t firstSeed = arguments.size() > 1 ? std::stoull(arguments[1]) : 1;
  long events = 0;
  Monkey::Tally sum;
  for (const GameFacts& game : allGames()) {
    // Each game starts again from the first seed and takes the next one for each run, so the seed
    // in a failure message can be given as the second argument to meet it in that game's first
    // run.
    std::uint64_t seed = firstSeed;
    for (long done = 0; done < eventsPerGame; done += eventsPerSeed, events += eventsPerSeed) {
      Monkey monkey(game, seed++);
      monkey.run(eventsPerSeed);
      sum = {sum.atRest + monkey.tally().atRest, sum.resumes + monkey.tally().resumes,
             sum.endings + monkey.tally().endings};
    }
  }
  std::cout << events << " events, " << sum.atRest << " boards checked at rest, " << sum.resumes
            << " saves resumed, " << sum.endings << " end overlays: nothing wrong\n";
}

}  // namespace

int main(int argc, char** argv) { return tools::runTool(argc, argv, soak); }
