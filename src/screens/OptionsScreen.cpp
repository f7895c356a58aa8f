/*
 * Lays out the settings from top to bottom in one container: languages, hand buttons, switches and
 * a button for other games. Each block is given its top and returns the top of the next, so the
 * order of calls in `initialize` is the order on screen. A switch stores its setting and updates
 * its own look. Choosing a language or a hand stores the choice and then leaves for the home
 * screen or opens the options again.
 */
#include "screens/OptionsScreen.h"

#include "Assets.h"
#include "RoundedQuad.h"
#include "engine/Quad.h"
#include "engine/toolkit/ScrollContainer.h"
#include "uiObjects/TextLabel.h"
#include "uiObjects/TileButton.h"

namespace {

using engine::HAlign;
using engine::Rect;

constexpr engine::Color activeColor = Main::_tileButtonColor;
constexpr engine::Color inActiveColor = 0xB7B7B7;
constexpr double longestTap = 10;  // pixels between a touch's ends; more is a scroll

double tile() { return Main::_tileSize; }
double buttonWidth() { return std::floor(2.5 * tile()); }
Rect wholeLine(double top) { return {0, top, Main::_containerWidth, tile()}; }

/// How far the outer edges of the hand buttons lie from the middle.
double handButtonsReach() { return Main::_tileHalfSize + buttonWidth(); }

void toggle(int& setting, const char* key) {
  // Any value but 1 counts as off, so 0 and 7 both become 1.
  setting = setting == 1 ? 0 : 1;
  Main::storeNumber(key, setting);
}

// A tap on the language already in use takes the same path: it is stored again and the home screen
// follows.
void chooseLanguage(int language) {
  Main::setLanguage(language);
  Main::_mySharedObject->setNumber("language", language);
  Main::storeNumber("_languageIsSelected", 1);
  Main::goHomeScreen();
}

void chooseHand(bool isLeftHand) {
  Main::setLeftHand(isLeftHand);
  Main::_mySharedObject->write("_isLeftHand", isLeftHand);
  Main::_mySharedObject->flush();
  // Nothing here moves the buttons that exist, so the screen is cleared and opened again for the
  // new hand. This is a free function and touches nothing of the cleared screen.
  Main::_screenNavigator->clearScreen();
  Main::goOptionsScreen();
}

}  // namespace

void OptionsScreen::initialize() {
  // Set first, since the helpers below all add to it.
  _container = &add(Main::portraitContainer());
  // The title gives up one tile of the width, which leaves room in the header for the home button.
  addLine(Main::forHand({0, 0, Main::_containerWidth - tile(), tile()}), TransLang::_optionsScreen_title,
          Main::_screenTitleFontSize, HAlign::center);

  double top = createLanguageArea(1.25 * tile());
  top = createHandButtons(top);
  top = createSwitches(top);

  const Rect otherApps{Main::_halfStageWidth - buttonWidth() / 2, top, buttonWidth(), tile()};
  _container->add<TileButton>(otherApps, activeColor, Main::text(TransLang::_otherGames_title))
      .onTouchBegan(Main::goOtherGamesScreen);
  _container->add(Main::iconButton("home", Main::forHand(Main::headerButtonBox(1, Main::headerButtonTop())),
                                   Main::goHomeScreen));
}

double OptionsScreen::createLanguageArea(double top) {
  addLine(wholeLine(top), TransLang::_options_select_lang, Main::_tileFontSizeSmall, HAlign::center);

  const double areaWidth = 6 * tile() + Main::_tileQuartSize;
  // The list gets the height that the rest leaves over. The rest takes 10.05 tiles and twice
  // `_tile12thSize`: 2.25 above the list, 0.3 below it, 2.5 for the hand buttons, 4 for the
  // switches and 1 for the last button. A block that grows needs a larger number than 10.5 here.
  const Rect area{(Main::_containerWidth - areaWidth) / 2, top + tile(), areaWidth,
                  std::floor((Main::_totalTilesPerStageHeight - 10.5) * tile())};
  _container->add<engine::Quad>(area, engine::white).alpha = 0.1;

  auto& list = _container->add<engine::ScrollContainer>(Main::clock(), area);
  const int languages = static_cast<int>(Main::_languages.size());
  for (int language = 0; language < languages; ++language) addLanguageButton(list.content(), language);
  // The last child is the label of the last language, so its top plus one tile is the end of the
  // last row. There must be at least one language.
  list.setContentHeight(list.content().children().back()->position.y + tile());
  list.jumpTo(Main::_languageListVerticalScrollPosition);
  list.onScrollComplete = [&list] {
    Main::_languageListVerticalScrollPosition = static_cast<int>(list.scrollPosition());
  };
  return area.bottom() + 0.3 * tile();
}

