/*
 * Holds the shared button sound, the scale and slide animations, and the sound switch. The
 * animations are returned as actions for the caller to run on a node. Both ways into the switch
 * end in switchSound(), which sets the picture and the two volumes together.
 */
#include "Classes/frame/Feedback.h"

#include "Classes/frame/DesignScale.h"
#include "Classes/frame/GlobalState.h"

using namespace engine;

namespace {

void switchSound(const SoundSwitch& images, MenuItem& button, bool on) {
    log(on ? "on : %d" : "off : %d", sound_On_Off);
    button.setImages(on ? images.onImage : images.offImage);
    // Music is turned down, not stopped, so it plays on silently and needs no restart.
    audio().setMusicVolume(on ? 1 : 0);
    audio().setEffectsVolume(on ? 1 : 0);
}

}  // namespace

void click() {
    audio().playEffect("touch-sound.m4a");
}

Action wobble(Vec2 wide, Vec2 tall, Vec2 rest, float secondsToTall) {
    constexpr float beat = 0.1f;
    const Action widen = scaleTo(beat, wide);
    const Action heighten = scaleTo(secondsToTall, tall);
    // Each step aims at a fixed scale, not a relative one, so repeated wobbles do not add up. By
    // default the five steps take 0.5 seconds.
    return sequence({widen, heighten, widen, heighten, scaleTo(beat, rest)});
}

Action buttonWobble(float restFactor) {
    const float s = DesignScale().S();
    return wobble({1.2f * s, s}, {s, 1.2f * s}, Vec2{s, s} * restFactor);
}

Action squashWobble() {
    const DesignScale scale;
    // at() serves here to multiply scales, not to place a point: {1.1, 1} becomes (1.1 * sx, sy).
    return wobble(scale.at({1.1f, 1}), scale.at({1, 1.2f}), {scale.sy, scale.sy});
}

Action pulse(float secondsEachWay, Vec2 swollen, Vec2 rest) {
    return forever(sequence({scaleTo(secondsEachWay, swollen), scaleTo(secondsEachWay, rest)}));
}

Action pulse(float secondsEachWay, float swollen, float rest) {
    return pulse(secondsEachWay, {swollen, swollen}, {rest, rest});
}

Action springIn(float wait, float seconds, Vec2 target) {
    return easeBackOut(sequence({show(), delay(wait), moveTo(seconds, target)}));
}

void SoundSwitch::apply(MenuItem& button) const {
    switchSound(*this, button, sound_On_Off == 1);
}

void SoundSwitch::toggle(MenuItem& button) const {
    click();
    const bool on = sound_On_Off == 0;
    switchSound(*this, button, on);
    sound_On_Off = on ? 1 : 0;
}
