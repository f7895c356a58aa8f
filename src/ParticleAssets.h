/*
 * Supplies the explosion's settings and its texture, whose atlas is loaded on the first call and
 * shared by later ones.
 */
#pragma once

#include "Assets.h"
#include "engine/ParticleSystem.h"

struct ParticleAssets {
  /// Defined by the build, from assets/particles/explosion.json.
  static const engine::ParticleConfig ExplosionConfig;

  static engine::TextureRegion ExplosionParticle() {
    static const engine::TextureAtlas atlas =
        initializeTextureAtlas(engine::TextureKind::picture, "particle");
    return atlas.getTexture("particle");
  }
};
