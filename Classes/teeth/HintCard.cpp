/*
 * Slides one picture between its shown place and x 1300 in design units, changing its image on the
 * way in.
 */
#include "Classes/teeth/HintCard.h"

#include "Classes/frame/Feedback.h"

using namespace engine;

namespace teeth {
namespace {

constexpr Vec2 shownPoint{690, 630};

}  // namespace

void HintCard::create(Node& scene) {
    hintPicture = addSprite(scene, germsImage, shownPoint, 10);
    beckon();
}

void HintCard::slideIn(const char* image) {
    // This ends the pulse along with any slide still running, hence the call to beckon below.
    hintPicture->stopActions();
    hintPicture->run(moveTo(1, at(shownPoint)));
    hintPicture->setTexture(image);
    beckon();
}

void HintCard::slideOut() {
    hintPicture->stopActions();
    hintPicture->run(moveTo(1, at({1300, shownPoint.y})));
}

void HintCard::beckon() {
    hintPicture->run(pulse(0.5f, 1.1f * S(), S()));
}

}  // namespace teeth
