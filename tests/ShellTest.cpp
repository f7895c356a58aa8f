/*
 * Plays the whole app from outside: tests store settings, launch, then tap, drag or press keys,
 * and check what is on the stage, in the store and in the browser's list of opened pages. Settings
 * take effect at a launch, so a test that writes to the store launches again before it looks. The
 * metrics, palette and settings are read from static members of Main, which a new launch sets
 * afresh. Expected positions are pixels on the stage of the device launched.
 */
#include "engine/toolkit/PageIndicator.h"
#include "engine/toolkit/ScrollContainer.h"
#include "screens/MainScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/OtherGames.h"
#include "tests/support/AppTest.h"
#include "uiObjects/GameTitleLabel.h"
#include "uiObjects/PopUp.h"
#include "uiObjects/RateBox.h"
#include "uiObjects/TileButton.h"

namespace {

using engine::Key;
using engine::PagedList;

class Shell : public AppTest {
 protected:
  // Each test begins with the app running, and those that need another device or store launch a
  // second time.
  Shell() { launch(); }

  void setLanguage(int language) {
    // Numbers are stored as doubles, hence the factor. The launch must follow, since the language
    // is read there.
    setStored("language", 1.0 * language);
    launch();
  }

  /// The coloured box on which a leaderboard's rows stand.
  engine::DisplayObject& leaderboardBox() {
    for (auto* each : shown<engine::DisplayObject>(&the<platform::LeaderboardSheet>())) {
      // The sheet offers no name for its box, so the first shown object in the tile button colour
      // is taken. Another object of that colour drawn earlier in the sheet would be picked
      // instead.
      if (each->color == Main::_tileButtonColor) return *each;
    }
    throw std::runtime_error("the leaderboard has no box");
  }

