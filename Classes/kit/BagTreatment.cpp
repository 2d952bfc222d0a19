/*
 * Adds the arrow to the next screen, the pain marker and a tool's flight time to a treatment
 * screen. The tests read lastTouch, so the touch must be stored first.
 */
#include "Classes/kit/BagTreatment.h"

using namespace engine;

void BagTreatment::createNextSprite(int zOrder) {
    nextSprite = addUnstretched(*this, "next_button_for_next_view.png", nextPoint, zOrder);
}

void BagTreatment::pressNextSprite() {
    if (!nextSprite->box().contains(lastTouch)) return;
    click();
    nextSprite->run(buttonWobble());
    scheduleOnce(&BagTreatment::nextview_action, 0.5f);
}

void BagTreatment::createPainMarker(Node& patientLayer, Vec2 designPoint, int zOrder) {
    painMarker = addSprite(patientLayer, "painimage.png", designPoint, zOrder);
    // Scale zero hides the marker until painparticle_action makes it grow.
    painMarker->setScale(0);
    painMarker->setAnchor({0, 1});
}

void BagTreatment::painparticle_action() {
    if (!painMarker) return;
    painMarker->stopActions();
    painMarker->run(sequence({scaleTo(2, 0.7f * S()), scaleTo(0.001f, 0)}));
}

bool BagTreatment::updateFlyBackTime() {
    // With sx at 1, x 250 gives 0.2 s and x 400 gives 1 s, while exactly 300 keeps the earlier
    // time.
    const float divide = 300 * sx;
    if (lastTouch.x == divide) return false;
    flyBackTime = lastTouch.x < divide ? 0.2f : 1.0f;
    return true;
}
