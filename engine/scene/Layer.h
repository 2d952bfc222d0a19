#pragma once

#include <set>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// How a layer takes its touches. The default is whole sets, after every one-touch handler.
struct TouchMode {
    bool oneByOne = false;
    int priority = 0;       ///< Lower comes first.
    bool swallows = false;  ///< Hides the touches it claims from all later handlers.
};

/// A node the size of the window, placed by its corner, that can listen to touches and the back key.
/// It listens while it is in the running scene, visible or not.
class Layer : public Node {
public:
    explicit Layer(TouchMode mode = {});
    static Ref<Layer> create() { return make<Layer>(); }

    bool isTouchEnabled() const { return touchEnabled; }
    void setTouchEnabled(bool enabled);
    void setBackKeyEnabled(bool enabled) { backKeyEnabled = enabled; }

protected:
    // One by one. A layer that answers true to `oneTouchBegan` has claimed the touch and gets the rest of it.
    virtual bool oneTouchBegan(const Touch&) { return false; }
    virtual void oneTouchMoved(const Touch&) {}
    virtual void oneTouchEnded(const Touch&) {}
    virtual void oneTouchCancelled(const Touch&) {}
    /// The layer stopped listening, so the touches it claimed will not end for it.
    virtual void touchesLost() {}

    // Whole sets. A move, an end or a cancel may come without its beginning.
    virtual void touchesBegan(Touches) {}
    virtual void touchesMoved(Touches) {}
    virtual void touchesEnded(Touches) {}
    /// The fingers were taken away, by the system rather than lifted.
    virtual void touchesCancelled(Touches) {}

    virtual void backKeyPressed() {}

    void onEnter() override;
    void onExit() override;

private:
    friend class InputDispatcher;

    bool listens() const { return touchEnabled && isRunning(); }
    void dropClaims();

    TouchMode mode;
    bool touchEnabled = false;
    bool backKeyEnabled = false;
    std::uint64_t registration = 0;
    std::set<int> claimed;
};

}  // namespace engine