  /// Whether all of `object` lies on the leaderboard's box.
  bool isWithinBox(const engine::DisplayObject& object) {
    const engine::DisplayObject& box = leaderboardBox();
    // Going through stage coordinates lets the two objects have different parents, scales or
    // rotations.
    const auto corner = [&](double x, double y) { return box.globalToLocal(object.localToGlobal({x, y})); };
    // The box is a rectangle and so convex: if the four corners lie in it, everything between them
    // does too.
    return std::ranges::all_of(std::array{corner(0, 0), corner(object.width, 0), corner(0, object.height),
                                          corner(object.width, object.height)},
                               [&](Point point) { return box.box().contains(point); });
  }
};

TEST_F(Shell, MetricsFollowTheStageInEitherOrientation) {
  const std::vector<std::pair<Device, std::vector<int>>> cases{
      {{1080, 1920, 420}, {16, 18, 12, 23, 136, 14, 1292, 122, 150, 59, 42, 52, 45, 39, 49, 87, 70, 32}},
      {{480, 800, 240}, {8, 8, 5, 10, 64, 12, 608, 56, 75, 25, 18, 22, 19, 17, 21, 37, 30, 14}},
      {{1440, 2960, 560}, {24, 26, 15, 30, 184, 16, 1748, 164, 360, 85, 60, 75, 65, 55, 70, 125, 100, 45}}};
  for (const auto& [device, expected] : cases) {
    // Width and height are swapped while the expected list stays the same, so the metrics must
    // depend on the short and long side, not on which one is the width. For example, 1920 / 136
    // gives 14 whole tiles along the long side both ways.
    for (const Device turned : {device, Device{device.height, device.width, device.density}}) {
      launch(turned);
      EXPECT_EQ(
          (std::vector{static_cast<int>(Main::_tileCornerRadius), Main::_lineWidth, Main::_tile12thSize,
                       Main::_tile6thSize, Main::_tileSize, Main::_totalTilesPerStageHeight,
                       Main::_popUpHeight, Main::_pauseBtnWidth, Main::_smartAdHeightP_BKP,
                       Main::_screenTitleFontSize, Main::_scoreFontSizeSmall, Main::_scoreFontSizeNormal,
                       Main::_tileFontSizeColumns, Main::_tileFontSizeColumns2048, Main::_popUpFontSizeNormal,
                       Main::_fontSizeGameTitle, Main::_fontSizeBonus, Main::_mergePlusSmallFontSize}),
          expected);
    }
  }
  // These cases stand on either side of a step. At density 320 one more pixel of height, 801 to
  // 802, lifts the reserve from 64 to 100; at height 800 a density of 161 instead of 160 lowers it
  // from 90 to 75.
  for (const auto& [device, reserve] : {std::pair<Device, int>{{480, 801, 320}, 64},
                                        {{480, 802, 320}, 100},
                                        {{480, 800, 160}, 90},
                                        {{480, 800, 161}, 75}}) {
    launch(device);
    EXPECT_EQ(Main::_smartAdHeightP_BKP, reserve);
  }
}

TEST_F(Shell, ThePaletteIsTheSameOnEveryRunAndItsGrowthEnds) {
  EXPECT_EQ(Main::_tileColorsArrayLength, 219);
  // Entries run from 0 to 218, so 219 is one past the end and reads as black until pushNewColor
  // adds it.
  EXPECT_EQ(Main::tileColor(219), engine::black);
  Main::pushNewColor();
  for (const auto& [entry, colour] :
       {std::pair{19, 0x448206}, {20, 0x870429}, {21, 0xE00685}, {218, 0xAD0826}, {219, 0x1E0368}}) {
    EXPECT_EQ(Main::tileColor(entry), colour);
  }
  for (const auto& [max, length] : {std::pair{216, 219}, {217, 225}}) {
    // Launching brings the palette back to 219 entries, so neither case builds on colours added
    // before it. A highest tile of 216 still fits; 217 makes the palette grow to 225.
    launch();
    resume("hexShootMerge", {.range = {{max - 7, max}}});
    EXPECT_EQ(Main::_tileColorsArrayLength, length);
  }
  // A range this large would ask for billions of colours. The resume has to return all the same,
  // and after it pushNewColor reports that nothing more can be added.
  resume("hexShootMerge", {.range = {{0, 2'000'000'000}}});
  EXPECT_FALSE(Main::pushNewColor());
}

TEST_F(Shell, TheLaunchImageIsSmallOnASmallStage) {
  for (const auto& [height, side] : {std::pair{1919, 256}, {1920, 512}}) {
    // The app is built directly on a stage of its own and no time is advanced, so the first child
    // is still the launch image.
    engine::Stage bare(1080, height, sharedTypesetter());
    platform::JsonStore store = stored();
    platform::LocalGameServices services(bare, store);
    const Tessaloo app({bare, store, random, audio, browser, services, 420});
    EXPECT_EQ(bare.children().at(0)->width, side);
    EXPECT_EQ(centreOf(*bare.children().at(0)), bare.box().center());
  }
}

TEST_F(Shell, SettingsThatAreAbsentReadAsZeroAndUnsoundOnesAsTheirDefault) {
  // Replaces the whole stored document, so nothing carries over from the case before.
  const auto settingsOf = [&](const char* text) {
    document.text = text;
    launch();
    return std::vector<int>{Main::_lang, Main::_isLeftHand, Main::_soundLevel, Main::_autoSave,
                            Main::_gamepad};
  };
  // Without "_starsCount" the store counts as new, and sound and gamepad come out as 1.
  EXPECT_EQ(settingsOf("{}"), (std::vector{0, 0, 1, 0, 1}));
  EXPECT_EQ(stored().number("_languageIsSelected"), 0);
  // With "_starsCount" present, an absent setting reads as 0 instead of its default. The fraction
  // of 7.9 is cut off, giving language 7.
  EXPECT_EQ(settingsOf(R"({"_starsCount": 5, "language": 7.9})"), (std::vector{7, 0, 0, 0, 0}));
  EXPECT_TRUE(Main::_isRTL);
  // Each value is present but unusable: 16 is past the last language, 3 and 2 are no flags, "x" is
  // no number and -1e300 is far out of range. Each falls back to its own default, so sound and
  // gamepad return to 1 and not 0.
  EXPECT_EQ(
      settingsOf(R"({"_starsCount": 5, "language": 16, "_isLeftHand": 3, "_soundLevel": "x", "_autoSave": 2,
                          "_gamepad": -1e300})"),
      (std::vector{0, 0, 1, 0, 1}));
}

TEST_F(Shell, AStoreWithoutStarsKeepsEverySettingAndGainsOnlyWhatIsAbsent) {
  // The settings differ from the defaults wherever that can show a loss: had the new store's
  // defaults been written over them, sound and gamepad would read 1.
  document.text = R"({"language": 7, "_isLeftHand": true, "_soundLevel": 0, "_autoSave": 1, "_gamepad": 0,
                      "TimePassed": 5000, "RatedGame": 1, "NotShowAgain": 1})";
  launch();
  EXPECT_EQ(
      (std::vector<int>{Main::_lang, Main::_isLeftHand, Main::_soundLevel, Main::_autoSave, Main::_gamepad}),
      (std::vector{7, 1, 0, 1, 0}));
  // The values are optionals, so an absent key would differ from a stored 0. That proves the last
  // two keys were really written.
  const platform::JsonStore store = stored();
  EXPECT_EQ((std::vector{store.number("TimePassed"), store.number("RatedGame"), store.number("NotShowAgain"),
                         store.number("_starsCount"), store.number("_languageIsSelected")}),
            (std::vector<std::optional<double>>{5000, 1, 1, 0, 0}));
}

TEST_F(Shell, TheMenuGridFitsTheStage) {
  // Language 1 leaves room for one row fewer than language 0 on the same stage, and turning the
  // small device swaps its columns and rows.
  const std::vector<std::tuple<Device, int, std::array<double, 3>>> cases{{{1080, 1920}, 0, {2, 3, 256}},
                                                                          {{1080, 1920}, 1, {2, 2, 256}},
                                                                          {{480, 800}, 0, {1, 2, 208}},
                                                                          {{800, 480}, 0, {2, 1, 224}}};
  for (const auto& [device, language, expected] : cases) {
    setStored("language", 1.0 * language);
    launch(device);
    const PagedList::Grid grid = IconPages::computeGrid();
    EXPECT_EQ((std::array{1.0 * grid.columns, 1.0 * grid.rows, grid.iconWidth}), expected);
  }
}

TEST_F(Shell, EveryGameOpensFromItsTabAndTheMenuKeepsItsPage) {
  for (const GameFacts& game : allGames()) {
    tapText(std::string(game.merges() ? "Merge" : "Clear") + (game.is2048() ? " 2048" : ""));
    const std::string_view title = TransLang::game(game.prefix).menuTitle[0];
    // Pages lie side by side, so a title whose centre is beyond the stage's right edge belongs to
    // the second page.
    const bool isOnSecondPage = centreOf(label(title)).x > stage().width;
    // A tap to the right of the indicator's centre turns the page forward; the wait lets the slide
    // finish before the title is tapped.
    if (isOnSecondPage) tap(centreOf(the<engine::PageIndicator>()) + Point{200, 0});
    wait(1);
    tapText(title);
    EXPECT_EQ(Main::_currentScreen, game.screenId());
    EXPECT_TRUE(stored().has(game.prefix + "TopScore"));
    tapOn("home");
    EXPECT_EQ(the<engine::PageIndicator>().selectedIndex, isOnSecondPage ? 1 : 0);
  }
}

TEST_F(Shell, EveryOptionSurvivesARestart) {
  tapOn("settings");
  EXPECT_EQ(the<engine::ScrollContainer>().position, (Point{115, 306}));
  EXPECT_EQ(the<engine::ScrollContainer>().height, 476);
  EXPECT_EQ(label("Left hand").parent()->position.x, 132);
  EXPECT_EQ(named("soundon").position.x, 778);
  tapOn("soundon");
  tapOn("_gamepad");
  tapOn("_autoSave");
  // From here the layout is mirrored, which moves the home button to the left edge.
  tapText("Left hand");
  EXPECT_EQ(named("home").position.x, 12);
  tapText(Main::_languages[Main::arabic]);
  EXPECT_TRUE(shows<MainScreen>());

  launch();
  // All five settings are now the opposite of, or different from, the 0, 0, 1, 0, 1 of a new
  // store, so a setting that was not saved would show.
  EXPECT_EQ(
      (std::vector<int>{Main::_lang, Main::_isLeftHand, Main::_soundLevel, Main::_autoSave, Main::_gamepad}),
      (std::vector{1, 1, 0, 1, 0}));
  stage().pressKey(Key::menu);
  EXPECT_EQ(named("soundoff").position.x, 166);
  play("hexSlideMerge");
  EXPECT_TRUE(audio.plays.empty());
}

TEST_F(Shell, ALanguageIsChosenByATapAndTheListKeepsItsPlace) {
  tapOn("settings");
  const Point french = centreOf(label(Main::_languages[2]));
  // A sideways drag, which does not scroll the list. Travel of up to 10 still counts as a tap. The
  // 11 goes first because it leaves the settings open, whereas a choice closes them.
  const auto slide = [&](double distance) {
    press(french);
    moveTo(french + Point{distance, 0});
    lift(french + Point{distance, 0});
  };
  slide(11);
  EXPECT_EQ(Main::_lang, 0);
  slide(10);
  EXPECT_EQ(Main::_lang, 2);

  tapOn("settings");
  // Scrolls far enough to bring the last languages into view. After leaving and coming back,
  // language 15 must be within reach without scrolling again.
  stage().wheel(french, 99);
  wait(2);
  stage().pressKey(Key::back);
  tapOn("settings");
  tapText(Main::_languages[15]);
  EXPECT_EQ(Main::_lang, 15);
}

TEST_F(Shell, AFingerThatComesBackOrStopsAGlideStillChoosesALanguage) {
  tapOn("settings");
  const Point french = centreOf(label(Main::_languages[2]));
  press(french);
  // 40 is well beyond the tolerance for a tap, but the finger ends only 6 from where it began, and
  // that decides.
  moveTo(french + Point{0, 40});
  moveTo(french + Point{0, 6});
  lift(french + Point{0, 6});
  EXPECT_EQ(Main::_lang, 2);

  tapOn("settings");
  press(french);
  // Time passes between the moves so that the list gets a speed from them and glides on after the
  // lift.
  for (const double travel : {-60, -120}) {
    stage().advance(frameTime);
    moveTo(french + Point{0, travel});
  }
  lift(french + Point{0, -120});
  // Two frames are too few for the glide to end, so the next tap lands on a moving list. The
  // label's place is read after the wait because it has shifted by then.
  wait(2 * frameTime);
  const Point chinese = centreOf(label(Main::_languages[6]));
  const auto& list = the<engine::ScrollContainer>();
  // Without this check, a label scrolled out of sight could make the tap miss the list and the
  // failure would look like a wrong choice.
  ASSERT_TRUE(list.box().contains(list.globalToLocal(chinese)));
  tap(chinese);
  EXPECT_EQ(Main::_lang, 6);
}

TEST_F(Shell, LinksOpenInTheBrowserAndLeaveTheScreenAlone) {
  tapOn("rate");
  tapOn("settings");
  tapText("More games");
  EXPECT_EQ(the<PagedList>().pageCount(), 2);
  tap(*the<PagedList>().children()[0]->hitTest({900, 300}));
  EXPECT_TRUE(shows<OtherGames>());
  open("hexDragClear");
  tapOn("instructions");
  tapOn("youtube");
  wait(1);
  EXPECT_TRUE(shows<PopUp>());
  // One address for each of the three links, in the order tapped; a tap that opened a page twice
  // would add an entry.
  EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://store.example.org/apps/org.example.tessaloo",
                                                      "https://store.example.org/apps/org.example.words",
                                                      "https://videos.example.org/tessaloo/drag-clear"}));
}

