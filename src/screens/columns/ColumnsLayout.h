#pragma once

#include "rules/HexLayout.h"
#include "screens/frame/GameHeader.h"

/// The screen of a Columns game: a board from top to bottom, and beside it the side column with the
/// buttons, the next column, the score and the joystick.
struct ColumnsLayout {
  /// The rows above the screen, in which a column enters.
  static constexpr int hiddenRows = 3;

  /// For the stage and the player's hand.
  static ColumnsLayout compute();

  rules::HexLayout board;
  GameHeader::Layout header;
  engine::Rect pauseButton;
  engine::Point nextColumn;  ///< Its top-left corner.
  engine::Point joystick;    ///< Its centre.
  int arrowButtonWidth = 0;
  double bonusLabelX = 0;  ///< Centres a label of the container's width over the board.
};
