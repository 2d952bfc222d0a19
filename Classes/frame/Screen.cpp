/*
 * Gives a screen its input switches, a background that suits the window's shape, a record of the
 * latest touch and the jumps to two other scenes. In the tall layout addBackground also raises the
 * whole layer by 44.
 */
#include "Classes/frame/Screen.h"

#include "Classes/frame/HelloWorld.h"
#include "Classes/frame/levelscreen.h"

using namespace engine;

Screen::Screen() {
    setBackKeyEnabled(true);
    setTouchEnabled(true);
}

Sprite* Screen::addBackground(const Backdrop& backdrop, int zOrder) {
    Sprite* background =
        addSprite(*this, isTall() ? backdrop.tall : backdrop.usual, designSize.centre(), zOrder);
    if (isTall()) {
        tallOffset = 44;
        background->setScale(1);
        setPosition({0, tallOffset});
    }
    return background;
}

void Screen::rememberTouch(Touches touches) {
    // With the layer 44 higher, a touch at y 300 is stored as y 256, which matches sprites placed
    // in the layer. The set must hold at least one touch.
    lastTouch = touches.front().location - Vec2{0, tallOffset};
}

void Screen::rememberAndLogTouch(Touches touches) {
    rememberTouch(touches);
    log("x--->%f,y--->%f", touches.front().location.x, touches.front().location.y);
}

void Screen::logWindowSize() const {
    log("width : %f", winSize.width);
    log("height : %f", winSize.height);
}

void Screen::logLastTouch() const {
    log("--->  X : %3.0f  Y : %3.0f", lastTouch.x, lastTouch.y);
}

void Screen::goToMainMenu(Transition transition) {
    director().replaceScene(HelloWorld::scene(), transition);
}

void Screen::goToCarousel() {
    director().replaceScene(levelscreen::scene());
}
