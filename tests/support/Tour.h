#pragma once

#include "tests/support/TestApp.h"

/// Called at each stop of a tour, with its name and the part of the stage that is in front.
using TourStop = std::function<void(const std::string& name, const engine::DisplayObject& front)>;

/// The menu's tabs, the rating prompt, the options and the other games.
void tourMenus(TestApp& app, const TourStop& stop);

/// Every box and message that a game can show.
void tourBoxes(TestApp& app, const TourStop& stop);

/// Each game's title overlay and instructions.
void tourTitles(TestApp& app, const TourStop& stop);

/// Each game, some moves in.
void tourGames(TestApp& app, const TourStop& stop);
