#pragma once

#include <functional>
#include <string>

namespace platform {

/// Opens each of standard input, output and error that the program was started without on
/// `/dev/null`. A launcher may close them, and the next file opened would then take the number: a line
/// meant for standard error would land in a store, or one for standard output in the display's socket.
void openClosedStandardStreams();

/// What `work` writes on standard error, which is kept from it. Libraries that fail to reach a display
/// write their reasons there, which the program then gives in its own words.
std::string saidOnStandardError(const std::function<void()>& work);

}  // namespace platform
