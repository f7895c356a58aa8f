#pragma once

#include "Main.h"

/// A golden line under the header that fades in, stays a moment and fades out. Each show brings it to
/// the front of its parent and replaces the one before.
class BonusLabel final : public engine::Label {
 public:
  BonusLabel(double labelWidth, double labelHeight, engine::HAlign hAlign = engine::HAlign::center);

  /// Whether the text gets a dark plate, which it needs to be read over a light board.
  bool hasPlate = false;

  void showBonus(int bonus);
  void showText(std::string_view message);

  void paint(engine::Painter& painter) const override;

 private:
  void flash(std::string_view message, int fontSize, double seconds);
  void fitPlate();

  std::unique_ptr<engine::DisplayObject> _plate;
};
