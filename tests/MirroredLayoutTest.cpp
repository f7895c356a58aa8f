#include "NGon.h"
#include "engine/Painter.h"
#include "engine/toolkit/ScrollContainer.h"
#include "screens/slide/TargetRow.h"
#include "tests/support/AppTest.h"
#include "tests/support/Player.h"
#include "uiObjects/BonusLabel.h"
#include "uiObjects/Explosion.h"
#include "uiObjects/InfoBox.h"
#include "uiObjects/Joystick.h"
#include "uiObjects/NumbersLabel.h"
#include "uiObjects/OverScoreHeader.h"
#include "uiObjects/PopUp.h"
#include "uiObjects/TextLabel.h"
#include "uiObjects/TileButton.h"

// What a left-handed player and a reader of a right-to-left language see turned around, screen by screen.
// Every test runs in each of the modes below and states where things stand relative to each other.

namespace {

using engine::HAlign;
using engine::Rect;

struct Mode {
  std::string name;
  bool isLeftHand = false;
  int language = 0;

  bool isRightToLeft() const { return Main::isRightToLeft(language); }
};

/// Names the mode in the message of a failure.
void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

enum class Side { left, right };

Side opposite(Side side) { return side == Side::left ? Side::right : Side::left; }

HAlign alignTo(Side side) { return side == Side::left ? HAlign::left : HAlign::right; }

double edgeOf(const Rect& box, Side side) { return side == Side::left ? box.x : box.right(); }

/// Whether `box` stands wholly on `side` of `other`.
bool standsOn(Side side, const Rect& box, const Rect& other) {
  constexpr double touching = 0.5;
  return side == Side::left ? box.right() <= other.x + touching : box.x >= other.right() - touching;
}

bool overlap(const Rect& a, const Rect& b) { return !a.intersection(b).isEmpty(); }

/// Whether each box stands further from the `side` edge than the one before it.
bool runsInwardFrom(Side side, const std::vector<Rect>& boxes) {
  for (std::size_t i = 1; i < boxes.size(); ++i) {
    const double step = boxes[i].center().x - boxes[i - 1].center().x;
    if (side == Side::left ? step <= 0 : step >= 0) return false;
  }
  return true;
}

/// Whether the boxes stand one step apart from each other.
bool isEvenlySpaced(const std::vector<Rect>& boxes) {
  for (std::size_t i = 2; i < boxes.size(); ++i) {
    const double step = boxes[i].x - boxes[i - 1].x;
    if (std::abs(step - (boxes[1].x - boxes[0].x)) > 0.5) return false;
  }
  return true;
}

/// The way a one-line text hugs its box, as a reader sees it.
HAlign alignmentOf(const engine::Label& label) {
  const Rect ink = label.inkBounds();
  const double sides = label.style().padding.sides;
  const double before = ink.x - sides;
  const double after = label.width - sides - ink.right();
  constexpr double evenly = 2;
  if (std::abs(before - after) <= evenly) return HAlign::center;
  return before < after ? HAlign::left : HAlign::right;
}

const std::array bothStages{Device{}, Device{1920, 1080}};

/// The games that `isChosen` picks, each on a portrait and on a landscape stage.
std::vector<std::pair<const GameFacts*, Device>> gamesOnBothStages(
    const std::function<bool(const GameFacts&)>& isChosen) {
  std::vector<std::pair<const GameFacts*, Device>> cases;
  for (const GameFacts& game : allGames()) {
    if (!isChosen(game)) continue;
    for (const Device device : bothStages) cases.emplace_back(&game, device);
  }
  return cases;
}

class Mirrored : public AppTest, public testing::WithParamInterface<Mode> {
 public:
  static std::string nameOf(const testing::TestParamInfo<Mode>& info) { return info.param.name; }

 protected:
  void SetUp() override { start(); }

  void start(Device device = {}) {
    setStored("_isLeftHand", mode().isLeftHand);
    setStored("language", 1.0 * mode().language);
    launch(device);
    _upright = nullptr;
  }

  /// From now on reads places in the portrait content that holds the home button, which a landscape
  /// stage shows turned, until the screen changes.
  void readUpright() { _upright = named("home").parent(); }

  double frameWidth() { return _upright ? Main::_containerWidth : stage().width; }

