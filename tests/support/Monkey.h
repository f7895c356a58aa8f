#pragma once

#include "tests/support/Player.h"

/// Works one game at random, with several fingers, every button, both keys, deactivation and uneven
/// frames, and checks after each event what must always hold.
class Monkey {
 public:
  /// The same seed gives the same run.
  Monkey(const GameFacts& game, std::uint64_t seed);

  /// Throws `std::runtime_error`, naming the game, the seed and the event, at the first thing wrong.
  void run(int events);

  /// How often the run met a board at rest, a saved game and an end overlay.
  struct Tally {
    long atRest = 0;
    long resumes = 0;
    long endings = 0;
  };

  const Tally& tally() const { return _tally; }

 private:
  int below(int count) { return static_cast<int>(_random.next() * count); }
  bool isInGame() const { return Main::_currentScreen == _game.screenId(); }

  void launch();
  void act();
  void useAFinger();
  void pressAButton();
  void liftAllFingers();
  void comeBack();
  void resumeARiskyGame();
  void saveLeaveAndResume();

  void checkInvariants();
  void checkViews();

  /// With hands off and every box closed, the game must take input or end.
  void checkItComesBack();

  const GameFacts& _game;
  std::uint64_t _seed;
  engine::SeededRandom _random;
  TestApp _app;
  Player _player;
  std::map<engine::FingerId, Point> _fingers;
  Tally _tally;
};
