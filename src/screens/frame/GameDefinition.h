#pragma once

#include <string_view>

#include "rules/NumberScale.h"

using rules::NumberRange;
using rules::NumberScale;

/// What becomes of a group.
enum class Outcome { merge, clear };

/// What sets a game apart from the others of its family.
struct GameDefinition {
  std::string_view storePrefix;  ///< Also names its texts and its publisher's values.
  Outcome outcome = Outcome::merge;
  NumberScale scale = NumberScale::plain;
  NumberRange startRange;
  double noticeDelay = 0.2;  ///< Seconds from a level step to its notice.
};
