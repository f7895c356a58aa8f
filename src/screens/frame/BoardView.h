#pragma once

#include <deque>

#include "rules/Board.h"
#include "rules/HexLayout.h"
#include "rules/NumberScale.h"
#include "uiObjects/TileHexagon.h"

using rules::GridPoint;

/// A board on the screen. Every change reaches the numbers at once; the tiles follow over time.
/// It lies at the origin of the game's container.
class BoardView final : public engine::Sprite {
 public:
  /// Makes a tile view of a width and a font size.
  using TileFactory = std::unique_ptr<TileHexagon> (*)(int, int);

  /// How a tile comes or goes.
  struct Fade {
    double time = 0;  ///< Seconds; 0 for at once.
    engine::Easing easing = engine::Easing::linear;
  };

  BoardView(const rules::HexLayout& layout, rules::NumberScale numberScale, TileFactory factory);

  const rules::HexLayout& layout() const { return _layout; }
  const rules::Board& cells() const { return _cells; }
  engine::Point home(GridPoint cell) const;
  std::optional<GridPoint> getTile(engine::Point point) const { return _layout.getTile({point.x, point.y}); }

  /// Null while the cell is empty.
  TileHexagon* tile(GridPoint cell) const { return _tilesArray[_cells.cellIndex(cell)].tile; }

  /// Whether a tile has left the empty `cell` since the board was last reset. An exchange trades
  /// this along with what the two cells hold.
  bool isVacated(GridPoint cell) const { return _tilesArray[_cells.cellIndex(cell)].isVacated; }

  engine::Image& background(GridPoint cell) const {
    return *_tilesArray[_cells.cellIndex(cell)].backgroundImage;
  }
  std::optional<GridPoint> cellOfBackground(const engine::DisplayObject* object) const;

  /// For what a family draws beneath the cells, and between the cells and their tiles.
  engine::Sprite& underCells() const { return _underCells; }
  engine::Sprite& underTiles() const { return _underTiles; }

  /// A tile in this board's look that belongs to no cell, such as a preview.
  std::unique_ptr<TileHexagon> makeTile(int tileWidth) const;

  /// Gives `view` the text and the colour of `number`; a negative one has no text.
  void dress(TileHexagon& view, int number) const;

  /// Puts a tile into an empty cell, or renumbers the one that is there.
  TileHexagon& put(GridPoint cell, int number);
  void fadeIn(GridPoint cell, int number, Fade fade);

  /// Empties `cell`. Its tile fades out, on the way to `toward` if that is given.
  void remove(GridPoint cell, Fade fade, std::optional<GridPoint> toward = std::nullopt);

  /// Trades what two cells hold, tile or not.
  void exchange(GridPoint a, GridPoint b, double seconds, engine::Easing easing);

  /// Closes the gaps and returns the seconds that the longest fall takes.
  double closeUp(rules::Gravity gravity, double secondsPerRow);

  /// Shows `board` at once, and ends whatever was moving.
  void reset(const rules::Board& board);
  void clear() { reset(rules::Board(_cells.columns(), _cells.rows())); }

 private:
  struct TileCell {
    TileHexagon* tile = nullptr;
    engine::Image* backgroundImage = nullptr;
    bool isVacated = false;
  };

  TileCell& record(GridPoint cell) { return _tilesArray[_cells.cellIndex(cell)]; }
  TileHexagon*& slot(GridPoint cell) { return record(cell).tile; }
  void slideHome(GridPoint cell, double seconds, engine::Easing easing);
  TileHexagon& takeFromPool();
  void returnToPool(TileHexagon& view);

  rules::HexLayout _layout;
  rules::NumberScale _scale;
  TileFactory _factory;
  rules::Board _cells;

  engine::Sprite& _underCells;
  engine::Sprite& _backgrounds;
  engine::Sprite& _underTiles;
  engine::Sprite& _tiles;
  std::vector<TileCell> _tilesArray;    ///< Row by row.
  std::deque<TileHexagon*> _tilesPool;  ///< Hidden views that wait to be used again.
};
