// bakeSounds <recipes.json> <output folder>
//
// Bakes each sound recipe into <name>.pcm: headerless signed 16-bit little-endian mono.

#include "tools/Synthesizer.h"
#include "tools/Tool.h"

namespace {

void bake(const tools::Arguments& arguments) {
  if (arguments.size() != 2) throw std::runtime_error("usage: bakeSounds <recipes.json> <output folder>");
  for (const auto& [name, samples] : tools::synthesize(arguments[0])) {
    std::string bytes;
    for (const std::int16_t sample : samples)
      bytes += {static_cast<char>(sample), static_cast<char>(sample >> 8)};
    tools::writeFile(std::filesystem::path(arguments[1]) / (name + ".pcm"), bytes);
  }
}

}  // namespace

int main(int argc, char** argv) { return tools::runTool(argc, argv, bake); }
