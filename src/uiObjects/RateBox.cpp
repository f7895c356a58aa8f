/*
 * Decides from stored values when to ask for a rating, and builds the box that asks.
 * countTimeAndCheck() adds up running time until it passes the limit. Each of the three answers
 * stores its result before hide() fades the box out and removes it: rating or refusing for good
 * stops later prompts, while a plain no starts the sum again from zero.
 */
#include "uiObjects/RateBox.h"

#include "uiObjects/TileButton.h"

namespace {

constexpr double askAfter = 30 * 60 * 1000;  // milliseconds of running time
constexpr double fadeInTime = 0.3;
constexpr const char* timePassedKey = "TimePassed";
constexpr const char* ratedKey = "RatedGame";
constexpr const char* neverKey = "NotShowAgain";

// A key that has not been stored yet counts as 0, so a first launch reads as unanswered, with no
// time passed.
double stored(const char* key) { return Main::_mySharedObject->number(key).value_or(0); }

}  // namespace

RateBox::RateBox(int boxWidth, int boxHeight, engine::Color boxColor)
    : ModalBox(Main::stageArea(), boxWidth, boxHeight) {
  const double margin = Main::_tile6thSize;
  const double buttonsTop = boxHeight - Main::_tileSize - margin;
  _boxSprite.add(Main::roundedQuadImage(boxWidth / 25.0, boxWidth, boxHeight, boxColor));

  const auto style = Main::textStyle(Main::_scoreFontSizeNormal, 3)
                         .atTop()
                         .padded({.top = Main::_isRTL ? 0 : margin, .sides = margin});
  _boxSprite.add<engine::Label>(Main::textCache(), engine::Rect{0, 0, _boxSprite.width, buttonsTop}, style,
                                Main::text(TransLang::_rateBox_message));

  struct Answer {
    const Translations* text;
    double width;
    void (RateBox::*action)();
  };
  // Two narrow buttons, a wide one and four margins fill the box. With a width of 800 and a margin
  // of 20 they are 180, 180 and 360 wide, start at 20, 220 and 420, and end at 780.
  const double narrow = std::floor(boxWidth / 4.0 - margin);
  const double wide = std::floor(boxWidth / 2.0 - 2 * margin);
  std::array answers{Answer{&TransLang::_rateBox_rateTile, narrow, &RateBox::onRateTileButton},
                     Answer{&TransLang::_rateBox_noTile, narrow, &RateBox::onNoTileButton},
                     Answer{&TransLang::_rateBox_notShowAgainTile, wide, &RateBox::onNotShowAgainTileButton}};
  if (Main::_lang == Main::arabic) std::ranges::reverse(answers);

  double x = margin;
  for (const Answer& answer : answers) {
    const engine::Rect area{x, buttonsTop, answer.width, 1.0 * Main::_tileSize};
    _boxSprite.add<TileButton>(area, Main::_tileButtonColor, Main::text(*answer.text))
        .onTouchBegan(std::bind_front(answer.action, this));
    x = area.right() + margin;
  }
}

bool RateBox::countTimeAndCheck() {
  if (stored(ratedKey) != 0 || stored(neverKey) != 0) return false;
  const double now = Main::millisecondsSinceStart();
  // The exchange moves the mark to now and yields the old one, so no stretch is counted twice. A
  // stored 1,700,000 with the mark at 100,000 and now at 250,000 gives 1,850,000, which is past
  // the limit of 1,800,000.
  const double timePassed = stored(timePassedKey) + now - std::exchange(Main::_timeChecked, now);
  Main::storeNumber(timePassedKey, timePassed);
  return timePassed > askAfter;
}

void RateBox::show() { fadeIn(fadeInTime); }

void RateBox::hide() {
  // Touches stop before the fade starts, so that a second answer cannot follow the first.
  _boxSprite.touchable = false;
  fadeOut([this] { removeFromParent(); });
}

void RateBox::onRateTileButton() {
  Main::storeNumber(ratedKey, 1);
  hide();
  Main::rateGame();
}

void RateBox::onNoTileButton() {
  Main::storeNumber(timePassedKey, 0);
  hide();
}

void RateBox::onNotShowAgainTileButton() {
  Main::storeNumber(neverKey, 1);
  hide();
}
