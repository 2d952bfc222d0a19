#pragma once

#include <functional>

namespace engine {

class Node;

/// An action under way on one node. It is told its progress: 0 at the start, 1 at the end, and beyond
/// either when eased.
using Playback = std::function<void(float progress)>;

/// Something a node does over time. It is a value that any number of nodes can run; Actions.h makes them.
struct Action {
    float seconds = 0;
    /// Notes where the node stands, and changes nothing yet.
    std::function<Playback(Node&)> begin;
    bool endless = false;
};

}  // namespace engine