void OptionsScreen::addLanguageButton(engine::Sprite& list, int language) {
  // Two columns, filled row by row: language 5 stands in column 1 of row 2.
  const int column = language % 2;
  const int row = language / 2;
  const Rect area{column * (3 * tile() + Main::_tile6thSize), row * (tile() + Main::_tile6thSize), 3 * tile(),
                  tile()};

  auto& button = list.add<RoundedQuad>(tile() / 10, 3 * Main::_tileSize, Main::_tileSize,
                                       language == Main::_lang ? activeColor : inActiveColor);
  button.place(area);
  // Follows the whole touch, where the other buttons of this screen act at once, because a touch
  // on this list may turn out to be a scroll.
  button.onTouch = [this, language](const engine::Touch& touch) { onLanguageButton(language, touch); };
  list.add<engine::Label>(Main::textCache(), area, TileButton::labelStyle(Main::_tileFontSizeSmall, language),
                          Main::_languages[language]);
}

// The list may have followed the finger or stopped gliding for it; a finger that ends where it began, or
// near it, still chooses.
void OptionsScreen::onLanguageButton(int language, const engine::Touch& touch) {
  switch (touch.phase) {
    // Both fields serve all the language buttons, so each touch must set them afresh.
    case engine::TouchPhase::began:
      _startPoint = touch.position;
      _isTouchMoved = false;
      break;
    case engine::TouchPhase::moved:
      _isTouchMoved = true;
      break;
    case engine::TouchPhase::ended:
      // From 100, 200 to 106, 208 the distance is exactly 10, which still chooses.
      if (!_isTouchMoved || (touch.position - _startPoint).length() <= longestTap) chooseLanguage(language);
      break;
  }
}

double OptionsScreen::createHandButtons(double top) {
  addLine(wholeLine(top), TransLang::_options_leftHand_message, Main::_tileFontSizeSmall, HAlign::center);

  const double buttonsTop = top + tile();
  const auto addButton = [&](bool isLeftHand, double x, const Translations& text) {
    // The button of the hand in use is the active one.
    const engine::Color fill = isLeftHand == Main::_isLeftHand ? activeColor : inActiveColor;
    _container->add<TileButton>(Rect{x, buttonsTop, buttonWidth(), tile()}, fill, Main::text(text))
        .onTouchBegan([isLeftHand] { chooseHand(isLeftHand); });
  };
  // The two buttons stand `_tileHalfSize` to either side of the middle.
  addButton(true, Main::_halfStageWidth - handButtonsReach(), TransLang::_options_leftHand_button);
  addButton(false, Main::_halfStageWidth + Main::_tileHalfSize, TransLang::_options_rightHand_button);
  return buttonsTop + 1.5 * tile();
}

double OptionsScreen::createSwitches(double top) {
  const double pitch = tile() + Main::_tile12thSize;
  addSoundSwitch(top);
  addYesNoSwitch(top + pitch, TransLang::_options_game_pad, Main::_gamepad, "_gamepad");
  addYesNoSwitch(top + 2 * pitch, TransLang::_options_auto_save, Main::_autoSave, "_autoSave");
  // The last row starts at twice the pitch; one tile is for the row itself and one for the space
  // below.
  return top + 2 * pitch + 2 * tile();
}

void OptionsScreen::addSoundSwitch(double top) {
  auto& button =
      _container->add(Main::iconButton("soundon", addSwitchRow(top, TransLang::_options_sound_message)));
  const auto showState = [&button] {
    const bool isOn = Main::_soundLevel == 1;
    button.name = isOn ? "soundon" : "soundoff";
    button.texture = Assets::getTexture(button.name);
    button.color = isOn ? activeColor : inActiveColor;
  };
  button.onTriggered = [showState] {
    toggle(Main::_soundLevel, "_soundLevel");
    showState();
  };
  // The button was made with the picture for sound on, so the stored setting has to be shown once
  // before any tap.
  showState();
}

void OptionsScreen::addYesNoSwitch(double top, const Translations& title, int& setting, const char* key) {
  const auto state = [&setting] {
    return Main::text(setting == 1 ? TransLang::_options_yes : TransLang::_options_no);
  };
  auto& button = _container->add<TileButton>(addSwitchRow(top, title), activeColor, state());
  button.name = key;
  // `setting` is held by reference, so it must outlive the button, as the variables of `Main`
  // passed here do. `key` is copied as a mere pointer, which suits string literals.
  button.onTouchBegan([=, &setting, &button] {
    toggle(setting, key);
    button.setContent(state());
  });
}

Rect OptionsScreen::addSwitchRow(double top, const Translations& title) {
  // With a tile of 80, a half of 40, a quarter of 20 and a half stage of 240, the reach is 220 and
  // the row runs from 20 to 460. The title takes 20 to 300 and the switch 380 to 460; from right
  // to left they take 180 to 460 and 20 to 100.
  const double reach = handButtonsReach() - Main::_tileQuartSize;
  const double left = std::floor(Main::_halfStageWidth - reach);
  const double right = std::floor(Main::_halfStageWidth + reach);
  const double titleWidth = std::floor(Main::_halfStageWidth + Main::_tileHalfSize);
  addLine({Main::_isRTL ? right - titleWidth : left, top, titleWidth, tile()}, title,
          Main::_tileFontSizeSmall, Main::_langLabelHAlign);
  return {Main::_isRTL ? left : right - tile(), top, tile(), tile()};
}

void OptionsScreen::addLine(const Rect& area, const Translations& text, int fontSize, HAlign hAlign) {
  _container->add<TextLabel>(area, fontSize, hAlign, Main::_langLabelVAlign).setText(Main::text(text));
}
