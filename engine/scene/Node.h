#pragma once

#include <concepts>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Colour.h"
#include "engine/scene/Action.h"
#include "engine/scene/Timer.h"

namespace engine {

class DrawList;

/// Something in a scene: it has a place, owns its children, and runs actions and timers.
///
/// Actions and timers wait while the node is not in the running scene. Any of them may add or remove nodes,
/// actions and timers, its own included; what it starts counts from the next frame.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Builds the node once it has an owner; see `make`.
    virtual bool init() { return true; }

    // Place. The position is where the anchor lies in the parent's space, whose origin is its bottom left.

    Vec2 position() const { return place; }
    void setPosition(Vec2 position);
    Vec2 scale() const { return stretch; }
    void setScale(Vec2 scale) { stretch = scale; }
    void setScale(float scale) { stretch = {scale, scale}; }
    float rotation() const { return degrees; }
    void setRotation(float clockwiseDegrees) { degrees = clockwiseDegrees; }
    Vec2 anchor() const { return pivot; }
    void setAnchor(Vec2 shareOfSize) { pivot = shareOfSize; }
    /// If so the position is that of the bottom left corner, and the anchor only serves scale and rotation.
    bool ignoresAnchorForPosition() const { return placedByCorner; }
    void setIgnoresAnchorForPosition(bool ignores) { placedByCorner = ignores; }
    Size size() const { return extent; }
    void setSize(Size size) { extent = size; }

    Transform toParent() const;
    Transform toWorld() const;
    /// The upright box around the node, in its parent's space.
    Box box() const { return toParent()(Box::of(extent)); }
    /// A point of the screen in this node's space; the origin if the node is squashed flat.
    Vec2 toLocal(Vec2 worldPoint) const { return toWorld().undo(worldPoint).value_or(Vec2{}); }

    // Looks. Children are hidden with their parent, but keep their own colour and opacity.

    bool isVisible() const { return visible; }
    void setVisible(bool isVisible) { visible = isVisible; }
    /// Visible, and so is every ancestor.
    bool isShown() const { return visible && (!owner || owner->isShown()); }
    int opacity() const { return alpha; }
    virtual void setOpacity(int opacity);
    Colour colour() const { return tint; }
    virtual void setColour(Colour colour) { tint = colour; }

    // The tree. Children draw by z-order, then in the order they were added or reordered; below 0 is behind
    // the parent. They enter a scene in the order they were added.

    template <std::derived_from<Node> Child>
    Child* addChild(Ref<Child> child, int zOrder = 0) {
        Child* const added = child.get();
        if (added) adopt(std::move(child), zOrder);
        return added;
    }
    /// Also stops the actions and timers of the node and its descendants.
    void removeFromParent();
    Node* parent() const { return owner; }
    const std::vector<Ref<Node>>& children() const { return offspring; }
    int zOrder() const { return depth; }
    void setZOrder(int zOrder);
    int tag() const { return label; }
    void setTag(int tag) { label = tag; }
    bool isRunning() const { return running; }

    // Actions, played in the order they were started. A tag lets some of them be stopped on their own.

    void run(Action action, int tag = 0);
    void stopActions();
    void stopActions(int tag);
    int actionCount() const { return static_cast<int>(actions.size()); }

    // Timers, keyed by object and method: `{&piece, &Piece::tick}` for an object that this node owns, or
    // just `&Screen::tick` for a method of the node itself.

    /// Every `interval` seconds, or every frame for 0. A timer that is already there keeps its phase.
    void schedule(const Method& method, float interval = 0) { addTimer(method, interval, true); }
    /// Changes nothing while the timer is pending, nor while its method runs.
    void scheduleOnce(const Method& method, float delay) { addTimer(method, delay, false); }
    void unschedule(const Method& method);

    template <std::derived_from<Node> Self>
    void schedule(void (Self::*method)(), float interval = 0) {
        schedule({static_cast<Self*>(this), method}, interval);
    }
    template <std::derived_from<Node> Self>
    void scheduleOnce(void (Self::*method)(), float delay) {
        scheduleOnce({static_cast<Self*>(this), method}, delay);
    }
    template <std::derived_from<Node> Self>
    void unschedule(void (Self::*method)()) {
        unschedule({static_cast<Self*>(this), method});
    }

    // For the engine.

    /// The sum of all direct placements so far. Parking spots are too far out for floats to add up.
    struct PlacementMark {
        double x = 0;
        double y = 0;
    };
    PlacementMark placementMark() const { return placements; }
    /// A step of a move that began at `mark`: not a placement itself, but shifted by those made since.
    void glide(Vec2 position, PlacementMark mark);

    /// Calls `visit(node, toWorld)` for every visible node of this subtree, in drawing order.
    void forEachDrawn(const Transform& parentToWorld,
                      const std::function<void(const Node&, const Transform&)>& visit) const;
    /// Adds this node's own quads, not its children's.
    virtual void draw(DrawList&, const Transform&) const {}

protected:
    /// The node has joined, or is about to leave, the running scene.
    virtual void onEnter() {}
    virtual void onExit() {}

    /// A number higher than any given before, to keep things in the order they happened.
    static std::uint64_t nextTicket();

private:
    friend class Director;
    friend class Scheduler;

    struct RunningAction {
        Action action;
        Playback playback;
        int tag = 0;
        double elapsed = 0;
        bool stopped = false;
    };

    void adopt(Ref<Node> child, int zOrder);
    void insertByDepth(Node* child);
    void enter();
    void exit();
    void stopAll();
    void addTimer(const Method& method, float interval, bool repeats);

    Vec2 place;
    PlacementMark placements;
    Vec2 stretch{1, 1};
    float degrees = 0;
    Vec2 pivot{0.5f, 0.5f};
    bool placedByCorner = false;
    Size extent;

    bool visible = true;
    int alpha = opaque;
    Colour tint;

    Node* owner = nullptr;
    std::vector<Ref<Node>> offspring;
    std::vector<Node*> drawOrder;
    int depth = 0;
    int label = -1;
    bool running = false;

    std::vector<Ref<RunningAction>> actions;
    std::vector<Ref<Timer>> timers;
};

/// Constructs a node and runs its `init()`; null if that fails.
template <std::derived_from<Node> T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    Ref<T> node = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    return static_cast<Node&>(*node).init() ? node : nullptr;
}

}  // namespace engine
