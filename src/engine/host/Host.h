#pragma once

#include "engine/Stage.h"
#include "engine/host/Audio.h"
#include "engine/host/Browser.h"
#include "engine/host/GameServices.h"
#include "engine/host/Random.h"
#include "engine/host/Store.h"

namespace engine {

/// Everything that an app gets from the system it runs on. All of it outlives the app.
struct Host {
  Stage& stage;
  Store& store;
  Random& random;
  Audio& audio;
  Browser& browser;
  GameServices& gameServices;
  double screenDensity;  ///< Dots per inch.
};

}  // namespace engine
