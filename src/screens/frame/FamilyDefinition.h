#pragma once

#include "engine/Easing.h"
#include "helpers/TransLang.h"
#include "screens/frame/SaveSlot.h"

/// How a family's board comes to rest after tiles were taken. Times are in seconds.
struct Settling {
  double removalTime = 0.2;  ///< The taken tiles fade this long; then the others fall.
  engine::Easing removalEasing = engine::Easing::linear;
  double deleteDelay = 0.2;  ///< From a delete to the fall.
  rules::Gravity gravity = rules::Gravity::down;
  double fallTimePerRow = 0.08;
  bool refills = false;
  double refillFade = 0.3;  ///< New tiles fade in over the longest fall and this.
  double restDelay = 0.25;  ///< From the end of the longest fall to the next step.
};

/// How a family of games sets up the frame. Times are in seconds.
struct FamilyDefinition {
  const Translations* unitWord = nullptr;
  int movesPerLevel = 40;

  double hintDelay = 1;  ///< From a dead end to the hint, when the stars cover a delete.
  double endDelay = 1;   ///< From a dead end to the end of the game, when they do not.
  double infoCloseDelay = 0.2;

  /// A game on the table of powers of two can be won after this many moves for each entry; 0 for never.
  int winFactor = 40;

  bool noticeHoldsInput = true;
  bool noticeFiresExplosion = false;
  bool hintHoldsInput = true;
  double explosionTime = 0.15;

  /// Whether the delete button is deaf from a delete until the board rests.
  bool deleteBlocksToggle = true;
  const Translations* deleteMessage = &TransLang::_delete_message;

  /// Whether the gesture works anywhere on the screen rather than on cells. It then keeps off the
  /// buttons and stops in delete mode, and a delete goes by the cell backgrounds.
  bool steersAnywhere = false;
  bool endEmptiesBoard = false;

  Settling settling;
  SaveFormat saveFormat;
};
