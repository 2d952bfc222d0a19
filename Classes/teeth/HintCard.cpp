#include "Classes/teeth/HintCard.h"

using namespace engine;

namespace teeth {
namespace {

constexpr Vec2 shownPoint{690, 630};

}  // namespace

void HintCard::create(Node& scene) {
    hintPicture = addSprite(scene, germsImage, shownPoint, 10);
    pulse();
}

void HintCard::slideIn(const char* image) {
    hintPicture->stopActions();
    hintPicture->run(moveTo(1, at(shownPoint)));
    hintPicture->setTexture(image);
    pulse();
}

void HintCard::slideOut() {
    hintPicture->stopActions();
    hintPicture->run(moveTo(1, at({1300, shownPoint.y})));
}

void HintCard::pulse() {
    hintPicture->run(forever(sequence({scaleTo(0.5f, 1.1f * S()), scaleTo(0.5f, S())})));
}

}  // namespace teeth
