#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"

// Of two "to" actions on one property the later one decides while both run. "By" actions add up. Placing a
// node while it moves shifts the rest of the move by as much.
namespace engine {

struct Hops {
    float height = 0;
    int count = 1;
};

Action moveTo(float seconds, Vec2 target);
Action jumpTo(float seconds, Vec2 target, Hops hops);
Action jumpBy(float seconds, Vec2 offset, Hops hops);
Action scaleTo(float seconds, Vec2 scale);
Action scaleTo(float seconds, float scale);
/// A `scaleTo` whose target is `factor` times the scale that the node has when it begins.
Action scaleBy(float seconds, float factor);
/// Clockwise and straight to the number: 0 to 360 is a full turn.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// The three fades start from the opacity the node has.
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// For a sprite: shows each picture in turn, at its own size, and keeps the last.
Action animate(const std::vector<std::string>& frames, float secondsPerFrame);

Action delay(float seconds);
Action show();
Action hide();
Action call(std::function<void()> function);

Action sequence(std::vector<Action> steps);
/// Only for a whole action, not for a step of another.
Action forever(Action action);

/// An ease bends its action's whole time line, waits included. The first and last moves overshoot.
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeBackInOut(Action action);

}  // namespace engine
