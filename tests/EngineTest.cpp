/*
 * Checks the engine through a Stage that moves only when a test tells it to: the test adds
 * objects, sends touches and calls advance() or paintFrame() itself. Callbacks append to the
 * shared log, whose text then shows both what ran and in which order; other tests read positions,
 * ink bounds or the frame directly. The fixture gives each test a new stage, clock and log.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Quad.h"
#include "engine/toolkit/PagedList.h"
#include "engine/toolkit/ScreenNavigator.h"
#include "engine/toolkit/ScrollContainer.h"
#include "tests/support/TestApp.h"

namespace engine {
namespace {

using enum TouchPhase;

class Engine : public testing::Test {
 protected:
  // Runs frames of 1/60 s and not one long step, in which everything due would run in a single
  // frame. 0.2 s makes 12 frames; a part of a frame counts as a whole one.
  void wait(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) stage.advance(1.0 / 60);
  }

  /// Moves a finger in ten steps of `stepTime` each, and leaves it down.
  void drag(Point from, Point to, double stepTime) {
    stage.touch(0, began, from);
    for (int step = 1; step <= 10; ++step) {
      stage.advance(stepTime);
      stage.touch(0, moved, from + (to - from) * (step / 10.0));
    }
  }

  void tap(Point point) {
    stage.touch(0, began, point);
    stage.touch(0, ended, point);
  }

  Stage stage{1000, 1000, sharedTypesetter()};
  // Refers to the clock of stage, so it must stay declared below it: members are initialised in
  // order of declaration.
  Clock& clock = stage.clock();
  Texture texture{TextureKind::picture, 100, 100, {}};
  std::string log;
};

// advance(1) makes the jobs at 0.3, 0.2 and 0.1 s due at once, and they run as scheduled: a, b, c.
// The tween has set its final alpha before c looks at it. The call made inside a has no delay, yet
// waits for the next frame, which even advance(0) provides.
TEST_F(Engine, WhatFallsDueInOneFrameRunsInTheOrderOfScheduling) {
  auto& quad = stage.add<Quad>(Rect{}, white);
  clock.delayCall(stage, 0.3, [&] {
    log += "a";
    clock.delayCall(stage, 0, [&] { log += "d"; });
  });
  clock.tween(quad, {.time = 0.2, .alpha = 0, .onComplete = [&] { log += "b"; }});
  clock.delayCall(stage, 0.1, [&] { log += quad.alpha == 0 ? "c" : "?"; });
  stage.advance(1);
  EXPECT_EQ(log, "abc");
  stage.advance(0);
  EXPECT_EQ(log, "abcd");
}

// The first call destroys the quad in the frame in which its tween would end, so onComplete must
// not run. At 0.2 s purge() drops the call due in that same frame, but not the one added after it,
// which still has its full 2 s ahead.
TEST_F(Engine, JobsEndWithTheirOwnerOrAPurgeEvenInsideACallback) {
  auto doomed = std::make_unique<Quad>(Rect{}, white);
  clock.delayCall(stage, 0.1, [&] { doomed.reset(); });
  clock.tween(*doomed, {.time = 0.1, .alpha = 0, .onComplete = [&] { log += "destroyed"; }});
  clock.delayCall(stage, 0.2, [&] {
    clock.purge();
    clock.delayCall(stage, 2, [&] { log += "after"; });
  });
  clock.delayCall(stage, 0.2, [&] { log += "purged"; });
  wait(0.2);
  EXPECT_EQ(stage.timeToNextFrame(), 2);
  wait(2);
  EXPECT_EQ(log, "after");
  EXPECT_EQ(stage.timeToNextFrame(), std::nullopt);
}

// The 100 s pass while the stage is inactive and count for nothing: the call needs 0.9 + 0.1 s of
// active time.
TEST_F(Engine, DeactivationCancelsFingersAndKeepsTimeFromTheClock) {
  stage.add<Button>(TextureRegion::whole(texture)).onTriggered = [&] { log += "tap"; };
  clock.delayCall(stage, 1, [&] { log += "call"; });
  stage.touch(0, began, {5, 5});
  stage.setActive(false);
  stage.advance(100);
  stage.setActive(true);
  stage.touch(0, ended, {5, 5});
  stage.advance(0.9);
  EXPECT_EQ(log, "");
  stage.advance(0.1);
  EXPECT_EQ(log, "call");
}

TEST_F(Engine, TouchesBubbleThroughTurnedParentsAndThenReachTheListener) {
  auto& parent = stage.add<Sprite>();
  parent.position = {0, 1000};
  parent.rotation = -90;
  parent.add<Quad>(Rect{70, 90, 20, 20}, white).onTouchBegan([&] { log += "child "; });
  parent.onTouchBegan([&] { log += "parent "; });
  stage.listenToTouches(parent, [&](const Touch& touch) { log += std::to_string(touch.id); });
  // Relative to the parent this is (100, -80); undoing the turn of -90 degrees gives (80, 100),
  // the centre of the child's quad.
  stage.touch(1, began, {100, 920});
  stage.touch(2, began, {500, 500});
  stage.touch(1, ended, {0, 0});
  EXPECT_EQ(log, "child parent 121");
}

TEST_F(Engine, AButtonTriggersOnlyForATouchThatBeginsAndEndsOnIt) {
  auto& button = stage.add<Button>(TextureRegion::whole(texture));
  int taps = 0;
  button.onTriggered = [&] { ++taps; };
  tap({50, 50});
  for (const auto& [from, to] : {std::pair<Point, Point>{{50, 50}, {150, 50}}, {{150, 50}, {50, 50}}}) {
    stage.touch(0, began, from);
    stage.touch(0, ended, to);
  }
  button.enabled = false;
  tap({50, 50});
  button.enabled = true;
  stage.touch(0, began, {50, 50});
  // The new quad covers the button while the finger is down. It takes the touch although its alpha
  // is 0, so the touch no longer ends on the button.
  stage.add<Quad>(stage.box(), black).alpha = 0;
  stage.touch(0, ended, {50, 50});
  EXPECT_EQ(taps, 1);
}

TEST_F(Engine, AHandlerMayReplaceTheScreenItRunsIn) {
  // A local class cannot use the test's automatic variables. A static string also outlives the
  // stage, whose destruction still runs a Probe destructor.
  static std::string events;
  struct Probe : Screen {
    ~Probe() override { events += "destroy "; }
    void dispose() override { events += "dispose "; }
    void initialize() override {
      events += "build ";
      add<Quad>(Rect{0, 0, 10, 10}, white).onTouchBegan([this] {
        // Replaces the screen that owns the running handler. The old screen must live until the
        // handler returns, hence "handled" before "destroy".
        static_cast<ScreenNavigator*>(parent())->showScreen("second");
        events += "handled ";
      });
    }
  };
  auto& navigator = stage.add<ScreenNavigator>(clock);
  for (const char* id : {"first", "second"}) {
    navigator.addScreen(id, []() -> std::unique_ptr<Screen> { return std::make_unique<Probe>(); });
  }
  navigator.showScreen("first");
  events.clear();
  tap({5, 5});
  navigator.showScreen("second");
  EXPECT_EQ(events, "dispose build handled destroy ");
}

TEST_F(Engine, ScrollingFollowsTheFingerGlidesOnAndSpringsBackFromTheEnds) {
  auto& list = stage.add<ScrollContainer>(clock, Rect{0, 0, 1000, 500});
  list.setContentHeight(3000);
  drag({10, 100}, {10, 300}, 0.02);
  EXPECT_NEAR(list.scrollPosition(), -50, 0.01);
  stage.touch(0, ended, {10, 300});
  wait(2);
  EXPECT_EQ(list.scrollPosition(), 0);

  drag({10, 400}, {10, 100}, 0.02);
  EXPECT_NEAR(list.scrollPosition(), 300, 0.01);
  stage.touch(0, ended, {10, 100});
  wait(2);
  EXPECT_GT(list.scrollPosition(), 400);
  stage.wheel({10, 10}, 99);
  wait(2);
  EXPECT_EQ(list.scrollPosition(), 2500);
}

TEST_F(Engine, PagesSnapAndADragIsNoTap) {
  const std::vector<PagedList::Item> items(5, {"", TextureRegion::whole(texture)});
  auto& list = stage.add<PagedList>(clock, stage.textCache(), stage.box(),
                                    PagedList::Grid{.columns = 2, .rows = 2, .iconWidth = 500}, items);
  list.onItemTriggered = [&](int index) { log += std::to_string(index); };
  // Both drags cover 200, far less than half a page of 1000. The slow one, 5 s long, falls back to
  // the first page; the quick one of 0.2 s turns the page. The second finger's tap during the drag
  // must trigger nothing.
  for (const auto& [stepTime, rest] : {std::pair{0.5, 0}, {0.02, 1000}}) {
    drag({400, 100}, {200, 100}, stepTime);
    stage.touch(1, began, {100, 700});
    stage.touch(1, ended, {100, 700});
    stage.touch(0, ended, {200, 100});
    wait(2);
    EXPECT_EQ(list.scrollPosition(), rest);
  }
  tap({-250, 250});  // The page before lies there, but beside the stage.
  tap({750, 750});
  tap({250, 250});  // The lone item of the last page keeps the first cell.
  EXPECT_EQ(log, "4");
}

TEST_F(Engine, OnlyAChangeMakesANewFrameAndTextsShareOneBatch) {
  for (int i = 0; i < 50; ++i) {
    stage.add<Quad>(Rect{20.0 * i, 0, 20, 20}, black);
    stage.add<Label>(stage.textCache(), Rect{20.0 * i, 0, 20, 20}, TextStyle{.size = 10}, std::to_string(i));
  }
  EXPECT_TRUE(stage.paintFrame(stage.box()));
  EXPECT_FALSE(stage.paintFrame(stage.box()));
  EXPECT_EQ(stage.frame().batches.size(), 1);
  stage.children().front()->color = white;
  EXPECT_TRUE(stage.paintFrame(stage.box()));
}

TEST_F(Engine, TheGlyphTextureStaysBoundedAndAFrameSurvivesItsRestart) {
  auto& label = stage.add<Label>(stage.textCache(), stage.box(), TextStyle{.wordWrap = true}, "AB CD EF GH");
  for (int size = 200; size < 260; ++size) {
    label.setStyle({.size = 1.0 * size, .wordWrap = true});
    stage.paintFrame(stage.box());
    ASSERT_FALSE(stage.paintFrame(stage.box())) << "the frame held glyphs from before a restart";
  }
  EXPECT_GT(stage.textCache().generation(), 3);
  EXPECT_EQ(stage.textCache().glyph({}, 10, 0).region.texture->width(), 2048);
}

TEST_F(Engine, ANegativeLeadingNeverOverprintsLines) {
  const auto inkHeight = [&](const char* text) {
    return Label(stage.textCache(), {0, 0, 900, 0}, {.size = 100, .leading = -100}, text).inkBounds().height;
  };
  EXPECT_NEAR(inkHeight("Ág\nÁg"), 2 * inkHeight("Ág") + 5, 0.01);
}

TEST_F(Engine, AKoreanWordTooLongForItsBoxIsSetSmallerOnOneLine) {
  // Seven syllables of an em each, whose ink is more than six ems wide, in a box four ems wide.
  const Label word(stage.textCache(), {0, 0, 400, 0},
                   {.font = {.language = "ko"}, .size = 100, .wordWrap = true}, "가나다라마바사");
  // Ink more than six ems wide fits into 400 only if the em is below 400 / 6, about 66.7. A height
  // under 1.5 ems leaves no room for a second line.
  EXPECT_LT(word.drawnSize(), 400.0 / 6);
  EXPECT_LE(word.inkBounds().width, 400);
  EXPECT_LT(word.inkBounds().height, 1.5 * word.drawnSize());
}

}  // namespace
}  // namespace engine
