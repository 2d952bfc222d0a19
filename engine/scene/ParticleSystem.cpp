/*
 * Runs a particle effect from a loaded definition. The constructor schedules `step`, which turns
 * the frame's time into a debt of particles, lets `emit` pay it, then moves, ages and removes
 * particles; `draw` turns those left into quads without changing them. Once emission has ended and
 * the last particle is gone, `step` unschedules itself.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Chance.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

float pick(Spread spread) {
    return spread.middle + spread.variance * chance().scatter();
}

std::uint8_t pickChannel(Spread spread) {
    return static_cast<std::uint8_t>(255 * std::clamp(pick(spread), 0.0f, 1.0f));
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& file) : fileName(file) {
    const std::optional<ParticleDefinition> loaded = ParticleDefinition::load(file);
    if (!loaded) return;
    definition = *loaded;
    setTexture(definition.texture);
    // A steady system owes its first particle at once instead of after 1 / rate seconds; without a
    // rate, all of `maxParticles` falls due in the first step as one burst.
    owed = definition.emissionRate > 0 ? 1 : definition.maxParticles;
    schedule(&ParticleSystem::step);
}

void ParticleSystem::setTexture(const std::string& image) {
    picture = textures().get(image);
}

void ParticleSystem::emit() {
    const ParticleDefinition& d = definition;
    const Vec2 heading = Transform::place({}, {}, {1, 1}, -pick(d.angle)).xAxis;
    particles.push_back({
        .life = pick(d.life),
        .position = {pick(d.x), pick(d.y)},
        .velocity = heading * pick(d.speed),
        .startSize = pick(d.startSize),
        .endSize = pick(d.endSize),
        .rotation = pick(d.rotation),
        .spin = pick(d.spin),
        .colour = {pickChannel(d.red), pickChannel(d.green), pickChannel(d.blue)},
        .alpha = std::clamp(pick(d.alpha), 0.0f, 1.0f),
    });
}

void ParticleSystem::step() {
    if (!isShown()) return;
    const float seconds = director().frameSeconds();
    // Judged before `age` grows, so a duration of 0 still gets the one step its burst needs. A
    // negative duration never ends.
    const bool emitting = definition.duration < 0 || age <= definition.duration;
    age += seconds;
    if (emitting) {
        // At 30 a second, a frame of 0.05 s adds 1.5 to an `owed` of 1: two go out and 0.5 is
        // carried over. What a full system cannot emit is dropped, not saved up.
        for (owed += std::max(0.0f, definition.emissionRate) * seconds; owed >= 1; --owed) {
            if (static_cast<float>(particles.size()) < definition.maxParticles) emit();
        }
    }

    const Vec2 pull = Vec2{definition.gravityX, definition.gravityY} * seconds;
    // Exponential decay slows a particle as much over two short frames as over one of their
    // combined length.
    const float keptSpeed = std::exp(-std::max(0.0f, definition.drag) * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + pull;
        particle.position = particle.position + particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // This also removes a particle whose life was picked at zero or less, so `draw` can divide by
    // `life`.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!emitting && particles.empty()) {
        particles.shrink_to_fit();
        unschedule(&ParticleSystem::step);
    }
}

float ParticleSystem::presence(float shareOfLife) const {
    // An `over` of 0 yields 1 without dividing. With a `fadeIn` of 0.2, a share of 0.1 gives 0.5.
    const auto ramp = [](float share, float over) { return share < over ? share / over : 1; };
    return ramp(shareOfLife, definition.fadeIn) * ramp(1 - shareOfLife, definition.fadeOut);
}

void ParticleSystem::draw(DrawList& list, const Transform& toTarget) const {
    for (const Particle& particle : particles) {
        const float share = particle.age / particle.life;
        const float side = std::max(0.0f, std::lerp(particle.startSize, particle.endSize, share));
        const Transform own =
            Transform::place(particle.position, {0.5f, 0.5f}, {side, side}, particle.rotation);
        list.add({picture.get(),
                  {1, 1},
                  toTarget * own,
                  particle.colour,
                  static_cast<int>(static_cast<float>(opacity()) * particle.alpha * presence(share)),
                  definition.additive ? Blend::add : Blend::over});
    }
}

}  // namespace engine
