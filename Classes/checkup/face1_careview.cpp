/*
 * Builds the check-up screen: init() lays out the patient, lamp, tools and bag, and then starts
 * the timers that keep the scene moving.
 */
#include "Classes/checkup/face1_careview.h"

using namespace engine;

bool face1_careview::init() {
    if (!BagTreatment::init()) return false;
    logWindowSize();
    addBackground(surgery, 1);
    createNextSprite(150);
    patient.Character_Set();
    light.create_light_pieces();
    createTools();
    bag.create_tools_bag();
    create_setting_drawer();
    createPainMarker(*patient.patientLayer, {626, 530}, 0);
    startTimers();
    board.create_complete_board();
    return true;
}

// The order must follow CheckupTool::Kind, because toolInHand() uses the kind minus 1 as an index
// into this list.
void face1_careview::createTools() {
    for (const auto makeTool :
         {makeBrush, makeStethoscope, makePressureCuff, makeThermometer, makeHeartbeatPads}) {
        tools.push_back(makeTool(*this));
    }
}

void face1_careview::startTimers() {
    schedule(&face1_careview::painparticle_action, 4);
    patient.startRandomExpressions();
    scheduleOnce({&bag, &ToolBag::openbox_animation}, 1);
    schedule(&face1_careview::tools_bagchange);
}
