#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// One frame's worth of actions and timers. They are gathered before any of them runs, and their nodes are
/// held meanwhile, so a callback may change the scene as it likes.
class Scheduler {
public:
    void gather(Node& root);
    /// Plays the gathered actions, then fires the timers that fall due.
    void advance(double seconds);

private:
    template <class Work>
    struct Entry {
        Ref<Node> node;
        Ref<Work> work;
    };

    static void play(Node& node, const Ref<Node::RunningAction>& running, double seconds);
    static void tick(Node& node, const Ref<Timer>& timer, double seconds);

    std::vector<Entry<Node::RunningAction>> actions;
    std::vector<Entry<Timer>> timers;
};

}  // namespace engine
