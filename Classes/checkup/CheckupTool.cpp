/*
 * Carries a tool through the cycle that the subclasses share: takeOut locks the buttons and shows
 * the parts, follow passes the finger on while the tool is held, and flyHome sends the parts back
 * and schedules the reset that frees the buttons. toolState decides which of these steps take
 * effect. Design points go through at(), whereas finger positions are used as they come.
 */
#include "Classes/checkup/CheckupTool.h"

#include <utility>

#include "Classes/checkup/face1_careview.h"

using namespace engine;

// The button is built from the member, because the parameter of the same name has been moved from
// by then. This needs buttonImage to stay declared before button in the class.
CheckupTool::CheckupTool(face1_careview& screen, Kind kind, std::string buttonImage, const Method& pickUp)
    : scene(screen),
      patient(screen.patient),
      screen(screen),
      kind(kind),
      buttonImage(std::move(buttonImage)),
      button(screen.bag.addTool(this->buttonImage, pickUp)) {}

Sprite* CheckupTool::addPart(const std::string& image, Vec2 anchor) {
    Sprite* part = parts.emplace_back(addParked(scene, image, toolDepth));
    part->setAnchor(anchor);
    return part;
}

Sprite* CheckupTool::addHotspot(Node& parent, int zOrder) const {
    Sprite* hotspot = addParked(parent, "pimple1.png", zOrder);
    hotspot->setVisible(false);
    return hotspot;
}

void CheckupTool::takeOut(Vec2 start, float heldSize) {
    screen.bag.toolPickedUp();
    patient.toolBusy = true;
    patient.stopRandomExpressions();
    screen.allbutton_desabled();
    click();
    screen.activeTool = kind;
    toolState = State::pickedUp;
    scene.stopActions();
    button->setImages(face1_careview::blankButtonImage);
    // A flight home that is still running would drag the parts away from their new position.
    stopParts();
    placeParts(at(start));
    for (Sprite* part : parts) part->run(buttonWobble(heldSize));
}

void CheckupTool::follow(Vec2 finger) {
    if (toolState == State::pickedUp) drag(finger);
}

void CheckupTool::placeParts(Vec2 position) const {
    for (Sprite* part : parts) part->setPosition(position);
}

void CheckupTool::stopParts() const {
    for (Sprite* part : parts) part->stopActions();
}

void CheckupTool::closeBag() const {
    screen.bag.toolDraggedOut();
}

float CheckupTool::flyBackTime() const {
    return screen.flyBackTime;
}

void CheckupTool::flyHome(float resetDelay) const {
    // Kind counts from 1 because 0 is none, so the brush flies to slot 0 and the heartbeat pads to
    // slot 4.
    const Vec2 slot = at(ToolBag::columnPoint(static_cast<int>(kind) - 1));
    for (Sprite* part : parts) part->run(moveTo(flyBackTime(), slot));
    screen.scheduleOnce(&face1_careview::button_changed, resetDelay);
    screen.bag.openSoon();
}

void CheckupTool::reset() {
    // Nothing is lost by leaving here: lifting the finger starts the reading, and its end
    // schedules another reset.
    if (toolState == State::dropped) return;
    patient.lookFollowReady = true;
    patient.toolBusy = false;
    // The end of a reading has started them already.
    if (toolState == State::pickedUp) patient.startRandomExpressions();
    // This must come before toolState turns idle, since tools look for measuring to tell a
    // finished reading from a mere let-go.
    tidyUp();
    screen.activeTool = Kind::none;
    toolState = State::idle;
    for (Sprite* part : parts) park(*part);
    button->setImages(buttonImage);
    button->run(buttonWobble());
    screen.scheduleOnce(&face1_careview::allbutton_enabled, 0.1f);
}

void CheckupTool::burst(const char* particles, Vec2 designPoint) const {
    screen.readingStars = addAt(scene, ParticleSystem::create(particles), designPoint, 100);
}

void CheckupTool::sparkle() const {
    screen.updateparticale();
}

void CheckupTool::sparkleAfter(float seconds) const {
    screen.scheduleOnce(&face1_careview::updateparticale, seconds);
}

Action CheckupTool::throb(float secondsEachWay) const {
    return pulse(secondsEachWay, axes() + Vec2{0.1f, 0.1f} * S(), axes());
}
