/*
 * Gives each screen a compile-time string id, shared by the code that registers a screen and the
 * code that opens it. Using the constants on both sides keeps the two in step, since the compiler
 * catches a misspelt constant but not a misspelt string. The values must stay distinct. They view
 * string literals, which last as long as the program, so a stored view does not dangle.
 */
#pragma once

#include <string_view>

/// The ids under which the navigator knows the screens.
struct ScreenIds {
  static constexpr std::string_view OPTIONS_SCREEN = "optionsScreen";
  // `Main` opens this screen first and returns to it from the others; its key handler compares the
  // current id with this text.
  static constexpr std::string_view MAINSCREEN_SCREEN = "mainScreenScreen";
  static constexpr std::string_view OTHERGAMES_SCREEN = "otherGamesScreen";
  // The game ids start here: 13 pairs of a plain and a 2048 id, and two drag ids, 28 in all.
  static constexpr std::string_view HEXSHOOTMERGE_SCREEN = "hexShootMergeScreen";
  static constexpr std::string_view HEXSHOOTMERGE2048_SCREEN = "hexShootMerge2048Screen";
  static constexpr std::string_view HEXSHOOTCLEAR_SCREEN = "hexShootClearScreen";
  static constexpr std::string_view HEXSHOOTCLEAR2048_SCREEN = "hexShootClear2048Screen";
  // The text does not follow the constant's name here, so an id cannot be derived from the name.
  static constexpr std::string_view HEXATTACK_SCREEN = "hexShootMergeTimeScreen";
  static constexpr std::string_view HEXATTACK2048_SCREEN = "hexShootMergeTime2048Screen";
  static constexpr std::string_view HEXCOLUMNSMERGE_SCREEN = "hexColumnsMergeScreen";
  static constexpr std::string_view HEXCOLUMNSMERGE2048_SCREEN = "hexColumnsMerge2048Screen";
  static constexpr std::string_view HEXCOLUMNSCLEAR_SCREEN = "hexColumnsClearScreen";
  static constexpr std::string_view HEXCOLUMNSCLEAR2048_SCREEN = "hexColumnsClear2048Screen";
  static constexpr std::string_view HEXSWAPMERGE_SCREEN = "hexSwapMergeScreen";
  static constexpr std::string_view HEXSWAPMERGE2048_SCREEN = "hexSwapMerge2048Screen";
  static constexpr std::string_view HEXSWAPCLEAR_SCREEN = "hexSwapClearScreen";
  static constexpr std::string_view HEXSWAPCLEAR2048_SCREEN = "hexSwapClear2048Screen";
  // The drag ids have no 2048 partner, so code that pairs the ids must allow for that.
  static constexpr std::string_view HEXDRAGMERGE_SCREEN = "hexDragMergeScreen";
  static constexpr std::string_view HEXDRAGCLEAR_SCREEN = "hexDragClearScreen";
  static constexpr std::string_view HEXSLIDEMERGE_SCREEN = "hexSlideMergeScreen";
  static constexpr std::string_view HEXSLIDEMERGE2048_SCREEN = "hexSlideMerge2048Screen";
  static constexpr std::string_view HEXSLIDECLEAR_SCREEN = "hexSlideClearScreen";
  static constexpr std::string_view HEXSLIDECLEAR2048_SCREEN = "hexSlideClear2048Screen";
  static constexpr std::string_view HEXTAPMERGE_SCREEN = "hexTapMergeScreen";
  static constexpr std::string_view HEXTAPMERGE2048_SCREEN = "hexTapMerge2048Screen";
  static constexpr std::string_view HEXTAPCLEAR_SCREEN = "hexTapClearScreen";
  static constexpr std::string_view HEXTAPCLEAR2048_SCREEN = "hexTapClear2048Screen";
  static constexpr std::string_view HEXCONNECTMERGE_SCREEN = "hexConnectMergeScreen";
  static constexpr std::string_view HEXCONNECTMERGE2048_SCREEN = "hexConnectMerge2048Screen";
  static constexpr std::string_view HEXCONNECTCLEAR_SCREEN = "hexConnectClearScreen";
  static constexpr std::string_view HEXCONNECTCLEAR2048_SCREEN = "hexConnectClear2048Screen";
};
