/*
 * Turns a game into named entries of the store and back. entriesOf defines the stored form for
 * both seeding and saving, and read checks each entry before it trusts it, so a damaged save gives
 * no game rather than a wrong one. Missing numbers count as 0 and missing lists as empty. How
 * empty cells are marked and which end of the range is kept depend on the family's format, so both
 * directions must follow the same rules.
 */
#include "screens/frame/SaveSlot.h"

#include <cmath>

#include "rules/Arithmetic.h"

namespace {

using rules::cut;
using EmptyCell = SaveFormat::EmptyCell;

// A fraction does no harm; the test is whether `cut` keeps the whole part.
bool fitsInt(double value) { return cut(value) == std::trunc(value); }

}  // namespace

void SaveSlot::seed() {
  // The top score is written last and so marks a slot that is fully seeded. Until then, entries
  // already present are kept and only the gaps are filled.
  if (_store.has(key("TopScore"))) return;
  SavedGame blank;
  for (const std::string& suffix : _format.extraNumbers) blank.numbers[suffix] = 0;
  for (const std::string& suffix : _format.extraLists) blank.lists[suffix] = {};
  for (const auto& [suffix, value] : entriesOf(blank)) {
    if (!_store.has(key(suffix))) _store.write(key(suffix), value);
  }
  setTopScore(0);
}

std::optional<SavedGame> SaveSlot::read(int columns, int rows) const {
  const auto score = number("Score");
  const auto totalMoves = number("TotalMoves");
  const auto validPicks = number("ValidPicks");
  const auto range = readRange();
  auto board = readBoard(columns, rows);
  // A total below 1 means that no game was saved, which also covers a missing entry.
  if (!score || !totalMoves || *totalMoves < 1 || !validPicks || !range || !board) return std::nullopt;

  SavedGame saved{*score, cut(*totalMoves), cut(*validPicks), *range, std::move(*board)};
  if (!readExtras(saved)) return std::nullopt;
  return saved;
}

// Does not flush; the caller does that, together with the stars.
void SaveSlot::write(const SavedGame& saved) {
  for (const auto& [suffix, value] : entriesOf(saved)) _store.write(key(suffix), value);
}

// An unreadable or negative entry counts as 0.
double SaveSlot::topScore() const { return std::max(0.0, number("TopScore").value_or(0)); }

void SaveSlot::setTopScore(double score) {
  _store.setNumber(key("TopScore"), score);
  _store.flush();
}

// Where the mark is -1, a stored 0 can be a tile; where it is 0, it cannot.
int SaveSlot::emptyMark() const {
  return _game.scale.isTable() || _format.emptyCell == EmptyCell::minusOne ? -1 : 0;
}

int SaveSlot::emptyEntry(const SavedGame& saved, rules::GridPoint cell) const {
  if (_format.emptyCell != EmptyCell::flagged || !_game.scale.isTable()) return emptyMark();
  // The flags mark the empty cells; the entry beside them only says whether a tile has left the cell.
  const auto index = static_cast<std::size_t>(saved.board.cellIndex(cell));
  // A list that is too short counts as not vacated.
  return index < saved.vacated.size() && saved.vacated[index] ? -1 : 0;
}

std::optional<double> SaveSlot::number(std::string_view suffix) const {
  return _store.has(key(suffix)) ? _store.number(key(suffix)) : 0;
}

std::optional<std::vector<double>> SaveSlot::list(std::string_view suffix) const {
  return _store.has(key(suffix)) ? _store.numbers(key(suffix)) : std::vector<double>{};
}

