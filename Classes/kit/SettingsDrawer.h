#pragma once

#include "Classes/frame/DesignScale.h"

/// The settings button in a treatment scene's top right corner, and the buttons that slide out of it.
class SettingsDrawer : DesignScale {
public:
    struct Style {
        engine::Vec2 itemsStart;
        engine::Vec2 settingsPoint;
        int settingsDepth = 0;
        bool interrupts = false;  ///< A new wobble or slide stops those still running.
    };

    struct Selectors {
        engine::Method home;
        engine::Method level;
        engine::Method share;
    };

    SettingsDrawer(engine::Node& scene, const Style& style) : scene(scene), style(style) {}

    void create_setting_drawer(const Selectors& selectors);
    /// Shows and enables all five items, or hides and disables them.
    void setAvailable(bool available);

private:
    engine::MenuItem* addItem(const char* image, const engine::Method& selector);
    engine::Node* homeMenu() const { return homeButton->parent(); }
    engine::Node* soundMenu() const { return soundButton->parent(); }
    engine::Node* levelMenu() const { return levelButton->parent(); }
    void selectAction();
    void setting_buton_action();
    void setting_button_close();
    void soundAction();

    engine::Node& scene;
    const Style style;
    bool drawerOpen = false;
    engine::MenuItem* homeButton = nullptr;
    engine::MenuItem* soundButton = nullptr;
    engine::MenuItem* settingsButton = nullptr;
    engine::MenuItem* levelButton = nullptr;
    engine::MenuItem* shareButton = nullptr;
};
