// bakeAtlas <picture|field> <output stem> <svg>...
//
// Packs drawings, each at the size of its viewBox, into the two files that engine::TextureAtlas reads:
// <stem>.pixels and <stem>.regions.

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "engine/Texture.h"
#include "platform/Owned.h"
#include "tools/Tool.h"

namespace {

using platform::Owned;
using Pixels = std::vector<std::uint32_t>;  // premultiplied 0xAARRGGBB

constexpr int supersampling = 7;  // odd, so that one sample lies in the middle of each texel

/// One image of the atlas, margin included.
struct Tile {
  std::string name;
  int width = 0;
  int height = 0;
  // Row by row from the top, without padding: four bytes a texel for a picture, one for a field.
  std::string bytes;
};

/// Sets the size of `tile`, and draws `path` with `scale` samples to a texel.
Pixels render(const std::string& path, int margin, int scale, Tile& tile) {
  const Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_file(path.c_str(), nullptr));
  gboolean hasViewBox = FALSE;
  RsvgRectangle box{};
  if (svg)
    rsvg_handle_get_intrinsic_dimensions(svg.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
  // A file that cannot be loaded leaves `svg` null and `hasViewBox` unset, so this one check
  // covers both cases.
  if (hasViewBox == FALSE) throw std::runtime_error(path + " is not an SVG drawing with a viewBox");

  const double width = std::round(box.width);
  const double height = std::round(box.height);
  tile.width = static_cast<int>(width) + 2 * margin;
  tile.height = static_cast<int>(height) + 2 * margin;
  // Starts as zeros, which is fully transparent, so the margin stays clear.
  Pixels pixels(static_cast<std::size_t>(tile.width) * tile.height * scale * scale);

  // The surface draws straight into `pixels` without owning it, so the vector must not be resized
  // while the surface lives.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, tile.width * scale,
      tile.height * scale, 4 * tile.width * scale));
  const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
  // Cairo applies the last transform first: the drawing is stretched to whole texels, moved in by
  // the margin, then enlarged to samples. A box 30.4 wide is squeezed to 30 and, with a margin of
  // 1, gives a tile of 32.
  cairo_scale(canvas.get(), scale, scale);
  cairo_translate(canvas.get(), margin, margin);
  cairo_scale(canvas.get(), width / box.width, height / box.height);
  const RsvgRectangle viewport{0, 0, box.width, box.height};
  if (rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, nullptr) == FALSE) {
    throw std::runtime_error("cannot draw " + path);
  }
  // Cairo may hold back drawing until the flush, so it must come before the pixels are read.
  cairo_surface_flush(surface.get());
  return pixels;
}

std::string toRgba(const Pixels& pixels) {
  std::string bytes;
  for (const std::uint32_t pixel : pixels) {
    // Picks red, green, blue, then alpha: 0x80402010 becomes the bytes 40 20 10 80. Shifting makes
    // this independent of the machine's byte order, and the colours stay premultiplied.
    for (const int shift : {16, 8, 0, 24}) bytes += static_cast<char>(pixel >> shift);
  }
  return bytes;
}

