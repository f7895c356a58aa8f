#pragma once

#include <vector>

#include "engine/Clock.h"
#include "engine/Texture.h"

namespace engine {

/// A range from which each particle draws its own value.
struct Spread {
  double from = 0;
  double to = 0;
};

struct ParticleConfig {
  double particlesPerSecond = 0;
  Spread lifespan;       ///< Seconds.
  Spread reach;          ///< How far a particle flies, as a share of the minimum radius.
  Spread size;           ///< At birth, as a share of the minimum radius.
  Spread swirl;          ///< Degrees that a particle turns about the emitter in its life.
  Spread alphaVariance;  ///< Added to the alpha of the start colour.
  Spread whiteness;      ///< How far the colour is mixed toward white.
};

/// A burst of particles that fly outward from the object's position, shrink and fade.
class ParticleSystem : public DisplayObject {
 public:
  /// 0xAARRGGBB. A particle blends from the one to the other in its life.
  std::uint32_t startColor = 0xFFFFFFFF;
  std::uint32_t endColor = 0x00FFFFFF;
  double minRadius = 100;

  /// Called once the last particle has died.
  std::function<void()> onComplete;

  ParticleSystem(const ParticleConfig& config, const TextureRegion& texture);

  /// Emits for `seconds`.
  void start(Clock& clock, double seconds);

  void paint(Painter& painter) const override;

 private:
  /// A particle's whole flight follows from what it drew at birth.
  struct Particle {
    double birth = 0;
    double lifespan = 0;
    double angle = 0;
    double reach = 0;
    double size = 0;
    double swirl = 0;
    double extraAlpha = 0;
    double whiteness = 0;
  };

  ParticleConfig _config;
  TextureRegion _texture;
  std::vector<Particle> _particles;
  double _time = 0;
};

}  // namespace engine
