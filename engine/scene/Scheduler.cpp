/*
 * Runs a frame in two stages: `gather` walks the tree and collects its actions and timers, then
 * `advance` plays and fires them and empties both lists. Work that a callback stops is skipped
 * through its `stopped` flag, as the lists themselves stay unchanged during the run.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// Eighteen sixtieths must count as 0.3 s, whichever way the two were rounded.
constexpr double slack = 1e-5;

}  // namespace

void Scheduler::gather(Node& root) {
    for (const auto& action : root.actions) actions.push_back({root.shared_from_this(), action});
    for (const auto& timer : root.timers) timers.push_back({root.shared_from_this(), timer});
    for (const Ref<Node>& child : root.offspring) gather(*child);
}

void Scheduler::advance(double seconds) {
    for (const auto& [node, action] : actions) {
        if (!action->stopped) play(*node, action, seconds);
    }
    // Gathering follows the tree, so the order of the tickets has to be restored here.
    std::sort(timers.begin(), timers.end(),
              [](const auto& a, const auto& b) { return a.work->ticket < b.work->ticket; });
    for (const auto& [node, timer] : timers) {
        if (!timer->stopped) tick(*node, timer, seconds);
    }
    actions.clear();
    timers.clear();
}

void Scheduler::play(Node& node, const Ref<Node::RunningAction>& running, double seconds) {
    const double length = running->action.seconds;
    running->elapsed += seconds;
    // An endless action of 1 s with 2.3 s elapsed completes two rounds here and then plays at 0.3.
    while (running->elapsed >= length - slack) {
        running->playback(1);
        if (!running->action.endless) std::erase(node.actions, running);
        if (!running->action.endless || running->stopped) return;
        running->playback = running->action.begin(node);
        running->elapsed -= length;
        // A length of zero would keep this loop going for ever.
        if (length == 0) return;
    }
    // A round that ended within the slack leaves `elapsed` just below zero.
    running->playback(static_cast<float>(std::max(0.0, running->elapsed / length)));
}

void Scheduler::tick(Node& node, const Ref<Timer>& timer, double seconds) {
    timer->elapsed += seconds;
    // With an interval of 1 s and 3.2 s elapsed, the timer fires once and keeps 0.5, so the next
    // beat is half an interval away.
    if (timer->elapsed < timer->interval - slack) return;
    // A timer fires once a frame at most, and owes nothing for the beats it missed.
    timer->elapsed = std::min<double>(timer->elapsed - timer->interval, timer->interval / 2);
    timer->method();
    if (!timer->repeats) std::erase(node.timers, timer);
}

}  // namespace engine
