#include "platform/LeaderboardSheet.h"

#include <array>

#include "engine/Quad.h"
#include "engine/toolkit/Label.h"

namespace platform {
namespace {

using engine::HAlign;
using engine::Rect;

constexpr engine::Color paper = 0xF4F6FA;
constexpr engine::Color stripe = 0xE4E9F2;
constexpr engine::Color ink = 0x1B2A41;
constexpr engine::Color paleInk = 0x66748C;
constexpr engine::Color gold = 0xFFBE00;
constexpr engine::Color silver = 0xA9B4C6;
constexpr engine::Color bronze = 0xC98A52;
constexpr double backdropAlpha = 0.7;

std::string dateOf(std::time_t time) {
  std::tm local{};
  std::array<char, 32> text{};
  if (::localtime_r(&time, &local)) std::strftime(text.data(), text.size(), "%Y-%m-%d", &local);
  return text.data();
}

/// The sheet's heading: three steps, standing on `foot`.
void addPodium(engine::Sprite& sheet, engine::Point foot, double step) {
  const auto addStep = [&](double left, double height, engine::Color color) {
    sheet.add<engine::Quad>(Rect{foot.x + left * step, foot.y - height * step, 0.94 * step, height * step},
                            color);
  };
  addStep(-1.47, 1.0, silver);
  addStep(-0.47, 1.5, gold);
  addStep(0.53, 0.7, bronze);
}

}  // namespace

LeaderboardSheet::LeaderboardSheet(engine::TextCache& textCache, const Rect& area,
                                   std::span<const LeaderboardEntry> entries) {
  constexpr double columns = 9;  // The sheet is laid out in row heights.
  constexpr double headingRows = 2;
  constexpr double allRows = headingRows + rows + 0.5;
  const double unit = 0.88 * std::min(area.width / columns, area.height / allRows);

  add<engine::Quad>(area, engine::black).alpha = backdropAlpha;
  auto& sheet = add<Sprite>();
  sheet.position = area.center() - engine::Point{columns, allRows} * (unit / 2);
  sheet.add<engine::Quad>(Rect{0, 0, columns * unit, allRows * unit}, paper);
  addPodium(sheet, {columns / 2 * unit, 1.55 * unit}, 0.7 * unit);

  const auto addText = [&](const std::string& text, Rect cell, HAlign align, engine::Color tint) {
    const engine::TextStyle style{.font = {.bold = true}, .size = 0.45 * cell.height * unit, .hAlign = align};
    cell = {cell.x * unit, cell.y * unit, cell.width * unit, cell.height * unit};
    sheet.add<engine::Label>(textCache, cell, style, text).color = tint;
  };
  if (entries.empty()) addText("—", {0, 4.5, columns, 4}, HAlign::center, paleInk);
  for (int rank = 1; const LeaderboardEntry& entry : entries) {
    const double y = headingRows + rank - 1;
    if (rank % 2 == 1) sheet.add<engine::Quad>(Rect{0, y * unit, columns * unit, unit}, stripe);
    addText(std::to_string(rank++), {0.3, y, 0.9, 1}, HAlign::right, paleInk);
    addText(std::to_string(entry.score), {1.5, y, 3.2, 1}, HAlign::right, ink);
    addText(dateOf(entry.time), {5.2, y, 3.2, 1}, HAlign::right, paleInk);
  }
}

}  // namespace platform
