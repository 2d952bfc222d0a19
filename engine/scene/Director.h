#pragma once

#include <chrono>
#include <optional>

#include "engine/graphics/Texture.h"
#include "engine/graphics/Viewport.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// The root of one screen's nodes.
class Scene : public Node {
public:
    static Ref<Scene> with(Ref<Node> layer) {
        Ref<Scene> scene = make<Scene>();
        scene->addChild(std::move(layer));
        return scene;
    }
};

/// How one scene gives way to the next. Both run meanwhile, and input is ignored.
struct Transition {
    enum class Kind { cut, fade, slideInFromRight };

    Kind kind = Kind::cut;
    float seconds = 0;
};

/// Runs the scenes, frame by frame, and keeps the game's clock.
class Director {
public:
    Director();

    const Viewport& viewport() const { return view; }
    void setFrameSize(Size pixels);
    /// All of it is always shown, between black bars if need be.
    void setDesignResolution(Size points) { view.design = points; }
    /// The size of the window as the game sees it: the design resolution.
    Size winSize() const { return view.design; }

    double animationInterval() const { return interval; }
    void setAnimationInterval(double seconds) { interval = seconds; }
    /// While stopped, time stands still and input is ignored.
    void stopAnimation();
    void startAnimation();

    /// Takes effect at the start of the next frame; of several calls, the last wins.
    void replaceScene(Ref<Scene> next, Transition how = {});
    /// During a transition, the incoming one. Null before the first frame and after the end.
    Scene* runningScene() const { return scene.get(); }
    bool inTransition() const { return outgoing != nullptr; }
    /// Ends the application at the start of the next frame.
    void end() { ending = true; }
    bool hasEnded() const { return ending && !scene; }
    void shutDown();

    /// The time that the game has been given so far.
    std::chrono::duration<double> now() const { return std::chrono::duration<double>(clock); }
    float frameSeconds() const { return static_cast<float>(step); }

    /// One frame of play. A long wait, for loading or anything else, counts as a short one.
    void advance(double seconds);
    void draw();
    /// Calls `visit(node, toWorld)` for every visible node, in drawing order.
    void forEachDrawn(const std::function<void(const Node&, const Transform&)>& visit) const;

    void touch(TouchPhase phase, std::vector<Touch> touches);
    void backKey();

private:
    struct Change {
        Ref<Scene> scene;
        Transition transition;
    };

    void applyChange();
    void advanceTransition();
    void finishTransition();
    float transitionProgress() const;
    Scene* listeningScene() const { return inTransition() ? nullptr : scene.get(); }

    Viewport view;
    double interval = 0;
    bool animating = true;
    bool ending = false;
    bool justLoaded = false;
    double clock = 0;
    double step = 0;

    Ref<Scene> scene;
    Ref<Scene> outgoing;
    std::optional<Change> change;
    Transition transition;
    double transitionStart = 0;
    Texture curtain;

    Scheduler scheduler;
    InputDispatcher input;
};

Director& director();

}  // namespace engine
