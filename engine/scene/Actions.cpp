/*
 * Builds the actions that move, turn, scale, fade and animate nodes. Each holds a length and a
 * begin function, which notes the node's state and returns a playback that sets the node for a
 * given progress. Sequences and eases wrap the begin and playback of other actions, so they can be
 * nested. Most actions work from the state noted at begin, but jumpBy and rotateBy add only what
 * has come due since their last call, which keeps changes made by others. A playback refers to its
 * node without owning it, so the node must outlive it.
 */
#include "engine/scene/Actions.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/graphics/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

Vec2 lift(Hops hops, float progress) {
    const float inHop = std::fmod(progress * static_cast<float>(hops.count), 1.0f);
    return {0, hops.height * 4 * inHop * (1 - inHop)};
}

// Takes no time and acts on the first call, whatever the progress. `done` belongs to the playback,
// so the effect happens again each time the action is begun.
Action instant(std::function<void(Node&)> effect) {
    return {0, [effect = std::move(effect)](Node& node) -> Playback {
                return [effect, &node, done = false](float) mutable {
                    if (!std::exchange(done, true)) effect(node);
                };
            }};
}

class SequencePlayback {
public:
    SequencePlayback(const Ref<const std::vector<Action>>& actions, float seconds, Node& node)
        : actions(actions), seconds(seconds), node(&node) {
        // Only the first step is begun here. The others must note the node's state when their turn
        // comes, after earlier steps have changed it.
        if (!actions->empty()) begun.push_back({actions->front().begin(node)});
    }

    // Goes through the steps from the first each time, so a long frame still begins and finishes
    // every step it passes over, in order. With steps of 1 and 2 seconds, progress 0.5 is 1.5
    // seconds in: the first step is at 1 and the second at 0.25.
    void operator()(float progress) {
        const float now = progress * seconds;
        float start = 0;
        for (std::size_t index = 0; index < actions->size(); ++index) {
            const Action& action = (*actions)[index];
            if (index == begun.size()) {
                // Steps that start at time 0 are begun even if easing makes the progress negative.
                if (start > 0 && now < start) return;
                begun.push_back({action.begin(*node)});
            }
            // A step at rest is left alone, so that it doesn't fight what came after it.
            const float own = progressOfStep(now, start, action.seconds);
            if (std::exchange(begun[index].progress, own) != own) begun[index].playback(own);
            start += action.seconds;
        }
    }

private:
    struct Step {
        Playback playback;
        // Unequal to every number, so that a step's first progress is always played.
        float progress = std::numeric_limits<float>::quiet_NaN();
    };

    // Time before the start belongs to the first timed step, time past the end to the last.
    float progressOfStep(float now, float start, float length) const {
        const float end = start + length;
        // A step without length is simply done, which also avoids dividing by zero. Only the last
        // timed step may overshoot: with two steps of 1 second, progress 1.1 leaves the first at 1
        // and puts the second at 1.2.
        if (length == 0 || now == end || (now > end && end < seconds)) return 1;
        // Reached when easing swings back to before a step that has already begun.
        if (now < start && start > 0) return 0;
        return (now - start) / length;
    }

    Ref<const std::vector<Action>> actions;
    float seconds;
    Node* node;
    // One entry for each step begun so far, in order, so its size is the index of the next one to
    // begin.
    std::vector<Step> begun;
};

Action eased(Action action, float (*curve)(float)) {
    action.begin = [begin = std::move(action.begin), curve](Node& node) -> Playback {
        // From 1 on the curve is left out, so the action lands exactly on its end however the
        // curve rounds.
        return
            [playback = begin(node), curve](float progress) { playback(progress < 1 ? curve(progress) : 1); };
    };
    return action;
}

// Pulls back by a tenth of the way before it sets off.
constexpr float backPull = 1.70158f;

// Runs from 0 at t = 0 to 1 at t = 1 and dips below 0 on the way: with backPull, t = 0.5 gives
// 0.25 * (1.35079 - 1.70158), about -0.088.
float backIn(float t, float pull) {
    return t * t * ((pull + 1) * t - pull);
}

}  // namespace

Action jumpTo(float seconds, Vec2 target, Hops hops) {
    return {seconds, [=](Node& node) -> Playback {
                return [=, &node, from = node.position(), mark = node.placementMark()](float progress) {
                    node.glide(lerp(from, target, progress) + lift(hops, progress), mark);
                };
            }};
}

Action moveTo(float seconds, Vec2 target) {
    return jumpTo(seconds, target, {});
}

