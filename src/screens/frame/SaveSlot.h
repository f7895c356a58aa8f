#pragma once

#include "engine/host/Store.h"
#include "screens/frame/GameDefinition.h"
#include "screens/frame/SavedGame.h"

/// How a family's saved games differ in the store.
struct SaveFormat {
  enum class EmptyCell {
    hole,      ///< 0, or -1 on the table, where 0 is a tile. Only a save in mid-move has any.
    vacant,    ///< Written like a hole, on a board that has empty cells at rest.
    minusOne,  ///< -1 on either scale.
    flagged,   ///< Marked in a list of its own, since negative numbers are tiles too. Beside
               ///< the mark, the table's games keep -1 where a tile has left the cell, else 0.
  };

  EmptyCell emptyCell = EmptyCell::hole;
  std::string minKey = "MinTileNumber";
  std::string maxKey = "MaxTileNumber";

  /// A plain range never changes its width, so only one end is stored: the top, unless this is set.
  bool plainKeepsMinimum = false;

  std::vector<std::string> extraNumbers;
  std::vector<std::string> extraLists;
};

/// One game's keys in the store: its saved game and its best score.
class SaveSlot {
 public:
  /// All three must outlive the slot.
  SaveSlot(engine::Store& store, const GameDefinition& game, const SaveFormat& format)
      : _store(store), _game(game), _format(format) {}

  /// Creates the keys that are missing, unless the game has been here before.
  void seed();

  /// The saved game, if there is one that is sound and fits a board of this size.
  std::optional<SavedGame> read(int columns, int rows) const;

  /// The caller flushes.
  void write(const SavedGame& saved);

  double topScore() const;
  void setTopScore(double score);

 private:
  using Entries = std::map<std::string, engine::Store::Value>;  ///< By suffix.

  std::string key(std::string_view suffix) const { return std::string(_game.storePrefix).append(suffix); }
  bool keepsMinimum() const { return _game.scale.isTable() || _format.plainKeepsMinimum; }
  bool keepsMaximum() const { return _game.scale.isTable() || !_format.plainKeepsMinimum; }
  int emptyMark() const;
  /// What the board's list holds for the empty `cell`.
  int emptyEntry(const SavedGame& saved, rules::GridPoint cell) const;

  // An absent key reads as 0 or as an empty list, one of the wrong type as nothing.
  std::optional<double> number(std::string_view suffix) const;
  std::optional<std::vector<double>> list(std::string_view suffix) const;

  std::optional<NumberRange> readRange() const;
  std::optional<rules::Board> readBoard(int columns, int rows) const;
  bool readExtras(SavedGame& saved) const;
  Entries entriesOf(const SavedGame& saved) const;

  engine::Store& _store;
  const GameDefinition& _game;
  const SaveFormat& _format;
};
