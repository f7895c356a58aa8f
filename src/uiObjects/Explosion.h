#pragma once

#include "Main.h"
#include "ParticleAssets.h"

/// The burst of golden sparks at a bonus or a win.
class Explosion final : public engine::ParticleSystem {
 public:
  Explosion() : ParticleSystem(ParticleAssets::ExplosionConfig, ParticleAssets::ExplosionParticle()) {
    // Both have an alpha of 0; it is the configuration's alpha variance that makes a spark shine.
    color = startColor = endColor = Main::_goldenColor;
  }
};
