#pragma once

#include "engine/toolkit/Screen.h"
#include "uiObjects/IconPages.h"

/// The main menu: the games of one tab on pages of icons.
class MainScreen final : public engine::Screen {
 public:
  void initialize() override;

 private:
  void populateList();
  void createButtons();
  void createTabs();
  void showRateBox();

  /// Goes to another screen, and remembers the page to come back to.
  void leaveFor(std::string_view screen);

  IconPages* _pages = nullptr;
};
