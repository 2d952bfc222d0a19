/*
 * Turns the calls that an expression is written with into a flat list of steps, each with one
 * part, one gesture and its conditions. The builders go through forEach, while when and mirrored
 * rewrite the steps of finished recipes. Nothing moves here: conditions are stored as questions,
 * and appliesIn answers them later.
 */
#include "Classes/patient/Recipe.h"

#include <algorithm>

using namespace engine;

namespace recipe {
namespace {

Recipe forEach(const Parts& parts, const Gesture& gesture) {
    Recipe result;
    for (const Part part : parts.list) result.steps.push_back({part, gesture});
    return result;
}

// Works by field name, so a gesture with none of these fields, such as Scale, stays as it is. An
// offset of (5, 3) becomes (-5, 3).
void mirror(auto& gesture) {
    if constexpr (requires { gesture.offset; }) gesture.offset.x *= -1;
    if constexpr (requires { gesture.flipped; }) gesture.flipped = !gesture.flipped;
    if constexpr (requires { gesture.path; }) {
        for (Vec2& point : gesture.path) point.x *= -1;
    }
}

}  // namespace

// A step without conditions always applies; one inside nested calls of when needs all its answers
// to match.
bool Step::appliesIn(const Situation& situation) const {
    return std::ranges::all_of(conditions, [&](const Condition& condition) {
        return condition.question(situation) == condition.answer;
    });
}

Recipe::Recipe(std::initializer_list<Recipe> rows) {
    for (const Recipe& row : rows) steps.insert(steps.end(), row.steps.begin(), row.steps.end());
}

Recipe stop(const Parts& parts) {
    return forEach(parts, Stop{});
}

Recipe place(const Parts& parts, Vec2 offset) {
    return forEach(parts, Place{offset});
}

Recipe setScale(const Parts& parts, Vec2 factors) {
    return forEach(parts, SetScale{factors});
}

Recipe picture(const Parts& parts, int frame) {
    return forEach(parts, Picture{frame});
}

Recipe flip(const Parts& parts, bool flipped) {
    return forEach(parts, Flip{flipped});
}

Recipe move(const Parts& parts, Vec2 offset, float seconds, Ease ease) {
    return forEach(parts, Move{{offset}, seconds, ease});
}

// Three points at 0.2 seconds a leg take 0.6 seconds.
Recipe wander(const Parts& parts, const std::vector<Vec2>& path, float secondsPerLeg) {
    return forEach(parts, Move{path, secondsPerLeg, Ease::none});
}

Recipe hop(const Parts& parts, Vec2 offset, Bounce bounce) {
    return forEach(parts, Hop{offset, bounce});
}

Recipe scale(const Parts& parts, Vec2 factors, float seconds, Ease ease) {
    return forEach(parts, Scale{factors, seconds, ease});
}

Recipe frames(const Parts& parts, const std::vector<int>& numbers, float secondsPerFrame) {
    return forEach(parts, Frames{numbers, secondsPerFrame});
}

// Both branches are kept, and their steps get the same question with opposite answers, so a given
// situation plays just one of them.
Recipe when(Question question, Recipe then, Recipe otherwise) {
    for (Step& step : then.steps) step.conditions.push_back({question, true});
    for (Step& step : otherwise.steps) step.conditions.push_back({question, false});
    return {then, otherwise};
}

Recipe mirrored(Recipe original) {
    for (Step& step : original.steps) {
        step.part = opposite(step.part);
        std::visit([](auto& gesture) { mirror(gesture); }, step.gesture);
    }
    return original;
}

}  // namespace recipe
