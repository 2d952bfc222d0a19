/*
 * Shows four patients on a carousel, and reads a touch either as a turn by one place or as the
 * choice of the patient in front. The arrangement lives in the two step counters: step advances
 * them, and placeOf derives each patient's place from rightStepState. The flags of a touch are set
 * as it begins and moves, read when it ends, and then cleared for the next one.
 */
#include "Classes/frame/levelscreen.h"

#include <algorithm>
#include <cmath>

#include "Classes/checkup/face1_careview.h"

using namespace engine;

namespace {

constexpr int frontZ = 10;

// A stop of the carousel, in design coordinates. The depths are those of the patient arriving
// there: after a right step the right place receives the one from the front, at 9, and the left
// place the one from the back, at 7.
struct Place {
    Vec2 point;
    float scale;
    // Whoever has just left the front passes before whoever has just left the back.
    int zAfterRightStep;
    int zAfterLeftStep;
};

// In the order of a turn to the right.
constexpr std::array<Place, 4> places{{
    {{386, 550}, 1.0f, frontZ, frontZ},  // front
    {{700, 500}, 0.7f, 9, 7},            // right
    {{386, 550}, 0.5f, 8, 8},            // back
    {{80, 500}, 0.7f, 7, 9},             // left
}};
constexpr std::size_t front = 0;

struct Patient {
    int number;
    std::size_t firstPlace;
};

// The index here is also the index in characterSprites. Patient 4 starts on the left, 3 on the
// right, 2 at the back and 1 in front.
constexpr std::array<Patient, 4> patients{{{4, 3}, {3, 1}, {2, 2}, {1, front}}};

// Both counters stay within 1 to 4 and describe one arrangement. From 1 and 1 a step gives 2 and
// 4, and a step from 4 wraps to 1 and 1.
void countStep(int& thisWay, int& otherWay) {
    constexpr int count = places.size();
    thisWay = thisWay % count + 1;
    otherWay = (count + 1 - thisWay) % count + 1;
}

}  // namespace

bool levelscreen::init() {
    platform().openUrl("admob" + platform().setting("ad-id"));
    resetStepDoneFlags();
    addBackground(street);
    addPatients();
    backButton = addUnstretched(*this, "level_back.png", {82, 97});
    return true;
}

void levelscreen::addPatients() {
    for (std::size_t i = 0; i < patients.size(); ++i) {
        const Place& place = places[placeOf(i)];
        characterSprites[i] = addSprite(*this, formatted("char%d_anim1.png", patients[i].number), place.point,
                                        placeOf(i) == front ? frontZ : 0);
        characterSprites[i]->setScale(place.scale * S());
    }
}

std::size_t levelscreen::placeOf(std::size_t index) const {
    // The counter starts at 1, hence the minus one. After one right step it is 2, so patient 1
    // goes to place 1, and patient 4 to (3 + 2 - 1) % 4 = 0, the front.
    return (patients[index].firstPlace + rightStepState - 1) % places.size();
}

void levelscreen::step(Direction direction) {
    moveLock = true;
    stopAction();
    const bool right = direction == Direction::right;
    if (right) {
        countStep(rightStepState, leftStepState);
    } else {
        countStep(leftStepState, rightStepState);
    }

    for (std::size_t i = 0; i < patients.size(); ++i) {
        const Place& place = places[placeOf(i)];
        Sprite& sprite = *characterSprites[i];
        sprite.setScale(place.scale * S());
        sprite.setZOrder(right ? place.zAfterRightStep : place.zAfterLeftStep);
        const Action slide = moveTo(0.3f, at(place.point));
        // The four slides take equally long, so patient 1's alone releases moveLock.
        sprite.run(patients[i].number == 1 ? sequence({slide, call([this] { stopMove(); })}) : slide);
    }
}

void levelscreen::stopAction() {
    for (Sprite* sprite : characterSprites) sprite->stopActions();
}

void levelscreen::chooseTouchedPatient() {
    for (std::size_t i = 0; i < patients.size(); ++i) {
        if (placeOf(i) != front || !characterSprites[i]->box().contains(lastTouch)) continue;
        audio().playEffect("S_Boy_2.m4a");
        enter_character = patients[i].number;
        director().replaceScene(face1_careview::scene());
    }
}

bool levelscreen::withinTapReach() const {
    // Exactly 5 already counts as a drag. Movement up or down is not measured.
    return std::abs(lastTouch.x - touchBeganX) < 5;
}

void levelscreen::touchesBegan(Touches touches) {
    rememberTouch(touches);
    touchBeganX = lastTouch.x;
    const auto isTouched = [this](const Sprite* sprite) { return sprite->box().contains(lastTouch); };
    if (std::ranges::any_of(characterSprites, isTouched)) touchOnCharacter = true;
    if (isTouched(backButton)) {
        click();
        backButton->run(buttonWobble());
        scheduleOnce(&levelscreen::back_action, 1);
    }
}

void levelscreen::touchesMoved(Touches touches) {
    rememberTouch(touches);
    if (!touchOnCharacter || stepTaken || withinTapReach()) return;
    // Its first move beyond a tap is a touch's only chance, so a long drag turns the carousel one place.
    stepTaken = true;
    // A drag that leaves the tap's reach during a slide is used up without a turn.
    if (moveLock) return;
    stepped = true;
    step(lastTouch.x < touchBeganX ? Direction::left : Direction::right);
}

void levelscreen::touchesEnded(Touches touches) {
    rememberAndLogTouch(touches);
    // Worked out before forgetTouch, which clears stepped.
    const bool chooses = !stepped && withinTapReach() && lastTouch.y < 600 * sy;
    forgetTouch();
    if (chooses) chooseTouchedPatient();
}

void levelscreen::forgetTouch() {
    touchOnCharacter = false;
    stepTaken = false;
    stepped = false;
}
