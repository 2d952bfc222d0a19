/*
 * Keeps the tree of nodes with their places, actions and timers. `offspring` owns the children in
 * order of adding, while `drawOrder` points at the same nodes sorted by depth, so adding and
 * removing must change both. Entering and exiting pass down from parent to children. Actions and
 * timers that are stopped get a flag besides being erased, since they are shared and another
 * holder may still have them.
 */
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

Node::~Node() {
    // A child held elsewhere outlives its parent and must not keep a pointer to it.
    for (const Ref<Node>& child : offspring) child->owner = nullptr;
}

std::uint64_t Node::nextTicket() {
    static std::uint64_t last = 0;
    return ++last;
}

void Node::setPosition(Vec2 position) {
    placements.x += static_cast<double>(position.x) - place.x;
    placements.y += static_cast<double>(position.y) - place.y;
    place = position;
}

void Node::glide(Vec2 position, PlacementMark mark) {
    // If a move began at mark 100 and the node is then placed from x 40 to 70, the sum becomes
    // 130, and the next step to 50 lands at 80.
    place = {static_cast<float>(position.x + (placements.x - mark.x)),
             static_cast<float>(position.y + (placements.y - mark.y))};
}

Transform Node::toParent() const {
    const Vec2 anchorPoint = pivot * extent.corner();
    return Transform::place(placedByCorner ? place + anchorPoint : place, anchorPoint, stretch, degrees);
}

Transform Node::toWorld() const {
    return owner ? owner->toWorld() * toParent() : toParent();
}

void Node::setOpacity(int opacity) {
    alpha = std::clamp(opacity, 0, opaque);
}

void Node::adopt(Ref<Node> child, int zOrder) {
    child->owner = this;
    child->depth = zOrder;
    insertByDepth(child.get());
    offspring.push_back(std::move(child));
    // Comes last, once the child is in both lists, because entering may remove it again. The extra
    // reference keeps it alive meanwhile, even if `offspring` changes.
    if (running) Ref<Node>(offspring.back())->enter();
}

void Node::insertByDepth(Node* child) {
    const auto shallower = [](const Node* a, const Node* b) { return a->depth < b->depth; };
    // Lands after its equals: with depths 0, 0 and 1, a new 0 becomes the third. Setting the same
    // z-order again therefore moves a node in front of its equals.
    drawOrder.insert(std::upper_bound(drawOrder.begin(), drawOrder.end(), child, shallower), child);
}

void Node::setZOrder(int zOrder) {
    depth = zOrder;
    if (!owner) return;
    std::erase(owner->drawOrder, this);
    owner->insertByDepth(this);
}

void Node::removeFromParent() {
    // The parent may hold the last other reference, so this one keeps the node alive to the end of
    // the method.
    const Ref<Node> self = shared_from_this();
    exit();
    stopAll();
    if (!owner) return;
    std::erase(owner->drawOrder, this);
    std::erase(owner->offspring, self);
    owner = nullptr;
}

void Node::enter() {
    if (running) return;
    running = true;
    onEnter();
    // Works on a copy, since onEnter() may change the children. One that was removed is skipped,
    // and one added meanwhile has already entered, so its second enter() does nothing.
    for (const Ref<Node>& child : std::vector(offspring)) {
        if (running && child->owner == this) child->enter();
    }
}

void Node::exit() {
    if (!running) return;
    // Set before onExit(), so a child added there does not enter.
    running = false;
    onExit();
    for (const Ref<Node>& child : std::vector(offspring)) child->exit();
}

void Node::stopAll() {
    stopActions();
    for (const Ref<Timer>& timer : timers) timer->stopped = true;
    timers.clear();
    for (const Ref<Node>& child : offspring) child->stopAll();
}

void Node::run(Action action, int tag) {
    Playback playback = action.begin(*this);
    actions.push_back(
        std::make_shared<RunningAction>(RunningAction{std::move(action), std::move(playback), tag}));
}

void Node::stopActions() {
    for (const Ref<RunningAction>& action : actions) action->stopped = true;
    actions.clear();
}

void Node::stopActions(int tag) {
    // The lambda assigns on purpose: a match is flagged as stopped and erased in one go.
    std::erase_if(actions,
                  [&](const Ref<RunningAction>& action) { return action->stopped = action->tag == tag; });
}

void Node::addTimer(const Method& method, float interval, bool repeats) {
    for (const Ref<Timer>& timer : timers) {
        if (timer->method != method) continue;
        // A one-off timer is not turned into a repeating one, nor the reverse; the one already
        // there stays.
        if (repeats && timer->repeats) timer->interval = interval;
        return;
    }
    timers.push_back(std::make_shared<Timer>(Timer{method, interval, repeats, nextTicket()}));
}

void Node::unschedule(const Method& method) {
    std::erase_if(timers, [&](const Ref<Timer>& timer) { return timer->stopped = timer->method == method; });
}

void Node::forEachDrawn(const Transform& parentToWorld,
                        const std::function<void(const Node&, const Transform&)>& visit) const {
    if (!visible) return;
    const Transform world = parentToWorld * toParent();
    auto child = drawOrder.begin();
    // Relies on the order by depth: children at -1, 0 and 2 are visited as -1, the node itself, 0,
    // 2.
    for (; child != drawOrder.end() && (*child)->depth < 0; ++child) (*child)->forEachDrawn(world, visit);
    visit(*this, world);
    for (; child != drawOrder.end(); ++child) (*child)->forEachDrawn(world, visit);
}

}  // namespace engine
