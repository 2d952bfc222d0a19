/*
 * Runs a lamp made of three pieces: the lamp, its glow and a light button. A touch on the lamp
 * switches the glow. A touch on the button sets lightMenuPressed, and lightDragged then tells at
 * its end whether it was a tap, which opens the colour overlay, or a drag. The chosen colour comes
 * back through the globals LightSelectionCheck and Light_Color_Tag, which a scheduled method
 * watches.
 */
#include "Classes/kit/LightGroup.h"

#include "Classes/frame/LightGlobalView.h"

using namespace engine;

namespace {

constexpr struct {
    Vec2 button{596, 720};
    Vec2 lamp{564, 801};
    Vec2 glow{525, 795};
} lightGroupHome;

constexpr const char* lampOffImage = "playarea_light_btn_Off.png";

}  // namespace

void LightGroup::create_light_pieces() {
    lightParticles =
        addAt(scene, ParticleSystem::create(LightGlobalView::glowFile), lightGroupHome.glow, 150);
    // Matches lampOn, which starts false.
    lightParticles->setVisible(false);
    lightParticles->setTexture(LightGlobalView::glowImage(2));

    const auto dropIn = [this](const char* image, Vec2 from, Vec2 to) {
        Sprite* piece = addUnstretched(scene, image, from, 151);
        piece->run(sequence({moveTo(1.5f, at(to)), squashWobble()}));
        return piece;
    };
    lightButton = dropIn("playarea_light_btn.png", {596, 84200}, lightGroupHome.button);
    lightButton->setAnchor({0.2f, 0.2f});
    lamp = dropIn(lampOffImage, {570, 82500}, lightGroupHome.lamp);
}

void LightGroup::switchLamp(bool on) {
    lampOn = on;
    lamp->setTexture(on ? "playarea_light_btn_On.png" : lampOffImage);
    lightParticles->setVisible(on);
}

void LightGroup::light_touch_began(Vec2 touch) {
    // The lamp is tested first, so it wins where the two boxes overlap.
    if (lamp->box().contains(touch)) {
        click();
        switchLamp(!lampOn);
    } else if (lightButton->box().contains(touch) && !lightMenuPressed) {
        click();
        log("Light Menu Open");
        // Clears an earlier choice, which Light_Texture_Change would otherwise take for a new one.
        LightSelectionCheck = false;
        lightMenuPressed = true;
        lightDragged = false;
    }
}

bool LightGroup::light_touch_moved(Vec2 touch) {
    if (!lightMenuPressed) return false;
    // The group does not follow a finger into the left part: with sx at 1, x 399 is ignored and x
    // 400 is followed.
    if (touch.x < 400 * sx) return true;
    lightDragged = true;
    lightButton->setPosition(touch);
    // The offsets keep the group's shape. With S() at 1, a touch at {600, 500} puts the lamp at
    // {570, 580} and the glow at {520, 510}.
    lamp->setPosition(touch + Vec2{-30, 80} * S());
    lightParticles->setPosition(touch + Vec2{-80, 10} * S());
    return false;
}

void LightGroup::light_touch_ended() {
    if (!lightMenuPressed) return;
    lightMenuPressed = false;
    if (!lightDragged) {
        scene.addChild(LightGlobalView::create(), 700);
        scene.schedule({this, &LightGroup::Light_Texture_Change});
    }
    const auto slideHome = [this](Node& piece, Vec2 home) {
        // A drop or slide still running would pull the piece against the new one.
        piece.stopActions();
        piece.run(moveTo(0.5f, at(home)));
    };
    slideHome(*lightButton, lightGroupHome.button);
    slideHome(*lightParticles, lightGroupHome.glow);
    slideHome(*lamp, lightGroupHome.lamp);
}

void LightGroup::Light_Texture_Change() {
    if (!LightSelectionCheck) return;
    log("Light Tag - %d", Light_Color_Tag);
    lightParticles->setTexture(LightGlobalView::glowImage(Light_Color_Tag));
    // One choice ends the watch, and the next tap on the button starts it again.
    scene.unschedule({this, &LightGroup::Light_Texture_Change});
}
