/*
 * Gives a layer a fresh, higher ticket when it enters or its touches are switched on, and drops
 * its claimed touches when it exits or they are switched off.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer(TouchMode mode) : mode(mode) {
    setSize(director().winSize());
    setIgnoresAnchorForPosition(true);
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled == enabled) return;
    touchEnabled = enabled;
    if (enabled) {
        registration = nextTicket();
    } else {
        dropClaims();
    }
}

void Layer::onEnter() {
    registration = nextTicket();
}

void Layer::onExit() {
    dropClaims();
}

void Layer::dropClaims() {
    claimed.clear();
    touchesLost();
}

}  // namespace engine
