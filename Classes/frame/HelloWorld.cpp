/*
 * Builds the main menu and answers its touches. init() clears the step flags, so every return to
 * the menu starts the treatment afresh, then adds the title and buttons and asks for a promotion.
 * The play and "more" buttons are plain sprites, so touchesBegan() tests their boxes by hand,
 * while the sound button is a real menu item that calls soundAction().
 */
#include "Classes/frame/HelloWorld.h"

using namespace engine;

namespace {

constexpr SoundSwitch soundSwitch{.onImage = "soundon.png", .offImage = "soundoff.png"};
constexpr Hops doubleHop{.height = 10, .count = 2};

}  // namespace

bool HelloWorld::init() {
    resetStepDoneFlags();
    addBackground(street);
    addAt(*this, ParticleSystem::create("white_star_done.plist"), {386, 512}, 100);
    addTitle();
    addPlayButton();
    addSoundSwitch();
    addMoreButton();
    schedule(&HelloWorld::rendom_action, 5);
    requestPromotion();
    return true;
}

// Slide and hop aim at the same place, so the node hops twice on the spot where it arrived.
Action HelloWorld::slideAndHop(Vec2 designPoint) const {
    const Vec2 place = at(lowered(designPoint));
    return sequence({moveTo(0.5f, place), jumpTo(0.5f, place, doubleHop)});
}

void HelloWorld::addTitle() {
    titleSprite = addSprite(*this, "name.png", {10, 943}, 1);
    // Anchored at its top left corner, the title grows from there and also sways about it.
    titleSprite->setAnchor({0, 1});
    titleSprite->setScale(0);
    titleSprite->run(sequence({delay(0.5f), scaleTo(0.5f, S())}));
    titleSprite->run(forever(sequence({rotateTo(1, -1), rotateTo(1, 1)})));
}

void HelloWorld::addPlayButton() {
    // Starts below the screen; the move further down brings it up to y 309.
    playButton = addUnstretched(*this, "play.png", lowered({386, -309}));
    playButton->run(forever(sequence({jumpBy(0.5f, {}, doubleHop), delay(1)})));
    playButton->run(easeBackOut(sequence({delay(0.1f), moveTo(0.5f, at(lowered({386, 309})))})));
    playButton->run(scaleTo(1, S()));
    playButton->run(rotateTo(1, 360));
    playButton->run(pulse(0.5f, 1.2f * S(), S()));
}

void HelloWorld::addSoundSwitch() {
    constexpr Vec2 place{386, 80};
    soundItem = addButton(*this, MenuItem::create(soundSwitch.onImage, {this, &HelloWorld::soundAction}),
                          lowered(place));
    // addButton() puts the item alone in a menu. The menu is what moves, while wobbles scale the
    // item inside it.
    soundItemMenu = static_cast<Menu*>(soundItem->parent());
    soundItemMenu->run(slideAndHop(place));
    // The item is created with the "on" picture, so this corrects it when the sound was already
    // switched off on an earlier visit.
    soundSwitch.apply(*soundItem);
}

void HelloWorld::addMoreButton() {
    moreButton = addUnstretched(*this, "more.png", lowered({-128, 217}));
    moreButton->run(slideAndHop({128, 217}));
}

void HelloWorld::soundAction() {
    soundSwitch.toggle(*soundItem);
}

void HelloWorld::rendom_action() {
    // The wobble rests at S, the scale both buttons were given, so they end at their own size.
    soundItem->run(buttonWobble());
    moreButton->run(buttonWobble());
}

void HelloWorld::touchesBegan(Touches touches) {
    rememberTouch(touches);
    if (titleSprite->box().contains(lastTouch)) click();
    if (moreButton->box().contains(lastTouch)) {
        log("more");
        moreButton->run(buttonWobble());
        click();
        platform().openUrl("market://search?q=pub:Tarrowbeck");
    }
    if (playButton->box().contains(lastTouch)) {
        click();
        goToCarousel();
    }
}
