/*
 * Long play in every game looks for crashes, dead ends and lost progress rather than for single
 * rules. A player takes each game to its end, and a seeded monkey runs through it. Two more tests
 * damage the text of the store and relaunch from it, after which a game has to be playable and the
 * best scores that are still legible have to be kept.
 */
#include "tests/support/AppTest.h"
#include "tests/support/Monkey.h"
#include "uiObjects/OverScoreHeader.h"

namespace {

class Soak : public EveryGame {};

TEST_P(Soak, APlayerGetsFromPlayToTheEndOverlay) {
  play(game().prefix);
  const int moves = Player(*this, 7).playOn(6000);
  ASSERT_TRUE(isOver()) << "after " << moves << " moves";
  EXPECT_GE(moves, 9);
  const std::string best = std::to_string(std::lround(storedNumber("TopScore")));
  EXPECT_TRUE(showsText("Score\n" + best));
  EXPECT_TRUE(showsText("Best score\n" + best));
}

TEST_P(Soak, AMonkeyBreaksNothing) {
  for (const std::uint64_t seed : {1, 2}) {
    std::cout << "seed " << seed << '\n' << std::flush;  // A crash leaves no other trace of it.
    Monkey monkey(game(), seed);
    monkey.run(1500);
    EXPECT_GT(monkey.tally().atRest, 0);
  }
}

TEST_P(Soak, NoStoredValueBreaksTheGameOrCostsTheBestScore) {
  play(game().prefix);
  Player(*this, 1).playOn(2);
  tapOn("save");
  setStored(game().prefix + "TopScore", 1e13);
  setStored("_starsCount", 1e300);  // so that no game ends before it is saved again
  const std::string sound = document.text.value();

  // Each of the game's values in turn, and the first element of each list, gives way to something odd.
  const std::vector<std::string> oddities{"\"x\"", "null",       "true",        "[1]",   "{}",
                                          "-7",    "2147483647", "-2147483648", "1e300", "0.5"};
  for (auto at = sound.find('"' + game().prefix); at != std::string::npos;
       at = sound.find('"' + game().prefix, at + 1)) {
    const auto value = sound.find(':', at) + 1;
    // `value` is two past the closing quote of the key: in "ab":1 it is 5 and `at` is 0, so the
    // length is 5 - 0 - 3 = 2.
    const std::string key = sound.substr(at + 1, value - at - 3);
    if (key.ends_with("TopScore")) continue;
    std::vector<std::pair<std::size_t, std::size_t>> places{{value, sound.find_first_of(",}", value)}};
    // A list is damaged as a whole, up to its ], and in its first element alone. In an empty list
    // the second place has no length, and the oddity is inserted.
    if (sound[value] == '[')
      places = {{value, sound.find(']', value) + 1}, {value + 1, sound.find_first_of(",]", value)}};

    for (const auto& [start, end] : places) {
      for (const std::string& oddity : oddities) {
        SCOPED_TRACE(testing::Message() << key << " with " << oddity);
        // Starts from the undamaged text each time, so that the oddities don't pile up.
        document.text = std::string(sound).replace(start, end - start, oddity);
        launch();
        open(game().prefix);
        tapOn(button("restart").enabled ? "restart" : "play");
        Player(*this, 1).playOn(2);
        stage().paintFrame(stage().box());
        tapOn("save");
        open(game().prefix);
        EXPECT_TRUE(button("restart").enabled);
        EXPECT_GE(storedNumber("TopScore"), 1e13);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Games, Soak, testing::ValuesIn(allGames()), EveryGame::nameOf);

using DamagedStore = AppTest;

TEST_F(DamagedStore, CutShortKeepsEveryBestScoreBeforeTheCut) {
  for (const GameFacts& game : allGames()) {
    open(game.prefix);
    setStored(game.prefix + "TopScore", 12345.0);
  }
  const std::string whole = document.text.value();
  for (std::size_t length = 0; length < whole.size() - 2; length += 53) {
    document.text = whole.substr(0, length);
    launch();
    const platform::JsonStore store = stored();
    for (const GameFacts& game : allGames()) {
      // The comma proves that the number is whole: a cut after 123 would leave a readable but
      // wrong score, so nothing may be read there.
      const bool isLegible =
          whole.substr(0, length).find('"' + game.prefix + "TopScore\":12345,") != std::string::npos;
      EXPECT_EQ(store.number(game.prefix + "TopScore"), isLegible ? std::optional(12345.0) : std::nullopt)
          << length;
    }
    play("hexColumnsPlus");
    EXPECT_TRUE(canPick());
  }
}

}  // namespace
