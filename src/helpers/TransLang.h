#pragma once

#include <array>
#include <string_view>

/// One text in every language, indexed by `Main::_lang`.
using Translations = std::array<std::string_view, 16>;

/// The app's texts. The build defines the members from assets/texts/, and fails when one is missing.
struct TransLang {
  /// The texts that each game has. In the files they are `_<stem>_title`, the paragraphs that make up
  /// `_<stem>_instr`, and the stem's menu title.
  struct Game {
    Translations title;
    Translations instr;
    Translations menuTitle;
  };

  /// The stem is the game's store prefix. Throws `std::out_of_range` for an unknown one.
  static const Game& game(std::string_view stem);

  /// The ISO 639-1 code of each language, which is also the name of its file.
  static constexpr Translations codes{"en", "ar", "fr", "es", "de", "ja", "zh", "ur",
                                      "hi", "it", "pt", "tr", "ru", "ko", "bn", "ms"};

  // Menus.
  static const Translations _tab_merge;
  static const Translations _tab_merge2048;
  static const Translations _tab_clear;
  static const Translations _tab_clear2048;
  static const Translations _optionsScreen_title;
  static const Translations _options_select_lang;
  static const Translations _options_leftHand_message;
  static const Translations _options_leftHand_button;
  static const Translations _options_rightHand_button;
  static const Translations _options_sound_message;
  static const Translations _options_game_pad;
  static const Translations _options_auto_save;
  static const Translations _options_yes;
  static const Translations _options_no;
  static const Translations _otherGames_title;
  static const Translations _rateBox_message;
  static const Translations _rateBox_rateTile;
  static const Translations _rateBox_noTile;
  static const Translations _rateBox_notShowAgainTile;

  // Game screens.
  static const Translations _over_score;
  static const Translations _over_bestScore;
  static const Translations _gameSaved_message;
  static const Translations _delete_message;
  static const Translations _delete_message_2lines;
  static const Translations _use_remove_powerUp;
  static const Translations _winning_message;
  static const Translations _pausedBox_message;
  static const Translations _matching_level_title;
  static const Translations _min_number;
  static const Translations _max_number;
  static const Translations _no_match_cost;
  static const Translations _next_level_after;
  static const Translations _popup_video_title;

  // What the info box counts the moves in.
  static const Translations _taps_type_title;
  static const Translations _connects_type_title;
  static const Translations _swaps_type_title;
  static const Translations _drags_type_title;
  static const Translations _slides_type_title;
  static const Translations _shoots_type_title;
  static const Translations _columns_type_title;

  /// Not shown: "left", "center" or "right", the alignment of the instructions.
  static const Translations _text_horiz_align;
};
