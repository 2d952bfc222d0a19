#pragma once

#include <array>

#include "Classes/frame/DesignScale.h"
#include "Classes/frame/GlobalState.h"

/// The checklist of all fifteen steps, with the button that opens it and the sparkle for a finished step.
class CompletionBoard : DesignScale {
public:
    /// The button slides in from `buttonStartX`.
    CompletionBoard(engine::Node& scene, float buttonStartX) : scene(scene), buttonStartX(buttonStartX) {}

    /// Comes last in a scene's layout, so that the open board takes touches before any other menu.
    void create_complete_board();
    void setEnabled(bool enabled) { boardButton->setEnabled(enabled); }
    void sparkle();

private:
    /// These items move within menus that stay at the window's centre.
    engine::Vec2 inMenu(engine::Vec2 designPoint) const { return at(designPoint) - winSize.centre(); }
    engine::MenuItem* addItem(const engine::Ref<engine::MenuItem>& item, engine::Vec2 designPoint,
                              int zOrder);
    void offerCloseButton(bool offered);
    void open_complete_board();
    void close_complete_board();

    engine::Node& scene;
    const float buttonStartX;
    engine::MenuItem* boardShade = nullptr;
    engine::MenuItem* boardButton = nullptr;
    engine::Sprite* boardPanel = nullptr;
    engine::MenuItem* boardCloseButton = nullptr;
    std::array<engine::Sprite*, stepDoneFlags.size()> boardTicks{};
    engine::Sprite* boardProgressBar = nullptr;
    engine::ParticleSystem* sparkleParticle = nullptr;
};