TEST_F(Shell, TheRatingPromptComesAfterHalfAnHourUntilItIsAnsweredForGood) {
  // The prompt is decided on returning to the main screen, hence the detour through the settings.
  // The 0.6 seconds give the box time to appear, and they count as time passed for the next call.
  const auto asksAfter = [&](double seconds) {
    stage().advance(seconds);
    tapOn("settings");
    stage().pressKey(Key::back);
    wait(0.6);
    return shows<RateBox>();
  };
  for (const std::string answer : {"Rate", "Don't ask again"}) {
    // An empty store for each answer, since the answer before it silenced the prompt for good.
    document.text.reset();
    launch();
    EXPECT_FALSE(asksAfter(1000));
    launch();
    // The 1000 seconds survive the restart, and 800 more make 1800, which is not yet past the
    // limit. The 0.6 seconds waited in this call then tip the next one over.
    EXPECT_FALSE(asksAfter(800)) << "exactly half an hour";
    ASSERT_TRUE(asksAfter(0));
    tapText("Not now");
    // A second tap before any wait must not count as another answer.
    tapText("Not now");
    wait(0.2);
    // "Not now" starts the count afresh: 1790 is too little, and 10 more with the short waits
    // passes 1800.
    EXPECT_FALSE(asksAfter(1790));
    ASSERT_TRUE(asksAfter(10));
    tapText(answer);
    wait(0.2);
    EXPECT_FALSE(asksAfter(9999));
    // One entry in both rounds: "Rate" opens the store page, and "Don't ask again" must not add
    // another.
    EXPECT_EQ(browser.opened,
              std::vector<std::string>{"https://store.example.org/apps/org.example.tessaloo"});
  }
}

