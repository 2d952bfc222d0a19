/*
 * Turns touches into calls on the layers of a scene. touch() first fills in where each finger was,
 * then offers each touch to the one-by-one layers in order, and passes those that none swallowed
 * as one group to the other layers. A one-by-one layer that accepts the start of a touch claims
 * that finger, and later phases reach it only for fingers it has claimed.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace engine {
namespace {

// Goes depth first, a parent before its children. Each Ref shares ownership of the whole node
// while pointing at its Layer part.
void gatherLayers(Node& node, std::vector<Ref<Layer>>& layers) {
    if (auto* layer = dynamic_cast<Layer*>(&node)) layers.emplace_back(node.shared_from_this(), layer);
    for (const Ref<Node>& child : node.children()) gatherLayers(*child, layers);
}

// Held for the length of the event, since a handler may remove any of them.
std::vector<Ref<Layer>> layersOf(Node* scene) {
    std::vector<Ref<Layer>> layers;
    if (scene) gatherLayers(*scene, layers);
    return layers;
}

}  // namespace

void InputDispatcher::track(TouchPhase phase, std::vector<Touch>& touches) {
    for (Touch& touch : touches) {
        // A finger without a record gets its present location as the previous one, so it seems not
        // to have moved.
        const bool known = phase != TouchPhase::began && fingers.contains(touch.id);
        touch.previous = known ? fingers[touch.id] : touch.location;
        if (phase == TouchPhase::began || phase == TouchPhase::moved) {
            fingers[touch.id] = touch.location;
        } else {
            fingers.erase(touch.id);
        }
    }
}

bool InputDispatcher::offer(Layer& layer, TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::began) {
        if (!layer.oneTouchBegan(touch)) return false;
        // The handler may have stopped the layer from listening. It then gets no claim, though the
        // touch still counts as taken.
        if (layer.listens()) layer.claimed.insert(touch.id);
        return true;
    }
    if (!layer.claimed.contains(touch.id)) return false;
    if (phase == TouchPhase::moved) {
        layer.oneTouchMoved(touch);
        return true;
    }
    layer.claimed.erase(touch.id);
    phase == TouchPhase::ended ? layer.oneTouchEnded(touch) : layer.oneTouchCancelled(touch);
    return true;
}

void InputDispatcher::touch(Node* scene, TouchPhase phase, std::vector<Touch> touches) {
    track(phase, touches);

    std::vector<Ref<Layer>> handlers = layersOf(scene);
    std::erase_if(handlers, [](const Ref<Layer>& layer) { return !layer->listens(); });
    std::sort(handlers.begin(), handlers.end(), [](const Ref<Layer>& a, const Ref<Layer>& b) {
        // Swapping a and b in the second place reverses the order of registration only: layers
        // registered as 1, 2, 3 with priorities 1, 1, 0 are served as 3, 2, 1.
        return std::tie(a->mode.priority, b->registration) < std::tie(b->mode.priority, a->registration);
    });

    std::vector<Touch> left;
    for (const Touch& touch : touches) {
        // Stops at the first layer that both takes and swallows the touch; one that takes it
        // without swallowing lets it go on. listens() is asked again because an earlier handler
        // may have changed the answer.
        const bool swallowed = std::any_of(handlers.begin(), handlers.end(), [&](const Ref<Layer>& layer) {
            return layer->mode.oneByOne && layer->listens() && offer(*layer, phase, touch) &&
                   layer->mode.swallows;
        });
        if (!swallowed) left.push_back(touch);
    }
    if (left.empty()) return;

    // In the order of TouchPhase, whose value serves as the index.
    constexpr std::array hooks{&Layer::touchesBegan, &Layer::touchesMoved, &Layer::touchesEnded,
                               &Layer::touchesCancelled};
    for (const Ref<Layer>& layer : handlers) {
        if (!layer->mode.oneByOne && layer->listens()) (*layer.*hooks.at(static_cast<int>(phase)))(left);
    }
}

void InputDispatcher::backKey(Node* scene) {
    for (const Ref<Layer>& layer : layersOf(scene)) {
        // Checked just before each call, since the handler of an earlier layer may have stopped
        // this one.
        if (layer->backKeyEnabled && layer->isRunning()) layer->backKeyPressed();
    }
}

}  // namespace engine
