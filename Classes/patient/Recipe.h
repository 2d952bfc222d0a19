#pragma once

#include <initializer_list>
#include <variant>
#include <vector>

#include "Classes/patient/Part.h"
#include "engine/core/Geometry.h"

/// The notation that expressions are written in. Points are offsets from a part's origin, scales are factors
/// of S, and every step of a recipe starts in the same frame. `ExpressionPlayer` performs it.
namespace recipe {

/// What a recipe may ask about the patient who plays it.
struct Situation {
    int patient = 0;
    bool openMouth = false;
    bool toolBusy = false;
    bool brushInUse = false;
    bool thermometerInUse = false;
};
using Question = bool (*)(const Situation&);

enum class Ease { none, backInOut };

struct Bounce {
    float height = 0;
    int count = 1;
    float seconds = 0;
};

// At once.
struct Stop {};
struct Place {
    engine::Vec2 offset;
};
struct SetScale {
    engine::Vec2 factors;
};
struct Picture {
    int frame;
};
struct Flip {
    bool flipped;
};

// Over time.
struct Move {
    std::vector<engine::Vec2> path;
    float secondsPerLeg;
    Ease ease;
};
struct Hop {
    engine::Vec2 offset;
    Bounce bounce;
};
struct Scale {
    engine::Vec2 factors;
    float seconds;
    Ease ease;
};
struct Frames {
    std::vector<int> frames;
    float secondsPerFrame;
};

using Gesture = std::variant<Stop, Place, SetScale, Picture, Flip, Move, Hop, Scale, Frames>;

struct Step {
    struct Condition {
        Question question;
        bool answer;
    };

    Part part;
    Gesture gesture;
    std::vector<Condition> conditions = {};

    bool appliesIn(const Situation& situation) const;
};

/// A list of steps. Recipes written in a list make one recipe.
struct Recipe {
    Recipe() = default;
    Recipe(std::initializer_list<Recipe> rows);

    std::vector<Step> steps;
};

/// One part, or several that do the same.
struct Parts {
    Parts(Part part) : list{part} {}
    Parts(std::initializer_list<Part> parts) : list(parts) {}

    std::vector<Part> list;
};

/// Ends whatever the parts are doing. No other step does: it runs beside what was there.
Recipe stop(const Parts& parts);
Recipe place(const Parts& parts, engine::Vec2 offset);
Recipe setScale(const Parts& parts, engine::Vec2 factors);
Recipe picture(const Parts& parts, int frame);
Recipe flip(const Parts& parts, bool flipped);

Recipe move(const Parts& parts, engine::Vec2 offset, float seconds, Ease ease = Ease::none);
Recipe wander(const Parts& parts, const std::vector<engine::Vec2>& path, float secondsPerLeg);
Recipe hop(const Parts& parts, engine::Vec2 offset, Bounce bounce);
Recipe scale(const Parts& parts, engine::Vec2 factors, float seconds, Ease ease = Ease::none);
/// The last frame stays.
Recipe frames(const Parts& parts, const std::vector<int>& numbers, float secondsPerFrame);

/// The question is asked each time the recipe is played.
Recipe when(Question question, Recipe then, Recipe otherwise = {});
/// Left and right change places.
Recipe mirrored(Recipe original);

}  // namespace recipe
