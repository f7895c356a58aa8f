/*
 * Places the buttons, the star count and the score of a game, and refreshes the two numbers. The
 * constructor passes the boxes it uses through Main::forHand and fixes the kind of score label,
 * and updateScoreLabel writes its text to suit that choice. A new star count also refreshes the
 * delete button.
 */
#include "screens/frame/GameHeader.h"

#include <charconv>

#include "uiObjects/NumbersLabel.h"
#include "uiObjects/TextLabel.h"

std::string scoreText(double score) {
  constexpr int exactDigits = 15;
  std::array<char, 32> text{};
  // At most 15 significant digits: 999999999999999 is written in full, but 1e15 becomes "1e+15".
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), score,
                                     std::chars_format::general, exactDigits)
                           .ptr};
}

GameHeader::Layout GameHeader::Layout::row() {
  const double top = Main::_tile12thSize;
  const int infoStep = Main::_autoSave == 1 ? 2 : 3;  // It takes the place of the hidden save button.
  // One step after the info button: step 3 when _autoSave is 1, otherwise step 4. The box is
  // worked out first because the star is placed one tile size to its left.
  const engine::Rect remove = Main::headerButtonBox(infoStep + 1, top);
  return {.home = Main::headerButtonBox(1, Main::headerButtonTop()),
          .save = Main::headerButtonBox(2, Main::headerButtonTop()),
          .info = Main::headerButtonBox(infoStep, Main::headerButtonTop()),
          .remove = remove,
          .star = {remove.x - Main::_tileSize, top},
          .starFontSize = Main::_scoreFontSizeSmall,
          .score = {1.0 * Main::_tile6thSize, top, Main::_halfStageWidth, 1.0 * Main::_tileSize}};
}

GameHeader::GameHeader(const Layout& layout)
    : _saveButton(add(Main::iconButton("save", Main::forHand(layout.save)))),
      _infoButton(add(Main::iconButton("info", Main::forHand(layout.info)))),
      _deleteButton(add(Main::iconButton("delete", Main::forHand(layout.remove)))),
      _isScoreBare(layout.isScoreBare) {
  _saveButton.visible = Main::_autoSave != 1;
  enableDisableDeleteButton();

  const double side = Main::_tileHalfSize;
  const engine::Rect star = Main::forHand({layout.star.x, layout.star.y, side, side});
  add(Main::iconImage("star", star, Main::_goldenColor)).touchable = false;
  // Three star widths wide and starting one width to the left, so it is centred under the star: a
  // star 40 wide at 100 gets a label from 60 to 180.
  _starLabel = &add<NumbersLabel>(engine::Rect{star.x - side, star.bottom(), 3 * side, 2 * side},
                                  layout.starFontSize, engine::VAlign::top);
  _starLabel->name = "stars";

  const engine::Rect score = Main::forHand(layout.score);
  if (_isScoreBare) {
    _scoreLabel = &add<NumbersLabel>(score, Main::_scoreFontSizeSmall);
  } else {
    _scoreLabel =
        &add<TextLabel>(score, Main::_scoreFontSizeSmall, Main::_scoreLabelHAlign, engine::VAlign::top);
  }
  _scoreLabel->name = "score";
}

void GameHeader::updateStarLabel() {
  _starLabel->setText(std::to_string(Main::_starsCount));
  enableDisableDeleteButton();
}

void GameHeader::updateScoreLabel(double score) {
  _scoreLabel->setText(_isScoreBare ? scoreText(score)
                                    : Main::text(TransLang::_over_score) + "\n" + scoreText(score));
}
