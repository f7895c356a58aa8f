#pragma once

#include <cstdio>
#include <string>

namespace platform {

/// Tells of a problem in one line on standard error.
inline void report(const std::string& problem) { std::fprintf(stderr, "tessaloo: %s\n", problem.c_str()); }

}  // namespace platform
