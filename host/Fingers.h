#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "jni/Entries.h"

/// Turns a desktop's pointer events into touch sets as a phone sends them: at most one set of moves a frame,
/// holding every finger that is down, oldest first, and none when nothing moved.
class Fingers {
public:
    /// A pointer under whatever number its device gives it, in pixels.
    struct Contact {
        std::int64_t key = 0;
        float x = 0;
        float y = 0;
    };
    using Sink = std::function<void(DentistTouchPhase, std::span<const DentistTouch>)>;

    explicit Fingers(Sink sink) : sink(std::move(sink)) {}

    bool isDown(std::int64_t key) const;
    /// These land together, in one set.
    void press(const std::vector<Contact>& contacts);
    void move(const Contact& contact);
    /// Those that are down lift together, where they last were.
    void lift(const std::vector<std::int64_t>& keys);
    void cancel();
    /// After a frame's events.
    void endFrame();

private:
    struct Finger {
        std::int64_t key;
        DentistTouch touch;
    };

    void sendAll(DentistTouchPhase phase) const;
    void sendMoves();

    Sink sink;
    std::vector<Finger> down;
    int nextId = 0;
    bool moved = false;
    bool movesSent = false;
};