Action jumpBy(float seconds, Vec2 offset, Hops hops) {
    return {seconds, [=](Node& node) -> Playback {
                return [=, &node, done = Vec2{}](float progress) mutable {
                    // The whole way due by now, of which only the part not yet given is added.
                    // Over 100 points without hops, going from progress 0.25 to 0.75 adds 50.
                    const Vec2 due = offset * progress + lift(hops, progress);
                    // Not a placement, or a move that began in mid-hop would miss its target.
                    node.glide(node.position() + (due - std::exchange(done, due)), node.placementMark());
                };
            }};
}

Action scaleTo(float seconds, Vec2 scale) {
    return {seconds, [=](Node& node) -> Playback {
                return [=, &node, from = node.scale()](float progress) {
                    node.setScale(lerp(from, scale, progress));
                };
            }};
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, {scale, scale});
}

Action scaleBy(float seconds, float factor) {
    // The target is known only at begin: a node then at scale 1.5 with a factor of 2 goes to 3.
    return {seconds, [=](Node& node) { return scaleTo(seconds, node.scale() * factor).begin(node); }};
}

Action rotateTo(float seconds, float degrees) {
    return {seconds, [=](Node& node) -> Playback {
                return [=, &node, from = node.rotation()](float progress) {
                    node.setRotation(std::lerp(from, degrees, progress));
                };
            }};
}

Action rotateBy(float seconds, float degrees) {
    return {seconds, [=](Node& node) -> Playback {
                return [=, &node, done = 0.0f](float progress) mutable {
                    // For 90 degrees, going from progress 0.2 to 0.5 adds 27.
                    node.setRotation(node.rotation() + degrees * (progress - std::exchange(done, progress)));
                };
            }};
}

Action fadeTo(float seconds, int opacity) {
    return {seconds, [=](Node& node) -> Playback {
                return [=, &node, from = node.opacity()](float progress) {
                    node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, progress))));
                };
            }};
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, opaque);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action animate(const std::vector<std::string>& frames, float secondsPerFrame) {
    const auto pictures = std::make_shared<std::vector<Ref<Texture>>>();
    // The action holds on to its pictures, so removeUnused() can't drop them while it exists.
    for (const std::string& frame : frames) pictures->push_back(textures().get(frame));
    const auto count = static_cast<float>(frames.size());
    return {secondsPerFrame * count, [=](Node& node) -> Playback {
                // Throws std::bad_cast at begin if the node is not a Sprite.
                return [=, &sprite = dynamic_cast<Sprite&>(node), shown = -1](float progress) mutable {
                    // Progress 1 would point one past the last frame, hence the upper bound: with
                    // 4 frames, 0.5 shows index 2 and 1 shows index 3. With no frames `due` is -1,
                    // the same as `shown`, and nothing is set.
                    const int due = static_cast<int>(std::min(std::max(progress * count, 0.0f), count - 1));
                    if (std::exchange(shown, due) != due) sprite.setFrame((*pictures)[due]);
                };
            }};
}

Action delay(float seconds) {
    return {seconds, [](Node&) -> Playback { return [](float) {}; }};
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

Action sequence(std::vector<Action> steps) {
    float seconds = 0;
    for (const Action& step : steps) seconds += step.seconds;
    // All playbacks share one constant list of steps instead of copying it.
    return {seconds,
            [seconds, shared = std::make_shared<const std::vector<Action>>(std::move(steps))](
                Node& node) -> Playback { return SequencePlayback(shared, seconds, node); }};
}

Action forever(Action action) {
    // Only sets the mark; repeating is left to whoever runs the action.
    action.endless = true;
    return action;
}

Action easeBackIn(Action action) {
    return eased(std::move(action), [](float t) { return backIn(t, backPull); });
}

Action easeBackOut(Action action) {
    // The same curve turned round in time and value, so it overshoots near the end: t = 0.5 gives
    // about 1.088.
    return eased(std::move(action), [](float t) { return 1 - backIn(1 - t, backPull); });
}

Action easeBackInOut(Action action) {
    return eased(std::move(action), [](float t) {
        // Each half covers half the way, and pulls harder to stray as far.
        constexpr float pull = backPull * 1.525f;
        // The halves meet at 0.5, because backIn() is 1 at t = 1 whatever the pull.
        return t < 0.5f ? backIn(2 * t, pull) / 2 : 1 - backIn(2 - 2 * t, pull) / 2;
    });
}

}  // namespace engine
