#pragma once

#include <cstdio>
#include <string>

namespace platform {

/// Tells of a problem in one line on standard error.
inline void report(const std::string& problem) { std::fprintf(stderr, "tessaloo: %s\n", problem.c_str()); }

/// Tells why the program stops, in one line on standard error and, where there is a display, in a message
/// box that waits for the player: started from a desktop entry, the program has no terminal to read. A
/// request to end (terminate, interrupt, hang up) ends the wait, and the box with it.
void reportStop(const char* title, const std::string& problem);

}  // namespace platform
