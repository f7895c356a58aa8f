#pragma once

#include "Main.h"

/// Every screen of the app under its id.
std::span<const Main::ScreenEntry> screenTable();
