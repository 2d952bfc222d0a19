/*
 * Takes the syringe through its states: carried by the finger, seated at the target, pushed by the
 * plunger, done, and away. Each drag is handled according to the state. Letting go schedules
 * hide_object, which fades the pictures only if the syringe is carried or done; a seated or
 * half-pushed one stays for another touch. After the fade, get_beck_button parks the pictures and
 * calls returnButton. A new pickUp cancels both timers and restores what the last round changed.
 */
#include "Classes/teeth/Syringe.h"

#include <utility>

#include "Classes/frame/Feedback.h"
#include "Classes/frame/GlobalState.h"

using namespace engine;

namespace teeth {
namespace {

constexpr float fadeSeconds = 0.5f;

}  // namespace

void Syringe::create() {
    const auto addTilted = [this](const char* image) {
        Sprite* piece = addParked(bench.scene, image, toolDepth);
        piece->setRotation(150);
        return piece;
    };
    syringeBarrel = addTilted("injection_part2.png");
    syringeHint = addTilted("injection_gray_hint.png");
    syringePlunger = addTilted("injection_part3.png");
    syringeBody = addTilted("injection_part1.png");

    const auto addRing = [this](float scale) {
        Sprite* ring = addParked(bench.scene, "playarea_indicate.png", toolDepth);
        ring->setScale(scale * S());
        return ring;
    };
    injectionTarget = addRing(0.4f);
    syringeTip = addRing(0.1f);
    plungerGrip = addRing(1);
    syringeTip->setVisible(false);
    plungerGrip->setVisible(false);
}

void Syringe::pickUp() {
    bench.rig.lookFollowReady = false;
    bench.hint.slideOut();
    injectionState = State::carried;
    letGo = false;
    // Arms the single hitExpression that push gives for each syringe picked up.
    plungerHitReady = true;

    // The last syringe may still be on its way out, and would take this one with it.
    bench.scene.unschedule({this, &Syringe::hide_object});
    bench.scene.unschedule({this, &Syringe::get_beck_button});
    for (Sprite* picture : pictures()) {
        picture->stopActions();
        picture->setVisible(true);
        // Seating moves the anchors of the barrel and the plunger, so they are centred again for
        // carrying.
        picture->setAnchor({0.5f, 0.5f});
        picture->run(fadeIn(0.01f));
    }

    syringeBody->setPosition(at({221, 227}));
    syringeBarrel->setPosition(syringeBody->position());
    syringePlunger->setPosition(at({207, 255}));
    syringeHint->setPosition(at({437, 539}));
    injectionTarget->setPosition(at({506, 415}));
    injectionTarget->run(pulse(0.5f, 0.6f * S(), 0.4f * S()));
    // The tip is tested before the first move places it, and the last syringe may have left it on the ring.
    park(*syringeTip);

    const Vec2 wide = at({1.15f, 0.9f});
    const Vec2 tall = at({0.9f, 1.1f});
    syringeBody->run(wobble(wide, tall, {S(), S()}));
    for (Sprite* piece : {syringeBarrel, syringePlunger}) piece->run(wobble(wide, tall, axes()));
}

bool Syringe::gripPlunger(const Finger& finger) {
    // The grip stays over the patient's face after the syringe has gone.
    const bool inPlace = injectionState == State::seated || injectionState == State::pushed;
    // The pushed state is accepted too, so a finger that lifts halfway can come back and go on
    // from where the plunger stands.
    if (!inPlace || !plungerGrip->box().contains(finger.point)) return false;
    injectionState = State::pushed;
    bench.sounds.setPending(Tool::syringe);
    return true;
}

bool Syringe::drag(const Finger& finger) {
    if (injectionState == State::carried) return carry(finger);
    if (injectionState == State::pushed) return push(finger);
    return true;
}

bool Syringe::carry(const Finger& finger) {
    // The tip stands where the previous move put it, so the syringe seats on the move after the
    // one that reached the target.
    if (syringeTip->box().intersects(injectionTarget->box())) {
        bench.closeBagBehind(finger);
        seat();
        return false;
    }
    syringeBody->setPosition(finger.point);
    syringeBarrel->setPosition(finger.point);
    syringePlunger->setPosition(finger.point + Vec2{-17, 33});
    syringeTip->setPosition(finger.point + Vec2{50, -90});
    return true;
}

void Syringe::seat() {
    injectionState = State::seated;
    audio().playEffect("injection.mp3");
    injectionTarget->setVisible(false);
    syringeHint->setVisible(false);
    // A new touch can catch the syringe as it fades, and it would be left standing there unseen.
    for (Sprite* piece : {syringeBody, syringeBarrel, syringePlunger}) {
        piece->stopActions();
        piece->setOpacity(opaque);
        piece->setScale(axes());
    }
    syringeBody->setPosition(at({455, 507}));
    // The liquid is squeezed towards its end by the needle.
    syringeBarrel->setAnchor({0.5f, 0.78f});
    syringeBarrel->setPosition(at({488, 455}));
    syringePlunger->setAnchor({0.5f, 0});
    syringePlunger->setPosition(at({388, 630}));
    plungerGrip->setPosition(at({386, 615}));
}

bool Syringe::push(const Finger& finger) {
    if (!syringePlunger->box().contains(finger.point)) {
        bench.sounds.pause(Tool::syringe);
        return true;
    }
    bench.rig.stopRandomExpressions();
    if (std::exchange(plungerHitReady, false)) bench.rig.hitExpression();
    log("var------>%d", static_cast<int>(finger.previous.y - finger.point.y));

    const bool alongNeedle = finger.point.x > finger.previous.x && finger.point.y < finger.previous.y;
    if (!alongNeedle) return true;
    // Where sy is 1, the plunger starts at 630 and drops 5 with each move along the needle: ten
    // such moves bring it to 580, and the eleventh finishes.
    if (syringePlunger->position().y <= 580 * sy) {
        finish();
        return false;
    }
    syringePlunger->setPosition(syringePlunger->position() + Vec2{3, -5});
    // Ten pushes take 0.9 off the barrel's y scale, shortening the liquid about the anchor set in
    // seat.
    syringeBarrel->setScale(syringeBarrel->scale() - Vec2{0, 0.09f});
    return true;
}

void Syringe::finish() {
    injectionState = State::done;
    badTooth.loosen();
    bench.rig.lookFollowReady = true;
    bench.completeStep(var_nb_injection);
    // This serves a finger that stays down; lifting it schedules the same method with a shorter
    // delay.
    bench.scene.scheduleOnce({this, &Syringe::hide_object}, 1);
}

void Syringe::release() {
    letGo = true;
    bench.scene.scheduleOnce({this, &Syringe::hide_object}, 0.1f);
}

void Syringe::hide_object() {
    audio().stopAllEffects();
    if (!isLoose()) return;
    bench.bag.openSoon();
    for (Sprite* picture : pictures()) picture->run(fadeOut(fadeSeconds));
    bench.scene.scheduleOnce({this, &Syringe::get_beck_button}, fadeSeconds);
}

void Syringe::get_beck_button() {
    // The fade has taken half a second, and a syringe that was seated in the meantime must stay.
    if (!isLoose()) return;
    putAway();
    returnButton();
}

void Syringe::putAway() {
    // From here isLoose is false, so a timer still pending can neither fade the pictures nor
    // return the button.
    injectionState = State::away;
    for (Sprite* picture : pictures()) park(*picture);
    park(*syringeTip);
}

}  // namespace teeth