TEST_F(Shell, OnlyArabicTurnsTheRatingButtonsAround) {
  // High enough that the prompt comes by itself soon after the launch in setLanguage.
  setStored("TimePassed", 2e6);
  for (const auto& [language, rateX] : {std::pair{Main::arabic, 612}, {Main::urdu, 23}}) {
    setLanguage(language);
    wait(0.6);
    EXPECT_EQ(label(Main::text(TransLang::_rateBox_rateTile)).parent()->position.x, rateX);
  }
}

TEST_F(Shell, LeavingAGameSavesItOnlyUnderAutomaticSaving) {
  const std::vector<std::function<void()>> exits{
      [&] { stage().pressKey(Key::back); }, [&] { stage().pressKey(Key::menu); }, [&] { tapOn("home"); }};
  for (const double autoSave : {0, 1}) {
    setStored("_autoSave", autoSave);
    launch();
    for (const auto& leave : exits) {
      resume("hexShootMerge", {.score = 50});
      tapCell({0, 0});
      leave();
      EXPECT_FALSE(shows<GameScreen>());
      // The resumed game holds one move and the tap makes a second. Only automatic saving writes
      // that second one, so 1 or 2 is stored.
      EXPECT_EQ(storedNumber("TotalMoves"), 1 + autoSave);
      // The best score is kept under either setting.
      EXPECT_EQ(storedNumber("TopScore"), 50);
    }
  }
}

