/*
 * Leads a tool from being carried, through dropped, to measuring, and gives the readings their
 * common start and finish. Subclasses call dropAt on a hit, release then schedules their reading,
 * and finishReading sends the tool home.
 */
#include "Classes/checkup/ReadingTool.h"

using namespace engine;

namespace {

constexpr float fadeSeconds = 0.1f;

}  // namespace

Sprite* ReadingTool::addMarker(int zOrder, const std::string& image) {
    return markers.emplace_back(addParked(*patient.patientLayer, image, zOrder));
}

void ReadingTool::showPulsing(Sprite& marker, Vec2 designPoint) const {
    marker.setPosition(at(designPoint));
    // A pulse left from an earlier pick-up would otherwise run alongside the new one.
    marker.stopActions();
    marker.run(markerPulse());
}

void ReadingTool::parkMarkers() const {
    for (Sprite* marker : markers) park(*marker);
}

void ReadingTool::dropAt(Vec2 designPoint) {
    // Leaving pickedUp also cuts the tool off from the finger, as follow drags only in that state.
    toolState = State::dropped;
    parkMarkers();
    placeParts(at(designPoint));
}

void ReadingTool::release() {
    if (toolState == State::pickedUp) {
        parkMarkers();
        stopParts();
        flyHome(flyBackTime());
    } else if (toolState == State::dropped) {
        // A further release finds measuring and does nothing, so the reading is not scheduled
        // twice.
        toolState = State::measuring;
        scene.scheduleOnce(reading(), 0.3f);
    }
}

Sprite* ReadingTool::addInstrument(const std::string& image) const {
    Sprite* instrument = addParked(scene, image, toolDepth);
    instrument->setScale(0);
    return instrument;
}

void ReadingTool::showInstruments(std::initializer_list<Sprite*> instruments) const {
    for (Sprite* instrument : instruments) {
        instrument->run(scaleTo(1, S()));
        instrument->run(fadeIn(fadeSeconds));
    }
}

void ReadingTool::hideInstruments(std::initializer_list<Sprite*> instruments, float growSeconds) const {
    for (Sprite* instrument : instruments) {
        // The target is full size, not 0: the fade does the hiding, and the next showing finds the
        // instrument already grown.
        instrument->run(scaleTo(growSeconds, S()));
        instrument->run(fadeOut(fadeSeconds));
    }
}

void ReadingTool::beginReading(const char* sound) const {
    patient.stopRandomExpressions();
    audio().playEffect(sound, Repeat::loop);
}

void ReadingTool::finishReading(const Finish& finish) const {
    patient.startRandomExpressions();
    patient.settleSoon();
    // The flag is a reference, so this marks the check as done in the caller's own variable.
    finish.doneFlag = 1;
    audio().stopAllEffects();
    burst(finish.particles, finish.particlesPoint);
    flyHome(finish.resetDelay);
    sparkle();
}
