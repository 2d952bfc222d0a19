/*
 * Moves the game on one frame at a time. A requested scene waits in `change` until the next frame
 * takes it up; then the clock advances, the scheduler runs the scenes on show, and a transition
 * under way takes its step. The replaced scene stays in `outgoing` until the transition ends, so a
 * non-null `outgoing` is what marks a transition, keeps both scenes drawn and shuts out input.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/net/HttpClient.h"

namespace engine {
namespace {

constexpr double longestStep = 0.1;

}  // namespace

Director::Director() : curtain("curtain", {1, 1}, [] { return Bitmap(1, 1, {.alpha = opaque}); }) {}

void Director::setFrameSize(Size pixels) {
    view.frame = {std::max(1.0f, pixels.width), std::max(1.0f, pixels.height)};
}

void Director::stopAnimation() {
    // Posts just on the change from running to stopped, so a second call in a row sends nothing.
    if (std::exchange(animating, false)) notifications().post(goingToBackground);
}

void Director::startAnimation() {
    if (!std::exchange(animating, true)) justLoaded = true;
}

void Director::replaceScene(Ref<Scene> next, Transition how) {
    change = {std::move(next), how};
}

void Director::shutDown() {
    // Goes first so that a scene on its way out also gets its exit(). `change` is cleared last,
    // which also drops a replacement asked for while the scene exits.
    finishTransition();
    if (scene) scene->exit();
    scene.reset();
    change.reset();
}

void Director::applyChange() {
    // A transition still under way must end here, or its old scene would be overwritten in
    // `outgoing` without an exit().
    finishTransition();
    // Emptied before enter() runs, so a scene that asks for its successor while entering has that
    // request kept for the next frame.
    Change next = *std::exchange(change, std::nullopt);
    outgoing = std::exchange(scene, std::move(next.scene));
    transition = next.transition;
    transitionStart = clock;
    if (transition.kind == Transition::Kind::cut) finishTransition();
    scene->enter();
}

void Director::finishTransition() {
    if (!outgoing) return;
    outgoing->exit();
    outgoing.reset();
    // A slide or a fade stops just short of its end, so the new scene is put exactly in place and
    // made visible here.
    scene->setPosition({});
    scene->setVisible(true);
    // Comes after the old scene is released, so that pictures held by it alone can count as
    // unused.
    textures().removeUnused();
}

float Director::transitionProgress() const {
    return static_cast<float>(clock - transitionStart) / transition.seconds;
}

void Director::advanceTransition() {
    const float progress = transitionProgress();
    if (progress > 0.9999f) {
        finishTransition();
    } else if (transition.kind == Transition::Kind::fade) {
        outgoing->setVisible(progress < 0.5f);
        scene->setVisible(progress >= 0.5f);
    } else {
        // Starts fast and ends slowly: halfway through, 0.5 gives 0.75. With a design width of 800
        // the old scene is then at -600 and the new one at 200, still edge to edge.
        const float slowingDown = progress * (2 - progress);
        outgoing->setPosition({-view.design.width * slowingDown, 0});
        scene->setPosition({view.design.width * (1 - slowingDown), 0});
    }
}

void Director::advance(double seconds) {
    // Tested before `animating`, so an end that was asked for goes through while stopped too.
    if (ending) return shutDown();
    if (!animating) return;

    // A new scene is built before the frame that starts it, and its pictures are decoded after it.
    const bool loading = std::exchange(justLoaded, change.has_value()) || change;
    // A wait of 2 seconds counts as 0.1, or as one interval at most when loading. A negative time
    // counts as 0.
    step = std::clamp(seconds, 0.0, loading ? interval : longestStep);
    if (change) applyChange();
    clock += step;

    if (outgoing) scheduler.gather(*outgoing);
    if (scene) scheduler.gather(*scene);
    scheduler.advance(step);
    // Follows the scheduler, so the transition has the last word on where the two scenes are.
    if (outgoing) advanceTransition();
    audio().advance(step);
    http().deliverResponses();
}

void Director::forEachDrawn(const std::function<void(const Node&, const Transform&)>& visit) const {
    if (scene) scene->forEachDrawn({}, visit);
    if (!outgoing) return;
    // What a scene keeps beside the window must not show on its neighbour. So the old one covers the new, but
    // only up to its own edge.
    const float edge = outgoing->position().x + view.design.width;
    outgoing->forEachDrawn({}, [&](const Node& node, const Transform& toWorld) {
        // With a width of 800 and the old scene at -600, the edge is at 200. A node whose box
        // starts at 300 is left out, while one that straddles the edge is drawn whole.
        if (toWorld(Box::of(node.size())).left < edge) visit(node, toWorld);
    });
}

void Director::draw() {
    DrawList list(view.design);
    forEachDrawn([&list](const Node& node, const Transform& toWorld) { node.draw(list, toWorld); });
    if (outgoing && transition.kind == Transition::Kind::fade) {
        // Rises from 0 to 1 and falls back: progress 0.25 gives 0.5, and 0.5 gives full black,
        // just when the two scenes swap visibility.
        const float darkness = 1 - std::abs(2 * transitionProgress() - 1);
        list.add({&curtain, view.design, {}, {}, static_cast<int>(darkness * opaque)});
    }
    renderer().drawScreen(list, view);
}

void Director::touch(TouchPhase phase, std::vector<Touch> touches) {
    // In the background nothing may be played with, but a menu must still learn that its finger is gone.
    if (!animating && phase == TouchPhase::ended) phase = TouchPhase::cancelled;
    const bool heard = animating || phase == TouchPhase::cancelled;
    input.touch(heard ? listeningScene() : nullptr, phase, std::move(touches));
}

void Director::backKey() {
    if (animating) InputDispatcher::backKey(listeningScene());
}

}  // namespace engine