TEST_F(Shell, ANewBestReachesItsLeaderboardWhichTakesAllInput) {
  // The repeated 70 is no new best and must not be posted again, which leaves two rows.
  for (const double score : {70, 70, 90}) resume("hexShootMerge", {.score = score});
  open("hexShootMerge");
  tapOn("highscore");
  std::vector<std::string> texts;
  for (const auto* each : shown<engine::Label>(&the<platform::LeaderboardSheet>()))
    texts.push_back(each->text());
  ASSERT_EQ(texts.size(), 7) << "the title, then rank, score and date twice";
  // Texts 3 and 6 are the dates, which depend on the day of the run and are left out.
  EXPECT_EQ((std::vector{texts[1], texts[2], texts[4], texts[5]}),
            (std::vector<std::string>{"1", "90", "2", "70"}));
  // The button lies under the sheet: the touch closes the sheet and must not also start a game.
  tapOn("play");
  EXPECT_FALSE(shows<platform::LeaderboardSheet>());
  EXPECT_FALSE(Main::_isPlaying);

  open("hexShootClear");
  tapOn("highscore");
  EXPECT_TRUE(showsText("—"));
  // Back closes just the sheet, so the game screen is still there.
  stage().pressKey(Key::back);
  EXPECT_FALSE(shows<platform::LeaderboardSheet>());
  EXPECT_TRUE(shows<GameScreen>());
}

