/*
 * Makes every germ sprite at the parking spot, then moves those of one randomly chosen layout onto
 * the teeth. Each germ keeps a state by index: germAt finds an unburst one under the finger,
 * blastAnimation marks it burst, and release then checks whether the layout is finished.
 * smallGemsCreate must run first, as the rest relies on its sprites and layout number.
 */
#include "Classes/teeth/SmallGerms.h"

#include <algorithm>

#include "Classes/frame/Feedback.h"

using namespace engine;

namespace teeth {
namespace {

struct Germ {
    Vec2 position;
    float secondsPerFrame;
    float swayDegrees;
    Colour burstTint;
};

constexpr std::array<Germ, SmallGerms::count> germs{{
    {{387, 359}, 0.4f, 9, {175, 123, 151}},
    {{344, 510}, 0.3f, 6, {77, 119, 40}},
    {{463, 380}, 0.5f, 8, {122, 20, 203}},
    {{303, 404}, 0.8f, 7, {152, 22, 23}},
    {{459, 513}, 0.7f, 10, {209, 137, 54}},
    {{346, 373}, 0.6f, 11, {103, 146, 59}},
}};

/// The germs, numbered from 1, that each layout puts on the teeth.
const std::array<std::vector<int>, 4> layouts{{{1, 2, 4, 6}, {2, 3, 5}, {2, 3, 4, 5}, {3, 6}}};

constexpr float restScale = 0.7f;

std::string germImage(int index, int frame) {
    return formatted("playarea_Germ%d_%d.png", index + 1, frame);
}

std::string blastImage(int frame) {
    return formatted("playarea_gems_blast_%d.png", frame);
}

}  // namespace

void SmallGerms::smallGemsCreate() {
    Node& patientLayer = *bench.rig.patientLayer;
    for (int index = 0; index < count; ++index) {
        smallGerms.at(index) = addParked(patientLayer, germImage(index, 1), toothDepth);
        smallGerms.at(index)->setScale(restScale * S());
    }
    // The remainder is 0 to 3 and the layout number 1 to 4: a draw of 7 leaves 3, so layout 4,
    // with germs 3 and 6.
    smallGermLayout = static_cast<int>(chance().arc4random() % layouts.size()) + 1;
    for (const int number : layouts.at(smallGermLayout - 1)) {
        smallGerms.at(number - 1)->setPosition(at(germs.at(number - 1).position));
    }
    blastSprite = addUnstretched(patientLayer, blastImage(1), parkingSpot, toothDepth);
}

void SmallGerms::smallGemsAnimation() {
    for (int index = 0; index < count; ++index) {
        const Germ& germ = germs.at(index);
        Sprite& sprite = *smallGerms.at(index);
        sprite.run(forever(animate({germImage(index, 1), germImage(index, 2)}, germ.secondsPerFrame)));
        sprite.run(forever(sequence({rotateTo(2, germ.swayDegrees), rotateTo(2, -germ.swayDegrees)})));
        sprite.run(pulse(0.5f, Vec2{0.6f, 0.65f} * S(), Vec2{restScale, restScale} * S()));
    }
}

std::optional<int> SmallGerms::germAt(Vec2 point) const {
    for (int index = 0; index < count; ++index) {
        // Germs left out of the layout are onTeeth too, by zero initialisation; it is their parked
        // place that sets them apart.
        if (smallGermStates.at(index) == State::onTeeth && smallGerms.at(index)->box().contains(point)) {
            return index;
        }
    }
    return std::nullopt;
}

void SmallGerms::blastAnimation(int index) {
    audio().stopAllEffects();
    audio().playEffect("small_gems_remove.mp3");
    bench.rig.startRandomExpressions();
    // Set at once rather than after the fade, so a second tap cannot burst the same germ again.
    smallGermStates.at(index) = State::burst;
    smallGerms.at(index)->run(fadeOut(0.2f));

    // One blast sprite serves all the germs, so a blast still playing is cut short and moved to
    // the new germ.
    blastSprite->stopActions();
    blastSprite->setColour(germs.at(index).burstTint);
    blastSprite->setPosition(smallGerms.at(index)->position());
    blastSprite->run(
        animate({blastImage(1), blastImage(2), blastImage(3), blastImage(4), blastImage(5)}, 0.1f));
}

void SmallGerms::release() {
    // Only the germs of the chosen layout count. The result is stored here alone, so the last
    // burst does not show in areDone until the finger lifts.
    smallGermsDone = std::ranges::all_of(layouts.at(smallGermLayout - 1), [this](int number) {
        return smallGermStates.at(number - 1) == State::burst;
    });
    if (smallGermsDone) log("multocolor=%d", 1);
}

}  // namespace teeth
