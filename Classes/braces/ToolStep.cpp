#include "Classes/braces/ToolStep.h"

#include "Classes/frame/Feedback.h"

using namespace engine;

namespace {

constexpr Vec2 pickUpPoint{384, 150};

}  // namespace

ToolStep::ToolStep(Chairside& chair, int& doneFlag, const ToolDesign& design, const Method& selector)
    : BracesStep(chair, doneFlag, design.buttonImage, selector), design(design) {}

void ToolStep::createParts() {
    tool = addParked(chair.scene, design.toolImage, toolDepth);
    hint = addParked(chair.scene, design.hintImage, toolDepth);
    hotspot = addProbe(design.hotspotImage);
}

void ToolStep::arm() {
    takeInHand();
    click();
    log("%s", design.name);
    // A button taken while it slides in would finish the slide after it has come back, and end up askew.
    menu().stopActions();
    parkButton();
    tool->setPosition(at(pickUpPoint));
    hotspot->setPosition(at(pickUpPoint));
    rig.zoomIn();
}

void ToolStep::touchMoved(Vec2 touch) {
    tool->setPosition(touch);
    placeProbe(*hotspot, touch, design.tip);
}

void ToolStep::touchEnded() {
    release();
    tool->stopActions();
    tool->run(moveTo(design.flyBackSeconds, at(stepHome)));
    chair.scene.scheduleOnce({this, &ToolStep::button_change_action}, design.buttonBackAfter);
}

void ToolStep::button_change_action() {
    if (chair.activeTool == this) putAway();
}

void ToolStep::putAway() {
    chair.activeTool = nullptr;
    // The tool is still flying, so it vanishes just short of the button that takes its place.
    tool->stopActions();
    park(*tool);
    park(*hotspot);
    menu().setPosition(at(stepHome));
    rig.startRandomExpressions();
    rig.zoomOut();
}
