#pragma once

#include <span>
#include <unordered_set>

#include "RandomColor.h"
#include "ScreenIds.h"
#include "engine/Button.h"
#include "engine/host/Host.h"
#include "engine/toolkit/Label.h"
#include "engine/toolkit/ScreenNavigator.h"
#include "helpers/TransLang.h"

/// The root of the app. Its static members are the state that outlives a screen; `init` sets all of
/// them, so there is one `Main` at a time. Each section is defined in the file that it names.
class Main final : public engine::Sprite, public ScreenIds {
 public:
  using Color = engine::Color;

  struct ScreenEntry {
    std::string_view id;
    engine::ScreenNavigator::Factory make;
  };

  // Start-up and the host (Main.cpp).

  /// `host` must last as long as the app runs.
  explicit Main(const engine::Host& host) { _host = &host; }

  /// Starts the app, once this object is on the stage.
  void init(std::span<const ScreenEntry> screens);

  static engine::Clock& clock() { return _host->stage.clock(); }
  static engine::TextCache& textCache() { return _host->stage.textCache(); }
  static double millisecondsSinceStart() { return _host->stage.time() * 1000; }

  /// Plays `sound` unless sound is switched off.
  static void play(const engine::Sound& sound);

  /// A random whole number from `min` to `max`, both included.
  static int between(int min, int max);
  static void shuffleArray(std::vector<int>& array);

  // Metrics, in pixels, fixed at start (MainMetrics.cpp).

  static inline int _stageWidth;
  static inline int _stageHeight;
  static inline bool _isLandscape;
  static inline double _containerWidth;   ///< The short side of the stage.
  static inline double _containerHeight;  ///< The long side.
  static inline double _halfStageWidth;   ///< Half the container, not half the stage.
  static inline double _halfStageHeight;

  static inline int _tileSize;  ///< The unit of every layout.
  static inline int _tileHalfSize;
  static inline int _tileQuartSize;
  static inline int _tile6thSize;
  static inline int _tile8thSize;
  static inline int _tile12thSize;
  static inline int _totalTilesPerStageHeight;
  static inline double _tileHalfCornerRadius;
  static inline double _tileCornerRadius;
  static inline int _lineHalfWidth;
  static inline int _lineWidth;
  static inline int _messageBoxWidth;
  static inline int _popUpWidth;
  static inline int _popUpHeight;
  static inline int _pauseBtnHalfWidth;
  static inline int _pauseBtnWidth;       ///< The side of every icon button of a header.
  static inline int _smartAdHeightP_BKP;  ///< Kept free under the Columns games' joystick.

  static inline double _appScale;
  static inline int _screenTitleFontSize;
  static inline int _scoreFontSizeSmall;
  static inline int _smallFontSize;
  static inline int _scoreFontSizeNormal;
  static inline int _tileFontSizeSmall;
  static inline int _tileFontSizeColumns;
  static inline int _tileFontSizeColumns2048;
  static inline int _popUpFontSizeNormal;
  static inline int _fontSizeGameTitle;
  static inline int _fontSizeBonus;
  static inline int _mergePlusSmallFontSize;

  static engine::Rect stageArea() { return {0, 0, 1.0 * _stageWidth, 1.0 * _stageHeight}; }
  static engine::Rect containerArea() { return {0, 0, _containerWidth, _containerHeight}; }

  /// Where a right-handed `box` goes for the player's hand, in an area `areaWidth` wide.
  static engine::Rect forHand(engine::Rect box, double areaWidth = _containerWidth);

  /// The right-handed place of an icon button that stands `step` places in from the edge, from 1.
  static engine::Rect headerButtonBox(int step, double top, double areaWidth = _containerWidth);

  /// The top of an icon button that is centred in a header one tile high.
  static double headerButtonTop() { return _tileHalfSize - _pauseBtnHalfWidth; }

  // Colours (MainPalette.cpp).

  static constexpr Color _stageColor = 0x042745;
  static constexpr Color _shapeColor = 0x134489;
  static constexpr Color _gameTitleColor = 0xFFFFFF;
  static constexpr Color _goldenColor = 0xFFBE00;
  static constexpr Color _activeTileColor = 0xDB3236;
  static constexpr Color _inActiveTileColor = 0xA7A9AC;
  static constexpr Color _screenColor = 0x13A538;
  static constexpr Color _tileButtonColor = 0x13A538;
  static constexpr Color _lineColor = 0x009EE3;
  static constexpr Color _lockedColor = 0xA67C52;
  static constexpr std::array<Color, 2> _gridColors{0xBBB8B8, 0xCACCD1};

  static inline std::vector<Color> _tileColorsArray;
  static inline int _tileColorsArrayLength;

  /// Black for a number that the palette does not reach.
  static Color tileColor(int number);

  /// Appends a colour that the palette lacks. Returns false once the generator has none left.
  static bool pushNewColor();

  // Settings and the store (MainStore.cpp).

  static constexpr Translations _languages{
      "English Language", "اللغة العربية",   "Langue française", "Idioma Español",
      "Deutsch Sprache",  "日本語",          "中国语文",         "اردو زبان",
      "भारतीय भाषा",      "Lingua Italiana", "idioma português", "Türk dili",
      "русский язык",     "한국어 언어",     "বেঙ্গালি ভাষা",     "Bahasa Malay"};
  static constexpr int arabic = 1;
  static constexpr int urdu = 7;
  static constexpr int hindi = 8;
  static constexpr int _deleteCost = 100;

