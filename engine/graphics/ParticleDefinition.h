#pragma once

#include <optional>
#include <string>

namespace engine {

/// A number that varies between particles: the key "x" gives its middle, "xVariance" how far it strays.
struct Spread {
    float middle = 0;
    float variance = 0;
};

/// What a particle file holds: an XML property list with these members' names as keys. Only `texture`
/// must be given. Lengths are points, angles degrees and times seconds.
struct ParticleDefinition {
    std::string texture;
    float maxParticles = 50;  ///< Alive at a time.
    float duration = -1;      ///< How long it emits; negative for ever.
    float emissionRate = 0;   ///< Particles a second; 0 emits them all at once.
    bool additive = false;

    Spread life{1};
    Spread x;  ///< Where a particle starts.
    Spread y;
    Spread angle{90};  ///< Its heading, anticlockwise from the right.
    Spread speed;
    float gravityX = 0;
    float gravityY = 0;
    float drag = 0;  ///< The share of its speed that it loses in a second, roughly.

    Spread startSize{32};
    Spread endSize{32};
    Spread rotation;  ///< Clockwise, at birth.
    Spread spin;      ///< Degrees a second.

    Spread red{1};  ///< The tint, from 0 to 1.
    Spread green{1};
    Spread blue{1};
    Spread alpha{1};
    float fadeIn = 0;      ///< The share of its life over which it appears.
    float fadeOut = 0.3f;  ///< The share of its life over which it vanishes.

    /// None if the file is missing or damaged, which is reported.
    static std::optional<ParticleDefinition> load(const std::string& file);
};

}  // namespace engine
