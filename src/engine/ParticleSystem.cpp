/*
 * Computes a burst of particles without stepping them one by one: starting draws fixed random
 * values for each particle, and a frame job moves only the shared time. Painting then works out
 * place, size, colour and opacity from a particle's age and those values.
 */
#include "engine/ParticleSystem.h"

#include "engine/Painter.h"
#include "engine/host/Random.h"

namespace engine {
namespace {

double alphaOf(std::uint32_t argb) { return (argb >> 24) / 255.0; }

}  // namespace

ParticleSystem::ParticleSystem(const ParticleConfig& config, const TextureRegion& texture)
    : _config(config), _texture(texture) {
  touchable = false;
}

void ParticleSystem::start(Clock& clock, double seconds) {
  // A source of its own, so that an effect never changes what a seeded game deals.
  SeededRandom random(1);
  const auto draw = [&](Spread spread) { return std::lerp(spread.from, spread.to, random.next()); };

  // Beginning with `seconds` keeps the completion from coming before the emission ends, even if
  // there are no particles.
  double lastDeath = seconds;
  _time = 0;
  _particles.resize(static_cast<std::size_t>(seconds * _config.particlesPerSecond));
  for (Particle& particle : _particles) {
    particle = {.birth = draw({0, seconds}),
                .lifespan = draw(_config.lifespan),
                .angle = draw({0, 360}),
                .reach = draw(_config.reach),
                .size = draw(_config.size),
                .swirl = draw(_config.swirl),
                .extraAlpha = draw(_config.alphaVariance),
                .whiteness = draw(_config.whiteness)};
    lastDeath = std::max(lastDeath, particle.birth + particle.lifespan);
  }

  const Clock::JobId flight = clock.everyFrame(*this, [this](double passed) { _time += passed; });
  clock.delayCall(*this, lastDeath, [this, &clock, flight] {
    clock.cancel(flight);
    if (onComplete) onComplete();
  });
}

void ParticleSystem::paint(Painter& painter) const {
  for (const Particle& particle : _particles) {
    // Age runs from 0 at birth to 1 at death; outside that range the particle is unborn or dead.
    const double age = (_time - particle.birth) / particle.lifespan;
    if (age < 0 || age >= 1) continue;

    const double distance = minRadius * particle.reach * ease(Easing::easeOut, age);
    // Scaling and turning (1, 0) converts distance and angle into a place around the emitter.
    // Halfway through its life a particle has covered 0.875 of its distance, so it starts fast and
    // slows down.
    const Point centre =
        Matrix::placing({}, {}, distance, particle.angle + particle.swirl * age).apply({1, 0});
    const double size = minRadius * particle.size * (1 - age / 2);
    const double opacity =
        std::lerp(alphaOf(startColor) + particle.extraAlpha, alphaOf(endColor), ease(Easing::easeIn, age));
    const Color tint = mix(mix(startColor, endColor, age) & color, white, particle.whiteness);
    painter.drawTexture(_texture, {centre.x - size / 2, centre.y - size / 2, size, size}, tint,
                        std::min(opacity, 1.0));
  }
}

}  // namespace engine
