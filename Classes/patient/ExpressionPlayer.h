#pragma once

#include <map>
#include <set>

#include "Classes/frame/DesignScale.h"
#include "Classes/patient/Recipe.h"

/// Plays recipes on the sprites of one patient. Steps for a part that it wasn't given are left out, which is
/// how the open mouth shares its expressions with the full face.
class ExpressionPlayer : DesignScale {
public:
    /// Recipes measure their offsets from `origin`, a design point.
    void addPart(Part part, engine::Sprite& sprite, engine::Vec2 origin);

    /// Holds every picture that the recipe may show, so that playing it never waits for one.
    void prepare(const recipe::Recipe& recipe, int patient);
    void play(const recipe::Recipe& recipe, const recipe::Situation& situation) const;

private:
    struct Actor {
        engine::Sprite* sprite;
        engine::Vec2 origin;
    };

    std::map<Part, Actor> actors;
    std::set<engine::Ref<engine::Texture>> heldPictures;
};
