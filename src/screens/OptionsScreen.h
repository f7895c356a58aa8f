#pragma once

#include "Main.h"
#include "engine/toolkit/Screen.h"

/// The settings. Every change is stored at once.
class OptionsScreen final : public engine::Screen {
 public:
  void initialize() override;

 private:
  // Each of these builds one band of the screen from `top`, and returns the top of the next.
  double createLanguageArea(double top);
  double createHandButtons(double top);
  double createSwitches(double top);

  void addLanguageButton(engine::Sprite& list, int language);
  void onLanguageButton(int language, const engine::Touch& touch);
  void addSoundSwitch(double top);
  void addYesNoSwitch(double top, const Translations& title, int& setting, const char* key);

  /// Adds a switch's title, and returns the place of its control.
  engine::Rect addSwitchRow(double top, const Translations& title);
  void addLine(const engine::Rect& area, const Translations& text, int fontSize, engine::HAlign hAlign);

  engine::Sprite* _container = nullptr;
  engine::Point _startPoint;   ///< Where the touch on a language button began.
  bool _isTouchMoved = false;  ///< Since then.
};
