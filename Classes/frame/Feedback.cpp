#include "Classes/frame/Feedback.h"

#include "Classes/frame/DesignScale.h"
#include "Classes/frame/GlobalState.h"

using namespace engine;

namespace {

Action wobble(Vec2 wide, Vec2 tall, float rest) {
    constexpr float beat = 0.1f;
    return sequence({scaleTo(beat, wide), scaleTo(beat, tall), scaleTo(beat, wide), scaleTo(beat, tall),
                     scaleTo(beat, rest)});
}

void switchSound(const SoundSwitch& images, MenuItem& button, bool on) {
    log(on ? "on : %d" : "off : %d", sound_On_Off);
    button.setImages(on ? images.onImage : images.offImage);
    audio().setMusicVolume(on ? 1 : 0);
    audio().setEffectsVolume(on ? 1 : 0);
}

}  // namespace

void click() {
    audio().playEffect("touch-sound.m4a");
}

Action buttonWobble(float restFactor) {
    const float s = DesignScale().S();
    return wobble({1.2f * s, s}, {s, 1.2f * s}, restFactor * s);
}

Action squashWobble() {
    const DesignScale scale;
    return wobble(scale.at({1.1f, 1}), scale.at({1, 1.2f}), scale.sy);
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
