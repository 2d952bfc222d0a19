#pragma once

#include <string>
#include <vector>

#include "engine/graphics/ParticleDefinition.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// The particles that a file describes. They live in the node's own space, so they move and scale with it.
/// A hidden system stands still, and a finished one costs nothing.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& file);
    static Ref<ParticleSystem> create(const std::string& file) { return make<ParticleSystem>(file); }

    const std::string& file() const { return fileName; }
    /// Null if the file could not be read and none was set.
    const Ref<Texture>& texture() const { return picture; }
    void setTexture(const std::string& image);
    int particleCount() const { return static_cast<int>(particles.size()); }

    void draw(DrawList& list, const Transform& toTarget) const override;

private:
    struct Particle {
        float life = 0;
        Vec2 position;
        Vec2 velocity;
        float startSize = 0;
        float endSize = 0;
        float rotation = 0;
        float spin = 0;
        Colour colour;
        float alpha = 0;
        float age = 0;
    };

    void step();
    void emit();
    float presence(float shareOfLife) const;

    std::string fileName;
    ParticleDefinition definition;
    Ref<Texture> picture;
    std::vector<Particle> particles;
    float age = 0;
    float owed = 0;  ///< Particles due but not yet emitted.
};

}  // namespace engine
