/*
 * Runs a settings button that slides the home, sound and level buttons out and back. A tap wobbles
 * the button, and 0.3 s later setting_buton_action opens or closes the drawer according to
 * drawerOpen. create_setting_drawer must come first, since the other methods use the items it
 * makes.
 */
#include "Classes/kit/SettingsDrawer.h"

#include <array>

#include "Classes/frame/Feedback.h"

using namespace engine;

namespace {

constexpr SoundSwitch soundSwitch{"playareasound_on.png", "playareasound_offf.png"};
constexpr const char* closedImage = "settingclose.png";
constexpr Vec2 restPoint{712, 850};
constexpr float slideSeconds = 0.5f;

}  // namespace

MenuItem* SettingsDrawer::addItem(const char* image, const Method& selector) {
    MenuItem* item = addButton(scene, MenuItem::create(image, selector), style.itemsStart, 200);
    // The drawer hides the menu around the item, while setAvailable switches the item itself, so
    // neither undoes the other's setting.
    item->parent()->setVisible(false);
    return item;
}

void SettingsDrawer::create_setting_drawer(const Selectors& selectors) {
    homeButton = addItem("home.png", selectors.home);
    soundButton = addItem(soundSwitch.onImage, {this, &SettingsDrawer::soundAction});
    soundSwitch.apply(*soundButton);
    levelButton = addItem("level_screen.png", selectors.level);
    shareButton = addItem("share.png", selectors.share);
    settingsButton = addButton(scene, MenuItem::create(closedImage, {this, &SettingsDrawer::selectAction}),
                               style.settingsPoint, style.settingsDepth);
}

void SettingsDrawer::setAvailable(bool available) {
    for (MenuItem* item : {homeButton, settingsButton, shareButton, levelButton, soundButton}) {
        item->setVisible(available);
        item->setEnabled(available);
    }
}

void SettingsDrawer::selectAction() {
    if (style.interrupts) settingsButton->stopActions();
    click();
    settingsButton->run(buttonWobble());
    scene.scheduleOnce({this, &SettingsDrawer::setting_buton_action}, 0.3f);
}

void SettingsDrawer::setting_buton_action() {
    struct Slider {
        Node* menu;
        Vec2 slot;
        float wait;
    };
    // The waits serve the opening alone. On closing, the three menus leave together and hide after
    // their half second.
    const std::array<Slider, 3> sliders{{
        {homeMenu(), {712, 757}, 0.5f},
        {soundMenu(), {712, 667}, 0.4f},
        {levelMenu(), {712, 577}, 0.3f},
    }};
    for (const auto& [menu, slot, wait] : sliders) {
        // The end of a second closing would hide the buttons of a drawer that has opened again.
        if (style.interrupts || !drawerOpen) menu->stopActions();
        menu->run(drawerOpen ? easeBackIn(sequence({moveTo(slideSeconds, at(restPoint)), hide()}))
                             : springIn(wait, slideSeconds, at(slot)));
    }
    if (drawerOpen) {
        // 0.8 s outlasts the slide of 0.5 s, so drawerOpen stays true until the buttons are
        // hidden. A tap acted on before then closes once more.
        scene.scheduleOnce({this, &SettingsDrawer::setting_button_close}, 0.8f);
    } else {
        settingsButton->setImages("settingopen.png");
        // Set at once, unlike on closing, so a tap during the slide out already counts as a wish
        // to close.
        drawerOpen = true;
    }
}

void SettingsDrawer::setting_button_close() {
    drawerOpen = false;
    settingsButton->setImages(closedImage);
}

void SettingsDrawer::soundAction() {
    soundSwitch.toggle(*soundButton);
}
