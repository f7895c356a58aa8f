/*
 * Makes the images, buttons and text styles of the screens and hands each object to the caller,
 * who owns it. Most shapes are regions of the shared interface atlas, placed in a box and tinted.
 * Rounded quads and the close button are drawn into textures instead, at sizes known only at run
 * time. Blinking runs on the app's clock, one tween starting the next.
 */
#include "Assets.h"
#include "CloseRQuadButtonBitmap.h"
#include "Main.h"
#include "rules/HexLayout.h"

namespace {

using engine::Button;
using engine::Image;
using engine::Rect;

constexpr double blinkTime = 0.25;
constexpr double closeButtonScale = 0.8;
constexpr engine::Color closeCrossColor = 0xFF0000;

Rect hexagonBox(double side) { return {0, 0, side, std::floor(side * rules::hexAspect)}; }

// Runs one tween and, when it completes, calls itself with the two colours swapped and one step
// fewer. `target` is captured by reference while the colours and the count are copied, so it must
// still exist when a step completes.
void blink(engine::DisplayObject& target, engine::Color next, engine::Color afterNext, int stepsLeft) {
  if (stepsLeft == 0) return;
  Main::clock().tween(target, {.time = blinkTime, .color = next, .onComplete = [=, &target] {
                                 blink(target, afterNext, next, stepsLeft - 1);
                               }});
}

}  // namespace

std::unique_ptr<Image> Main::hexagonImage(int side, Color tint) {
  return iconImage("hexagon", hexagonBox(side), tint);
}

std::unique_ptr<Image> Main::hexagonAngryImage(int side, Color tint) {
  return iconImage("hexagon-angry", hexagonBox(side), tint);
}

std::unique_ptr<Image> Main::roundedSquareImage(int side, Color tint) {
  return iconImage("roundedsquare", {0, 0, 1.0 * side, 1.0 * side}, tint);
}

// Each call draws a new texture, which belongs to the image, unlike the icons, which share one
// atlas.
std::unique_ptr<Image> Main::roundedQuadImage(double radius, int quadWidth, int quadHeight, Color tint) {
  auto drawing = std::make_unique<RoundedQuad>(radius, quadWidth, quadHeight);
  auto image = std::make_unique<Image>(std::make_unique<engine::Texture>(std::move(drawing)));
  image->color = tint;
  return image;
}

std::unique_ptr<Image> Main::iconImage(std::string_view icon, const Rect& box, Color tint) {
  auto image = std::make_unique<Image>(Assets::getTexture(icon));
  image->name = icon;
  image->place(box);
  image->color = tint;
  return image;
}

std::unique_ptr<Button> Main::iconButton(std::string_view icon, const Rect& box,
                                         std::function<void()> onTriggered) {
  auto button = std::make_unique<Button>(Assets::getTexture(icon), dfGlowStyle());
  button->name = icon;
  button->place(box);
  button->onTriggered = std::move(onTriggered);
  return button;
}

// Needs the metrics for its size. The colours are part of the drawing, so the buttons made from it
// need no tint.
void Main::drawCloseTexture() {
  _closeTexture = std::make_unique<engine::Texture>(
      std::make_unique<CloseRQuadButtonBitmap>(static_cast<int>(_tileCornerRadius * 0.9), _pauseBtnWidth,
                                               _pauseBtnWidth, engine::white, closeCrossColor));
}

// `drawCloseTexture` must have run, since the texture is dereferenced here; every close button
// uses that one drawing.
std::unique_ptr<Button> Main::closeButton(std::function<void()> onTriggered) {
  auto button = std::make_unique<Button>(engine::TextureRegion::whole(*_closeTexture));
  button->name = "close";
  button->scale = closeButtonScale;
  button->onTriggered = std::move(onTriggered);
  return button;
}

std::unique_ptr<engine::Sprite> Main::portraitContainer() {
  auto container = std::make_unique<Sprite>();
  if (_isLandscape) {
    // The turn is about the top left corner, which therefore moves to the bottom of the stage. On
    // a stage of 960 by 540, the container's point (0, 0) lands at (0, 540) and (540, 960) at
    // (960, 0).
    container->position.y = _stageHeight;
    container->rotation = portraitTurn();
  }
  return container;
}

void Main::blinkingTween(engine::DisplayObject& target, Color firstColor, Color secondColor) {
  // Four steps of 0.25 s: first, second, first, second. An odd number would end on `firstColor`.
  blink(target, firstColor, secondColor, 4);
}

// `language` indexes the language codes and must be valid. A right-to-left language at size 40
// gets a leading of -40, whatever the caller passes.
engine::TextStyle Main::textStyle(int fontSize, double leading, int language) {
  const bool isRTL = isRightToLeft(language);
  return {.font = {isRTL ? "" : "Arial", std::string(TransLang::codes[language]), true},
          .size = 1.0 * fontSize,
          .leading = isRTL ? -fontSize : leading,
          .wordWrap = true};
}

// Takes no language and, unlike `textStyle`, does not ask for wrapping.
engine::TextStyle Main::switch2TextFieldTextRenderer(int fontSize) {
  return {.font = {.family = "Arial", .bold = true}, .size = 1.0 * fontSize};
}
