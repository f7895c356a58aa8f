// screenshots <folder> <WIDTHxHEIGHT@DPI> <menus|boxes|titles|games> [language code] [left]
//
// Saves a picture of each stop of a tour, as the real renderer draws it, for a person to look at.

#include "tests/support/Offscreen.h"
#include "tests/support/Tour.h"
#include "tools/Tool.h"

namespace {

// Packs a picture as binary PPM: a text header, then three bytes for each pixel, red first. The
// cast keeps the low eight bits of each shift, so 0x123456 becomes the bytes 12, 34 and 56 in hex.
std::string toPpm(const Picture& picture) {
  std::string bytes = "P6 " + std::to_string(picture.width) + ' ' + std::to_string(picture.height) + " 255\n";
  for (const engine::Color pixel : picture.pixels) {
    for (const int shift : {16, 8, 0}) bytes += static_cast<char>(pixel >> shift);
  }
  return bytes;
}

void shoot(const tools::Arguments& arguments) {
  const std::map<std::string, void (*)(TestApp&, const TourStop&)> tours{
      {"menus", tourMenus}, {"boxes", tourBoxes}, {"titles", tourTitles}, {"games", tourGames}};
  // Without three arguments `screen` is empty, and the condition below then stops before it reads
  // arguments[2].
  const auto screen = arguments.size() >= 3 ? platform::ScreenSetting::parse(arguments[1]) : std::nullopt;
  if (!screen || !tours.contains(arguments[2])) {
    throw std::runtime_error(
        "usage: screenshots <folder> <WIDTHxHEIGHT@DPI> <menus|boxes|titles|games> [language] [left]");
  }
  const std::string code = arguments.size() > 3 ? arguments[3] : "en";
  const auto window = offscreenWindow(screen->width, screen->height);

  TestApp app;
  // The language is stored as its position in `TransLang::codes`, not as the code itself.
  app.setStored("language",
                static_cast<double>(std::ranges::find(TransLang::codes, code) - TransLang::codes.begin()));
  // The fifth argument counts by being there, whatever its text.
  app.setStored("_isLeftHand", arguments.size() > 4);
  // Comes after the settings, since it builds the app anew on the wanted screen from the document
  // that holds them.
  app.launch({screen->width, screen->height, 1.0 * screen->density});
  tours.at(arguments[2])(app, [&](const std::string& name, const engine::DisplayObject&) {
    tools::writeFile(std::filesystem::path(arguments[0]) / (name + '-' + code + ".ppm"),
                     toPpm(Picture::take(*window, app.stage())));
  });
}

}  // namespace

int main(int argc, char** argv) { return tools::runTool(argc, argv, shoot); }