TEST_F(Shell, TheLeaderboardShowsItsTenBestScoresWithinItsBox) {
  // Eleven rising scores, each a new best and one more than the sheet shows, so the 10 must drop
  // out.
  for (int score = 10; score <= 110; score += 10) resume("hexShootMerge", {.score = 1.0 * score});
  tapOn("home");  // A best is posted as its game is left.
  for (const Device device : {Device{}, Device{1920, 1080}, Device{480, 800, 240}}) {
    launch(device);
    open("hexShootMerge");
    tapOn("highscore");
    const auto labels = shown<engine::Label>(&the<platform::LeaderboardSheet>());
    std::vector<std::string> ranks;
    std::vector<std::string> scores;
    // Label 0 is the title, then come rank, score and date for each row, hence the step of 3.
    for (std::size_t row = 1; row + 1 < labels.size(); row += 3) {
      ranks.push_back(labels[row]->text());
      scores.push_back(labels[row + 1]->text());
    }
    EXPECT_EQ(ranks, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(scores,
              (std::vector<std::string>{"110", "100", "90", "80", "70", "60", "50", "40", "30", "20"}));
    EXPECT_TRUE(std::ranges::all_of(labels, [&](const engine::Label* each) { return isWithinBox(*each); }));
  }
}

TEST_F(Shell, TheLeaderboardNamesItsGameInThePlayersLanguageStandsWithTheAppAndClosesAtAnyTouch) {
  // The direction in which a text runs on the stage.
  const auto across = [](const engine::DisplayObject& object) {
    // Subtracting the two mapped points cancels the position and leaves the direction and scale.
    return object.localToGlobal({1, 0}) - object.localToGlobal({0, 0});
  };
  for (const auto& [language, device] : {std::pair{0, Device{}}, {Main::arabic, Device{1920, 1080, 420}}}) {
    setStored("language", 1.0 * language);
    launch(device);
    SCOPED_TRACE(TransLang::codes[language]);
    open("hexMergeTime2048");
    tapOn("highscore");
    const std::string title = Main::text(TransLang::game("hexMergeTime2048").title);
    const auto labels = shown<engine::Label>(&the<platform::LeaderboardSheet>());
    // Stops here if there are no labels, since front() on an empty vector is undefined.
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front()->text(), title);
    // Equal directions show that the sheet is turned the same way as the app beneath it.
    EXPECT_NEAR(across(*labels.front()).x, across(the<GameTitleLabel>()).x, 1e-9);
    EXPECT_NEAR(across(*labels.front()).y, across(the<GameTitleLabel>()).y, 1e-9);

    // The cross sits on the box's top corner, as on the app's other boxes; but a touch anywhere closes.
    const engine::DisplayObject& box = leaderboardBox();
    const Point cross = box.globalToLocal(centreOf(named("close")));
    EXPECT_NEAR(cross.y, 0, 1e-6);
    // Either top corner will do: x is 0 at the left one and the box's width at the right one.
    EXPECT_NEAR(std::min(std::abs(cross.x), std::abs(cross.x - box.width)), 0, 1e-6);
    // The dash stands in the empty list, well away from the cross.
    tapText("—");
    EXPECT_FALSE(shows<platform::LeaderboardSheet>());
  }
}

}  // namespace