  /// A part of an object, as it stands on the stage or in the upright content.
  Rect placeOf(const engine::DisplayObject& object, const Rect& local) {
    const auto map = [&](Point point) {
      const Point global = object.localToGlobal(point);
      return _upright ? _upright->globalToLocal(global) : global;
    };
    const Point a = map({local.x, local.y});
    const Point b = map({local.right(), local.bottom()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }

  Rect boundsOf(const engine::DisplayObject& object) { return placeOf(object, object.box()); }

  /// Where the letters of a label are drawn.
  Rect inkOf(const engine::Label& label) { return placeOf(label, label.inkBounds()); }

  static const Mode& mode() { return GetParam(); }

  /// Where the home button and the buttons that follow it stand.
  static Side homeSide() { return mode().isLeftHand ? Side::left : Side::right; }

  /// Where a line of text begins.
  static Side readingStart() { return mode().isRightToLeft() ? Side::right : Side::left; }

  Rect boundsOf(std::string_view name) { return boundsOf(named(name)); }
  engine::Label& labelOf(const Translations& text) { return label(Main::text(text)); }

  /// Whether `box` stands inside the frame next to its `side` edge, nearer to it than its own width.
  bool isAtEdge(Side side, const Rect& box) {
    const double gap = side == Side::left ? box.x : frameWidth() - box.right();
    return gap >= 0 && gap < box.width;
  }

  Rect boardBounds() {
    Rect all = boundsOf(board().background(cells().points().front()));
    for (const GridPoint cell : cells().points()) {
      const Rect box = boundsOf(board().background(cell));
      const double right = std::max(all.right(), box.right());
      const double bottom = std::max(all.bottom(), box.bottom());
      all.x = std::min(all.x, box.x);
      all.y = std::min(all.y, box.y);
      all.width = right - all.x;
      all.height = bottom - all.y;
    }
    return all;
  }

  std::vector<Rect> boxesOf(const std::vector<std::string_view>& names) {
    std::vector<Rect> boxes;
    boxes.reserve(names.size());
    for (const std::string_view name : names) boxes.push_back(boundsOf(name));
    return boxes;
  }

 private:
  const engine::DisplayObject* _upright = nullptr;
};

// A menu button at the edge and the next one inward from it, on a stage in either orientation.
TEST_P(Mirrored, TheMenusKeepTheirButtonsOnTheHomeButtonsSide) {
  for (const Device device : bothStages) {
    start(device);
    SCOPED_TRACE(device.width);
    // The main menu: settings at the edge, then rate.
    EXPECT_TRUE(isAtEdge(homeSide(), boundsOf("settings")));
    EXPECT_TRUE(runsInwardFrom(homeSide(), boxesOf({"settings", "rate"})));

    tapOn("settings");
    tapText(Main::text(TransLang::_otherGames_title));
    // The other games: home at the edge, then settings, and the title clear of both.
    EXPECT_TRUE(isAtEdge(homeSide(), boundsOf("home")));
    EXPECT_TRUE(runsInwardFrom(homeSide(), boxesOf({"home", "settings"})));
    const Rect title = boundsOf(labelOf(TransLang::_otherGames_title));
    EXPECT_FALSE(overlap(title, boundsOf("home")));
    EXPECT_FALSE(overlap(title, boundsOf("settings")));
  }
}

TEST_P(Mirrored, TheOptionsMirrorTheirHeaderForTheHandAndTheirSwitchesForTheLanguage) {
  for (const Device device : bothStages) {
    SCOPED_TRACE(device.width);
    start(device);
    tapOn("settings");
    readUpright();
    EXPECT_TRUE(isAtEdge(homeSide(), boundsOf("home")));
    EXPECT_FALSE(overlap(boundsOf(labelOf(TransLang::_optionsScreen_title)), boundsOf("home")));

    const auto handButton = [&](const Translations& hand) -> TileButton& {
      return dynamic_cast<TileButton&>(*labelOf(hand).parent());
    };
    const auto isLit = [&](const Translations& hand) {
      return handButton(hand).children().at(0)->color == Main::_tileButtonColor;
    };
    EXPECT_EQ(isLit(TransLang::_options_leftHand_button), mode().isLeftHand);
    EXPECT_EQ(isLit(TransLang::_options_rightHand_button), !mode().isLeftHand);

    // Each title reads from the line's start, and its switch ends the line; both stand a quarter tile
    // inside the outer edges of the hand buttons above.
    const Rect left = boundsOf(handButton(TransLang::_options_leftHand_button));
    const Rect right = boundsOf(handButton(TransLang::_options_rightHand_button));
    EXPECT_TRUE(standsOn(Side::left, left, right)) << "the left hand's button stays on the left";
    const Rect hands{left.x, left.y, right.right() - left.x, left.height};
    const auto inset = [&](const Rect& box, Side side) {
      return std::abs(edgeOf(box, side) - edgeOf(hands, side));
    };
    for (const auto& [control, title] :
         {std::pair<const char*, const Translations*>{"soundon", &TransLang::_options_sound_message},
          {"_gamepad", &TransLang::_options_game_pad},
          {"_autoSave", &TransLang::_options_auto_save}}) {
      SCOPED_TRACE(control);
      const engine::Label& line = labelOf(*title);
      EXPECT_EQ(alignmentOf(line), alignTo(readingStart()));
      EXPECT_TRUE(standsOn(opposite(readingStart()), boundsOf(control), inkOf(line)));
      EXPECT_NEAR(inset(inkOf(line), readingStart()), Main::_tileQuartSize, 3);
      EXPECT_NEAR(inset(boundsOf(control), opposite(readingStart())), Main::_tileQuartSize, 1);
    }
  }
}

TEST_P(Mirrored, OnlyArabicTurnsTheRatingPromptsButtonsAround) {
  setStored("TimePassed", 2e6);
  launch();
  wait(0.6);
  std::vector<Rect> fromTheLeft;
  for (const Translations* answer :
       {&TransLang::_rateBox_rateTile, &TransLang::_rateBox_noTile, &TransLang::_rateBox_notShowAgainTile}) {
    fromTheLeft.push_back(boundsOf(*labelOf(*answer).parent()));
  }
  EXPECT_TRUE(runsInwardFrom(mode().language == Main::arabic ? Side::right : Side::left, fromTheLeft));
}

TEST_P(Mirrored, EveryHeaderRunsFromTheHomeButtonAndKeepsTheScoreAtTheOtherEnd) {
  for (const auto& [game, device] : gamesOnBothStages([](const GameFacts& each) {
         return each.family != Family::columns && each.merges() == each.is2048();  // Some of each family.
       })) {
    SCOPED_TRACE(game->prefix + " " + std::to_string(device.width));
    start(device);
    play(game->prefix);
    readUpright();
    const std::vector<Rect> row = boxesOf({"home", "save", "info", "delete", "star"});
    EXPECT_TRUE(isAtEdge(homeSide(), row.front()));
    EXPECT_TRUE(runsInwardFrom(homeSide(), row));
    EXPECT_TRUE(isEvenlySpaced({row.begin(), row.end() - 1})) << "the buttons but the star";

    const engine::Label& score = dynamic_cast<engine::Label&>(named("score"));
    EXPECT_TRUE(standsOn(opposite(homeSide()), inkOf(score), row.back()));
    EXPECT_EQ(alignmentOf(score), alignTo(opposite(homeSide())));
  }
}

// Under automatic saving the save button goes, and the buttons after it close up toward the home button:
// each takes the place that the second one named had before.
TEST_P(Mirrored, AutomaticSavingClosesTheHeaderUpTowardTheHomeButton) {
  for (const auto& [prefix, shifted] :
       {std::pair<const char*, std::vector<std::pair<const char*, const char*>>>{
            "hexShootMerge", {{"info", "save"}, {"delete", "info"}}},
        {"hexColumnsPlus", {{"delete", "save"}, {"info", "info"}}}}) {
    SCOPED_TRACE(prefix);
    setStored("_autoSave", 0.0);
    start();
    play(prefix);
    std::map<std::string_view, Rect> before;
    for (const char* name : {"save", "info", "delete", "star"}) before[name] = boundsOf(name);
    turnAutoSaveOn();
    play(prefix);
    EXPECT_EQ(find("save"), nullptr);
    for (const auto& [name, placeOf] : shifted) EXPECT_EQ(boundsOf(name).x, before[placeOf].x) << name;
    // The star keeps its distance to the delete button.
    EXPECT_EQ(boundsOf("star").x - boundsOf("delete").x, before["star"].x - before["delete"].x);
  }
}

TEST_P(Mirrored, AColumnsGameKeepsItsWholeSideColumnOnTheHomeButtonsSideOfTheBoard) {
  for (const auto& [game, device] :
       gamesOnBothStages([](const GameFacts& each) { return each.family == Family::columns; })) {
    SCOPED_TRACE(game->prefix + " " + std::to_string(device.width));
    start(device);
    resume(game->prefix, {});  // A game under way, which can be saved by hand.
    readUpright();
    const Rect grid = boardBounds();
    EXPECT_GE(grid.x, 0);
    EXPECT_LE(grid.right(), frameWidth());

    std::vector<std::pair<std::string, Rect>> side;
    for (const char* name : {"home", "pause", "info", "save", "delete", "star", "stars", "next", "score"})
      side.emplace_back(name, boundsOf(name));
    for (const Joystick::Key key : {Joystick::Key::rotate, Joystick::Key::left, Joystick::Key::down})
      side.emplace_back("joystick", boundsOf(the<Joystick>().button(key)));
    for (const auto& [name, box] : side) EXPECT_TRUE(standsOn(homeSide(), box, grid)) << name;

    // Two rows of buttons, each from the edge inward.
    EXPECT_TRUE(isAtEdge(homeSide(), boundsOf("home")));
    EXPECT_TRUE(runsInwardFrom(homeSide(), boxesOf({"home", "pause", "info"})));
    EXPECT_TRUE(runsInwardFrom(homeSide(), boxesOf({"save", "delete", "star"})));

    // A message is centred over the board, not over the whole screen.
    tapOn("save");
    EXPECT_NEAR(inkOf(the<BonusLabel>()).center().x, grid.center().x, 2);
  }
}

TEST_P(Mirrored, AColumnsWinBurstsOverTheBoard) {
  Save save{.tiles = {{{3, 18}, 88}}, .moves = 3519};
  resume("hexColumns2048", save);
  Player(*this, 1).move();
  waitUntil([&] { return shows<Explosion>(); });
  EXPECT_NEAR(the<Explosion>().localToGlobal({0, 0}).x, boardBounds().center().x, 1);
}

TEST_P(Mirrored, TheNumbersToLayStartAtTheReadingStartBehindAPointerThatFacesThem) {
  for (const char* prefix : {"hexSlideMerge", "hexSlideClear2048"}) {
    SCOPED_TRACE(prefix);
    play(prefix);
    const Rect grid = boardBounds();
    std::vector<Rect> row;  // In the order in which the numbers are laid.
    for (const auto& view : the<TargetRow>().children()) {
      if (dynamic_cast<TileHexagon*>(view.get())) row.push_back(boundsOf(*view));
    }
    const Side lineStart = readingStart();
    EXPECT_NEAR(edgeOf(row.front(), lineStart), edgeOf(grid, lineStart), 1);
    EXPECT_TRUE(runsInwardFrom(lineStart, row));

    const auto& pointer = the<NGon>();
    const Point centre = pointer.localToGlobal({0, 0});
    const Point tip = pointer.localToGlobal(pointer.vertices().at(0));
    EXPECT_TRUE(standsOn(lineStart, {centre.x, centre.y, 0, 0}, row.front()));
    EXPECT_NEAR(tip.y, centre.y, 1e-9);
    EXPECT_EQ(tip.x > centre.x, lineStart == Side::left) << "it points at the row";
  }
}

TEST_P(Mirrored, TheInfoBoxReadsFromTheTitlesToTheirValues) {
  play("hexSwapMerge");  // It has a fourth value, the miss cost.
  tapOn("info");
  const auto& box = the<InfoBox>();
  std::vector<engine::Image*> images = shown<engine::Image>(&box);
  const Rect panel = boundsOf(**std::ranges::max_element(images, {}, &engine::Image::width));
  const double quarter = Main::_tileQuartSize;

  const std::vector<TextLabel*> titles = shown<TextLabel>(&box);
  const std::vector<NumbersLabel*> values = shown<NumbersLabel>(&box);
  ASSERT_EQ(values.size(), 4);
  for (const TextLabel* title : titles) {
    SCOPED_TRACE(title->text());
    EXPECT_EQ(alignmentOf(*title), alignTo(readingStart()));
    EXPECT_NEAR(std::abs(edgeOf(inkOf(*title), readingStart()) - edgeOf(panel, readingStart())), quarter, 2);
  }
  for (const NumbersLabel* value : values) {
    const auto title = std::ranges::find_if(titles, [&](const TextLabel* each) {
      return std::abs(boundsOf(*each).center().y - boundsOf(*value).center().y) < 1;
    });
    ASSERT_NE(title, titles.end());
    EXPECT_TRUE(standsOn(opposite(readingStart()), inkOf(*value), inkOf(**title))) << (*title)->text();
  }
}

TEST_P(Mirrored, TheEndOverlayShowsTheScoreFirstAndTheBestAfterIt) {
  openWith("hexShootMerge", {.isFull = true, .score = 50});
  tapOn("restart");
  waitForTheEnd();
  const auto labels = shown<engine::Label>(&the<OverScoreHeader>());
  ASSERT_EQ(labels.size(), 2);
  const std::string scoreTitle = Main::text(TransLang::_over_score) + "\n";
  const bool isScoreFirst = labels[0]->text().starts_with(scoreTitle);
  const engine::Label& score = *labels[isScoreFirst ? 0 : 1];
  const engine::Label& best = *labels[isScoreFirst ? 1 : 0];
  EXPECT_TRUE(standsOn(readingStart(), inkOf(score), inkOf(best)));
}

TEST_P(Mirrored, TheInstructionsScrollOnTheReadingEndAndTheirTextReadsFromItsStart) {
  open("hexTapMerge");
  tapOn("instructions");
  const auto& popUp = the<PopUp>();
  const engine::ScrollContainer& scroller = *shown<engine::ScrollContainer>(&popUp).at(0);

  // The scroll bar is the white bar that the window paints over its content.
  engine::DrawList frame;
  engine::Painter painter(frame, engine::Matrix{}, scroller.box());
  scroller.paint(painter);
  std::vector<float> barX;
  for (const engine::DrawList::Vertex& each : frame.vertices) {
    if (each.fill == engine::DrawList::Fill::solid &&
        each.color == std::array<std::uint8_t, 4>{255, 255, 255, 255})
      barX.push_back(each.x);
  }
  ASSERT_FALSE(barX.empty());
  const auto [left, right] = std::ranges::minmax(barX);
  const Rect bar = placeOf(scroller, {left, 0, right - left, 1});
  const Rect window = boundsOf(scroller);
  EXPECT_NEAR(edgeOf(bar, opposite(readingStart())), edgeOf(window, opposite(readingStart())), 1);
  EXPECT_LT(bar.width, window.width / 10);

  const engine::Label& videoLine = labelOf(TransLang::_popup_video_title);
  EXPECT_GE(boundsOf("youtube").y, inkOf(videoLine).bottom()) << "the video button stands below its line";
  const engine::Label& description = *shown<engine::Label>(&scroller).back();
  EXPECT_EQ(description.style().hAlign, alignTo(readingStart()));

  // Under the taller letters of a right-to-left line the button stands a quarter tile lower.
  const auto buttonDrop = [&] { return boundsOf("youtube").y - boundsOf(the<engine::ScrollContainer>()).y; };
  const double drop = buttonDrop();
  setStored("language", 0.0);
  launch();
  open("hexTapMerge");
  tapOn("instructions");
  EXPECT_NEAR(drop - buttonDrop(), mode().isRightToLeft() ? Main::_tileQuartSize : 0, 1e-9);
}

TEST_P(Mirrored, TheLeaderboardsRowsReadRankScoreAndDateFromTheReadingStart) {
  for (const double score : {70, 90}) resume("hexShootMerge", {.score = score});
  open("hexShootMerge");
  tapOn("highscore");
  const auto labels = shown<engine::Label>(&the<platform::LeaderboardSheet>());
  ASSERT_EQ(labels.size(), 7) << "the title, then rank, score and date twice";
  for (std::size_t row = 1; row < labels.size(); row += 3) {
    SCOPED_TRACE(labels[row + 1]->text());
    EXPECT_TRUE(runsInwardFrom(readingStart(),
                               {inkOf(*labels[row]), inkOf(*labels[row + 1]), inkOf(*labels[row + 2])}));
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, Mirrored,
                         testing::Values(Mode{"plain"}, Mode{"leftHanded", true},
                                         Mode{"arabic", false, Main::arabic},
                                         Mode{"urdu", false, Main::urdu}),
                         Mirrored::nameOf);

}  // namespace