  static inline engine::Store* _mySharedObject;
  static inline int _lang;
  static inline bool _isLeftHand;
  static inline int _soundLevel;  ///< 1 on, 0 off, like the next two.
  static inline int _autoSave;
  static inline int _gamepad;
  static inline bool _isRTL;
  static inline engine::HAlign _langLabelHAlign;
  static inline engine::VAlign _langLabelVAlign;
  static inline engine::HAlign _scoreLabelHAlign;
  static inline int _starsCount;

  static bool isRightToLeft(int language) { return language == arabic || language == urdu; }
  static std::string text(const Translations& member) { return std::string(member[_lang]); }
  static void setLanguage(int language);
  static void setLeftHand(bool isLeftHand);

  /// Writes one number and flushes.
  static void storeNumber(const std::string& key, double value);

  /// Stars reach the store only by a save or a delete; this drops those earned since.
  static void loadStarsCount();

  /// Stores the stars and returns whether the flush worked.
  static bool saveCheckStarsConsumption();

  // Navigation, and what the screens remember between visits (MainNavigation.cpp).

  static inline engine::ScreenNavigator* _screenNavigator;
  static inline std::string _currentScreen;
  static inline bool _isPlaying;
  static inline std::function<void()> _saveGameFunction;  ///< Only callable while `_isPlaying`.
  static inline int _selectedTab;
  static inline int _selectedPage;
  static inline double _timeChecked;  ///< Milliseconds since the start at the last rating check.
  static inline int _languageListVerticalScrollPosition;

  static void changeScreen(std::string_view screen);
  static void goHomeScreen();
  static void goOptionsScreen() { changeScreen(OPTIONS_SCREEN); }
  static void goOtherGamesScreen() { changeScreen(OTHERGAMES_SCREEN); }
  static void autoSaveGameState();

  // The games of the menu's tabs (MainCatalogue.cpp).

  struct GameEntry {
    std::string_view screenId;
    std::string_view stem;  ///< Names its titles in `TransLang`.
    std::string_view icon;  ///< Names its picture in `Icons`.
  };

  static const std::vector<GameEntry> _mergeList;
  static const std::vector<GameEntry> _merge2048List;
  static const std::vector<GameEntry> _clearList;
  static const std::vector<GameEntry> _clear2048List;

  // Leaderboards and web pages (MainServices.cpp). A request made while signed out is dropped.

  static void submitScore(std::string_view leaderBoardID, int score);
  /// `gameTitle` heads the leaderboard where the app draws it itself.
  static void showLeaderboard(std::string_view leaderBoardID, std::string_view gameTitle);
  static void rateGame();
  static void goToURL(std::string_view url);

  // What screens draw with (MainDrawing.cpp).

  static inline std::unique_ptr<engine::Texture> _closeTexture;

  static std::unique_ptr<engine::Image> hexagonImage(int side, Color tint);
  static std::unique_ptr<engine::Image> hexagonAngryImage(int side, Color tint);
  static std::unique_ptr<engine::Image> roundedSquareImage(int side, Color tint);
  static std::unique_ptr<engine::Image> roundedQuadImage(double radius, int quadWidth, int quadHeight,
                                                         Color tint);
  static std::unique_ptr<engine::Image> iconImage(std::string_view icon, const engine::Rect& box, Color tint);
  static std::unique_ptr<engine::Button> iconButton(std::string_view icon, const engine::Rect& box,
                                                    std::function<void()> onTriggered = {});
  static std::unique_ptr<engine::Button> closeButton(std::function<void()> onTriggered);
  static engine::DistanceFieldStyle dfGlowStyle(double softness = 0.25) { return {softness, true}; }

  /// A container for a portrait layout, turned to fit a landscape stage.
  static std::unique_ptr<engine::Sprite> portraitContainer();

  /// Degrees, clockwise, by which that container is turned.
  static double portraitTurn() { return _isLandscape ? -90 : 0; }

  /// Blinks `target` twice in one second, ending on `secondColor`.
  static void blinkingTween(engine::DisplayObject& target, Color firstColor = _goldenColor,
                            Color secondColor = engine::white);

  /// Bold, centred and wrapped, in the font of `language`. Right-to-left lines ignore `leading`: their
  /// tall fonts are drawn together instead.
  static engine::TextStyle textStyle(int fontSize, double leading = 0, int language = _lang);

  /// The style of numbers, which is the same in every language.
  static engine::TextStyle switch2TextFieldTextRenderer(int fontSize);

 private:
  static void computeMetrics(int stageWidth, int stageHeight);
  static void computeBottomReserve(double screenDensity);
  static void computeFontSizes();
  static void add200ColorsOnce();
  static void drawCloseTexture();
  static void openStore(engine::Store& store);
  static void initializeGameServices();
  static void signInToGame();
  static bool checkSignedIn();
  static bool canReachLeaderboards();
  static bool onKeyDown(engine::Key key);
  void setupScreens(std::span<const ScreenEntry> screens);

  static inline const engine::Host* _host;
  static inline RandomColor _randomColor;
  static inline std::unordered_set<Color> _usedColors;
};
