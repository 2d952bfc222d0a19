#pragma once

#include <map>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Hands touches and the back key to the layers of a scene. With no scene it only keeps track of the fingers.
class InputDispatcher {
public:
    /// One-touch handlers come first, by ascending priority, the last registered first among equals. What
    /// none of them swallowed goes to the multi-touch handlers.
    void touch(Node* scene, TouchPhase phase, std::vector<Touch> touches);
    static void backKey(Node* scene);

private:
    void track(TouchPhase phase, std::vector<Touch>& touches);
    static bool offer(Layer& layer, TouchPhase phase, const Touch& touch);

    std::map<int, Vec2> fingers;
};

}  // namespace engine
