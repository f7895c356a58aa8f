#pragma once

#include "uiObjects/ModalBox.h"

/// The panel that tells the level, its range of numbers and the moves left in it.
class InfoBox final : public ModalBox {
 public:
  struct Facts {
    std::string level;
    std::string min;
    std::string max;
    int nextLevelCount = 0;
    std::string typeTitle;  ///< The word for the moves.
    std::string cost;       ///< Of a move without a match; empty leaves the row out.
  };

  /// `exitFunction` is called when the player has closed the box.
  InfoBox(engine::Color boxColor, std::function<void()> exitFunction);

  void show(const Facts& facts);

 private:
  void addRow(int row, const Translations& title, int titleFontSize, std::string_view value);
  engine::Label& addLine(int row, std::string_view text, int fontSize, engine::VAlign vAlign);

  engine::Sprite* _rows = nullptr;
};
