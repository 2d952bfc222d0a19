/*
 * Sets up the window, the music and the main menu at launch, and pauses and resumes frames and
 * sound together.
 */
#include "Classes/frame/GameApplication.h"

#include "Classes/frame/HelloWorld.h"

using namespace engine;

bool GameApplication::finishLaunching() {
    // Done before the menu is built, since a DesignScale reads the window size once, on
    // construction.
    director().setDesignResolution(designSize);
    director().setAnimationInterval(1.0 / 60);
    audio().playMusic("vellmain_BG.m4a", Repeat::loop);
    audio().setMusicVolume(0.1f);
    director().replaceScene(HelloWorld::scene());
    return true;
}

void GameApplication::enterBackground() {
    director().stopAnimation();
    audio().pauseMusic();
    audio().pauseAllEffects();
}

void GameApplication::enterForeground() {
    director().startAnimation();
    audio().resumeMusic();
    audio().resumeAllEffects();
}