std::optional<NumberRange> SaveSlot::readRange() const {
  // If only one end is stored, the other follows from the span of the start range. With a span of
  // 4, a stored maximum of 9 gives 5 to 9, and a stored minimum of 3 gives 3 to 7.
  const auto storedMin = number(keepsMinimum() ? _format.minKey : _format.maxKey);
  const auto storedMax = number(keepsMaximum() ? _format.maxKey : _format.minKey);
  if (!storedMin || !storedMax) return std::nullopt;
  const double min = std::trunc(*storedMin) - (keepsMinimum() ? 0 : _game.startRange.span());
  const double max = std::trunc(*storedMax) + (keepsMaximum() ? 0 : _game.startRange.span());
  if (min > max || !fitsInt(max) || !_game.scale.has(cut(min)) || !_game.scale.has(cut(max)))
    return std::nullopt;
  // Such a range would deal tiles that the next save could not tell from empty cells.
  if (min == emptyMark() && _format.emptyCell != EmptyCell::flagged) return std::nullopt;
  return NumberRange{cut(min), cut(max)};
}

std::optional<rules::Board> SaveSlot::readBoard(int columns, int rows) const {
  rules::Board board(columns, rows);
  const std::size_t cells = board.points().size();
  const bool isFlagged = _format.emptyCell == EmptyCell::flagged;
  const auto values = list("TilesArray");
  // Formats without flags get a list of false values, so one size check serves both.
  const auto flags = isFlagged ? _store.flags(key("TilesArrayEmpty")) : std::vector<bool>(cells);
  if (!values || values->size() != cells || !flags || flags->size() != cells) return std::nullopt;

  for (const rules::GridPoint cell : board.points()) {
    const double value = (*values)[board.cellIndex(cell)];
    const int tile = cut(value);
    // Where an empty cell is the exception, a number below the mark is an index outside the table.
    if (_format.emptyCell == EmptyCell::hole && _game.scale.isTable() && tile < emptyMark())
      return std::nullopt;
    // With flags, the flag alone decides. Otherwise the number does: with a mark of 0, both 0 and
    // -1 are empty, while with a mark of -1 the 0 is a tile.
    if (isFlagged ? (*flags)[board.cellIndex(cell)] : tile <= emptyMark()) continue;
    // One number that does not fit or is unknown to the scale rejects the whole board.
    if (tile >= 0 && !(fitsInt(value) && _game.scale.has(tile))) return std::nullopt;
    board[cell] = tile;
  }
  return board;
}

bool SaveSlot::readExtras(SavedGame& saved) const {
  for (const std::string& suffix : _format.extraNumbers) {
    const auto value = number(suffix);
    // Extras read so far stay in `saved`, which the caller discards on failure.
    if (!value) return false;
    saved.numbers[suffix] = *value;
  }
  for (const std::string& suffix : _format.extraLists) {
    const auto values = list(suffix);
    if (!values) return false;
    saved.lists[suffix] = *values;
  }
  return true;
}

SaveSlot::Entries SaveSlot::entriesOf(const SavedGame& saved) const {
  std::vector<double> tiles;
  std::vector<bool> flags;
  for (const rules::GridPoint cell : saved.board.points()) {
    // Written in the order of points() but read back by cellIndex, so the two orders must agree.
    tiles.push_back(saved.board[cell].value_or(emptyEntry(saved, cell)));
    flags.push_back(saved.board.isEmpty(cell));
  }
  Entries entries{{"Score", saved.score},
                  {"TotalMoves", 1.0 * saved.totalMoves},
                  {"ValidPicks", 1.0 * saved.validPicksCount},
                  {"TilesArray", tiles}};
  if (_format.emptyCell == EmptyCell::flagged) entries["TilesArrayEmpty"] = flags;
  if (keepsMinimum()) entries[_format.minKey] = 1.0 * saved.range.minTileNumber;
  if (keepsMaximum()) entries[_format.maxKey] = 1.0 * saved.range.maxTileNumber;
  // Inserting does not replace an entry that exists, so an extra cannot overwrite the score. Only
  // extras listed in the format are read back.
  entries.insert(saved.numbers.begin(), saved.numbers.end());
  entries.insert(saved.lists.begin(), saved.lists.end());
  return entries;
}