// Makes one byte per texel from the distance to the outline: about 127.5 on it, 255 at `spread` or
// deeper inside, 0 at `spread` or farther outside. `samples` must hold `supersampling` samples per
// texel in both directions.
std::string toDistanceField(const Pixels& samples, int width, int height) {
  constexpr int spread = engine::Texture::fieldSpread;
  // Only alpha counts. It is a whole number, so the result is never 0 and each sample is clearly
  // inside or outside.
  const auto depth = [&](int x, int y) { return (samples[y * width * supersampling + x] >> 24) - 127.5; };
  // Starting at `spread` caps the distance, so texels with no outline in reach end up at 0 or 255.
  std::vector<double> distances(static_cast<std::size_t>(width) * height, spread);

  // Wherever the outline passes between two samples, it offers that point to the texels in reach.
  const auto visit = [&](int x, int y, int dx, int dy) {
    const double here = depth(x, y);
    const double there = depth(x + dx, y + dy);
    if ((here > 0) == (there > 0)) return;
    // Where alpha crosses the half, taken as linear between the samples: from 127.5 to -42.5 it is
    // 0.75 of the way. The signs differ here, so the divisor cannot be 0.
    const double share = here / (here - there);
    // Converts to texel units in which texel centres are whole numbers: with 7 samples, sample 3
    // lies at 3.5 / 7 - 0.5 = 0.
    const double u = (x + 0.5 + dx * share) / supersampling - 0.5;
    const double v = (y + 0.5 + dy * share) / supersampling - 0.5;
    const int column = x / supersampling;
    const int row = y / supersampling;
    for (int ty = std::max(0, row - spread); ty <= std::min(height - 1, row + spread); ++ty) {
      for (int tx = std::max(0, column - spread); tx <= std::min(width - 1, column + spread); ++tx) {
        double& nearest = distances[ty * width + tx];
        nearest = std::min(nearest, std::sqrt((tx - u) * (tx - u) + (ty - v) * (ty - v)));
      }
    }
  };
  // Each sample is paired with its right and lower neighbours, so the loops stop one short of the
  // edge to stay within `samples`.
  for (int y = 0; y + 1 < height * supersampling; ++y) {
    for (int x = 0; x + 1 < width * supersampling; ++x) {
      visit(x, y, 1, 0);
      visit(x, y, 0, 1);
    }
  }

  std::string bytes;
  for (int i = 0; i < width * height; ++i) {
    // Reads the texel's middle sample to tell inside from outside. In a tile 10 wide, texel 23 is
    // column 3, row 2, so with 7 samples it reads (24, 17).
    const double side =
        depth(i % width * supersampling + supersampling / 2, i / width * supersampling + supersampling / 2);
    // The distance never exceeds `spread`, so the sum stays from 0 to 255. Inside at half the
    // spread it is 127.5 + 63.75, stored as 191.
    bytes += static_cast<char>(std::lround(127.5 + std::copysign(127.5 * distances[i] / spread, side)));
  }
  return bytes;
}

/// Lays the tiles out in a grid that is about square.
void writeAtlas(const std::string& stem, const std::vector<Tile>& tiles, int margin,
                std::size_t bytesPerPixel) {
  // Every cell is as large as the widest and the highest tile require. `tiles` must not be empty,
  // which `bake` ensures by asking for at least one drawing.
  const std::size_t cellWidth = std::ranges::max_element(tiles, {}, &Tile::width)->width;
  const std::size_t cellHeight = std::ranges::max_element(tiles, {}, &Tile::height)->height;
  // Rows round down and columns round up, so that all tiles fit: 7 tiles give 2 rows of 4 columns.
  const auto rows = static_cast<std::size_t>(std::sqrt(tiles.size()));
  const std::size_t columns = (tiles.size() + rows - 1) / rows;
  const std::size_t width = columns * cellWidth;
  const std::size_t height = rows * cellHeight;

  std::string pixels(width * height * bytesPerPixel, '\0');
  std::ostringstream regions;
  regions << width << ' ' << height << '\n';
  for (std::size_t index = 0; const Tile& tile : tiles) {
    const std::size_t x = index % columns * cellWidth;
    // Advances `index`, so `x` has to be worked out first.
    const std::size_t y = index++ / columns * cellHeight;
    const std::size_t rowLength = tile.width * bytesPerPixel;
    for (int row = 0; row < tile.height; ++row) {
      std::memcpy(&pixels[((y + row) * width + x) * bytesPerPixel], &tile.bytes[row * rowLength], rowLength);
    }
    // Records the drawing without its margin: a tile 32 wide at x = 32 with a margin of 1 is
    // listed at 33 with width 30.
    regions << tile.name << ' ' << x + margin << ' ' << y + margin << ' ' << tile.width - 2 * margin << ' '
            << tile.height - 2 * margin << '\n';
  }
  tools::writeFile(stem + ".pixels", pixels);
  tools::writeFile(stem + ".regions", regions.str());
}

void bake(const tools::Arguments& arguments) {
  if (arguments.size() < 3)
    throw std::runtime_error("usage: bakeAtlas <picture|field> <output stem> <svg>...");
  const bool isField = arguments[0] == "field";
  // A field needs `fieldSpread` texels around the drawing for its distances to run out in; a
  // picture gets a clear border of one.
  const int margin = isField ? engine::Texture::fieldSpread : 1;

  std::vector<Tile> tiles;
  for (const std::string& path : std::span(arguments).subspan(2)) {
    Tile& tile = tiles.emplace_back();
    tile.name = std::filesystem::path(path).stem();
    // Must come before the conversion below, as it also sets the tile's width and height.
    const Pixels pixels = render(path, margin, isField ? supersampling : 1, tile);
    tile.bytes = isField ? toDistanceField(pixels, tile.width, tile.height) : toRgba(pixels);
  }
  writeAtlas(arguments[1], tiles, margin, isField ? 1 : 4);
}

}  // namespace

int main(int argc, char** argv) { return tools::runTool(argc, argv, bake); }
