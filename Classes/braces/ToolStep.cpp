#include "Classes/braces/ToolStep.h"

#include "Classes/frame/Feedback.h"

using namespace engine;

namespace {

constexpr Vec2 pickUpPoint{384, 150};

}  // namespace

ToolStep::ToolStep(Chairside& chair, const Basics& basics, const Gear& gear, const ToolDesign& design)
    : BracesStep(chair, basics), gear(gear), design(design) {}

void ToolStep::arm() {
    takeInHand();
    click();
    log("%s", design.name);
    gear.armed = true;
    // A button taken while it slides in would finish the slide after it has come back, and end up askew.
    menu().stopActions();
    parkButton();
    gear.tool->setPosition(at(pickUpPoint));
    gear.hotspot->setPosition(at(pickUpPoint));
    rig.zoomIn();
}

void ToolStep::touchMoved(const Finger& finger) {
    gear.tool->setPosition(finger.point);
    placeProbe(*gear.hotspot, finger, design.tip);
}

void ToolStep::touchEnded() {
    release();
    // A tap while the tool flies back carries nothing.
    park(*gear.hotspot);
    gear.tool->stopActions();
    gear.tool->run(moveTo(design.flyBackSeconds, at(stepHome)));
    chair.scene.scheduleOnce({this, &ToolStep::button_change_action}, design.buttonBackAfter);
}

void ToolStep::button_change_action() {
    if (gear.armed) putAway();
}

void ToolStep::putAway() {
    gear.armed = false;
    chair.activeTool = Tool::none;
    // The tool is still flying, so it vanishes just short of the button that takes its place.
    gear.tool->stopActions();
    park(*gear.tool);
    park(*gear.hotspot);
    menu().setPosition(at(stepHome));
    rig.startRandomExpressions();
    rig.zoomOut();
}
