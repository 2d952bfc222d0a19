/*
 * Keeps the fingers that are down, in the order they landed, and reports their changes to `sink`.
 * Presses, lifts and cancellations go out at once, while `move` just updates the position and sets
 * `moved`. `sendMoves` later reports them together, and `movesSent` holds back a second set until
 * `endFrame` opens the next frame.
 */
#include "host/Fingers.h"

#include <algorithm>

bool Fingers::isDown(std::int64_t key) const {
    return std::any_of(down.begin(), down.end(), [key](const Finger& finger) { return finger.key == key; });
}

void Fingers::press(const std::vector<Contact>& contacts) {
    std::vector<DentistTouch> landed;
    for (const Contact& contact : contacts) {
        // A second press of a key already down would give one pointer two touches.
        if (isDown(contact.key)) continue;
        landed.push_back({nextId++, contact.x, contact.y});
        down.push_back({contact.key, landed.back()});
    }
    if (!landed.empty()) sink(dentistTouchBegan, landed);
}

void Fingers::move(const Contact& contact) {
    for (auto& [key, touch] : down) {
        if (key != contact.key || (touch.x == contact.x && touch.y == contact.y)) continue;
        touch = {touch.id, contact.x, contact.y};
        moved = true;
    }
}

void Fingers::lift(const std::vector<std::int64_t>& keys) {
    const auto lifts = [&keys](const Finger& finger) {
        return std::count(keys.begin(), keys.end(), finger.key) > 0;
    };
    std::vector<DentistTouch> lifted;
    for (const Finger& finger : down) {
        if (lifts(finger)) lifted.push_back(finger.touch);
    }
    if (lifted.empty()) return;
    // A quick flick moves and lifts within one frame, and its move must not be lost.
    sendMoves();
    std::erase_if(down, lifts);
    // Moves made after this frame's set went out stay pending for a later frame, unless no finger
    // is left to report.
    moved = moved && !down.empty();
    sink(dentistTouchEnded, lifted);
}

void Fingers::cancel() {
    if (!down.empty()) sendAll(dentistTouchCancelled);
    down.clear();
    moved = false;
}

void Fingers::endFrame() {
    // The flag is reset after sending, so that a set sent here does not block the next frame's.
    sendMoves();
    movesSent = false;
}

void Fingers::sendMoves() {
    if (!moved || movesSent) return;
    sendAll(dentistTouchMoved);
    moved = false;
    movesSent = true;
}

void Fingers::sendAll(DentistTouchPhase phase) const {
    std::vector<DentistTouch> touches;
    touches.reserve(down.size());
    for (const Finger& finger : down) touches.push_back(finger.touch);
    sink(phase, touches);
}
