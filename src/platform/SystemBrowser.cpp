/*
 * Checks an address before SDL hands it to the desktop; refusals and failures both go to `report`.
 */
#include "platform/SystemBrowser.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Report.h"

namespace platform {

bool SystemBrowser::isWebAddress(std::string_view url) {
  // The scheme must be in lower case; bytes above 0x7F pass.
  return (url.starts_with("http://") || url.starts_with("https://")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

void SystemBrowser::open(const std::string& url) {
  if (!isWebAddress(url)) {
    report("only http and https addresses are opened");
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    report("cannot open " + url + ": " + SDL_GetError());
  }
}

}  // namespace platform
