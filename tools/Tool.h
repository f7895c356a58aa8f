#pragma once

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

using Arguments = std::vector<std::string>;

/// Runs a build-time program: what `body` throws becomes one line and a failing exit status.
inline int runTool(int argc, char** argv, void (*body)(const Arguments&)) {
  try {
    body({argv + 1, argv + argc});
    return EXIT_SUCCESS;
  } catch (const std::exception& problem) {
    std::cerr << std::filesystem::path(argv[0]).filename().string() << ": " << problem.what() << '\n';
    return EXIT_FAILURE;
  }
}

inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  if (!(file << bytes).flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace tools
