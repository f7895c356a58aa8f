#include "platform/LeaderboardSheet.h"

#include <array>

#include "engine/Quad.h"

namespace platform {
namespace {

using engine::HAlign;
using engine::Rect;

// The sheet is laid out in row heights.
constexpr double columns = 9;
constexpr double headingRows = 2.4;
constexpr double allRows = headingRows + LeaderboardSheet::rows + 0.5;
constexpr double frameShare = 0.88;  // of the frame's narrower side

constexpr double backdropAlpha = 0.85;
constexpr double cornerShare = 1.0 / 18;  // of the box's width, as in the app's other boxes
constexpr double stripeAlpha = 0.15;
constexpr double emptySignAlpha = 0.7;
constexpr double titleSize = 0.55;  // of a row
constexpr double numberSize = 0.45;
constexpr double emptySignSize = 1.8;

std::string dateOf(std::time_t time) {
  std::tm local{};
  std::array<char, 32> text{};
  if (::localtime_r(&time, &local)) std::strftime(text.data(), text.size(), "%Y-%m-%d", &local);
  return text.data();
}

/// Where the sheet's box stands: in the middle of `area` as the app sees it, for the app lays itself
/// out in portrait and may turn that by `rotation` on the stage.
engine::Sprite& addFrame(engine::Sprite& sheet, const Rect& area, double rotation, Rect& frame) {
  const bool isTurned = std::remainder(rotation, 180) != 0;
  frame = {0, 0, isTurned ? area.height : area.width, isTurned ? area.width : area.height};
  auto& turned = sheet.add<engine::Sprite>();
  turned.pivot = frame.center();
  turned.position = area.center();
  turned.rotation = rotation;
  return turned;
}

}  // namespace

LeaderboardSheet::LeaderboardSheet(engine::TextCache& textCache, const Rect& area,
                                   std::span<const LeaderboardEntry> entries,
                                   const engine::LeaderboardLook& look) {
  add<engine::Quad>(area, engine::black).alpha = backdropAlpha;
  Rect frame;
  engine::Sprite& turned = addFrame(*this, area, look.rotation, frame);
  const double unit = std::floor(frameShare * std::min(frame.width / columns, frame.height / allRows));
  const Rect boxArea{0, 0, columns * unit, allRows * unit};
  auto& box = turned.add<Sprite>();
  box.position = frame.center() - boxArea.center();

  // A place on the box, in rows from its top-left corner; columns run from the right in a language
  // that is written so.
  const auto cell = [&](double x, double y, double across, double down) {
    if (look.isRightToLeft) x = columns - x - across;
    return Rect{x * unit, y * unit, across * unit, down * unit};
  };
  const auto addText = [&](const std::string& text, const Rect& place, engine::TextStyle style,
                           engine::Color tint) -> engine::Label& {
    auto& label = box.add<engine::Label>(textCache, place, std::move(style), text);
    label.color = tint;
    return label;
  };

  const int boxWidth = static_cast<int>(boxArea.width);
  box.add(look.box(boxWidth * cornerShare, boxWidth, static_cast<int>(boxArea.height))).color = look.boxColor;
  auto& close = box.add(look.closeSign());
  close.pivot = close.box().center();
  addText(look.title, cell(1, 0.2, columns - 2, headingRows - 0.2),
          look.words(static_cast<int>(titleSize * unit)), look.textColor);

  const engine::TextStyle numbers =
      look.numbers(static_cast<int>(numberSize * unit)).aligned(HAlign::right, engine::VAlign::center);
  if (entries.empty()) {
    addText("—", cell(0, headingRows + 2.5, columns, 4), look.numbers(static_cast<int>(emptySignSize * unit)),
            look.textColor)
        .alpha = emptySignAlpha;
  }
  for (int rank = 1; const LeaderboardEntry& entry : entries) {
    const double y = headingRows + rank - 1;
    if (rank % 2 == 1) {
      const Rect stripe = cell(0.3, y, columns - 0.6, 1);
      auto& shade =
          box.add(look.box(0.25 * unit, static_cast<int>(stripe.width), static_cast<int>(stripe.height)));
      shade.position = {stripe.x, stripe.y};
      shade.color = engine::black;
      shade.alpha = stripeAlpha;
    }
    addText(std::to_string(rank++), cell(0.3, y, 1.2, 1),
            numbers.aligned(HAlign::center, engine::VAlign::center), look.textColor);
    addText(std::to_string(entry.score), cell(1.8, y, 3.2, 1), numbers, look.scoreColor);
    addText(dateOf(entry.time), cell(5.3, y, 3.2, 1), numbers, look.textColor);
  }
}

}  // namespace platform
