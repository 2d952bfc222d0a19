#pragma once

#include <array>
#include <string>

#include "Classes/frame/Screen.h"

/// The panel on which the child picks the lamp's colour. Once closed it stays in its scene, hidden.
class LightGlobalView : public Screen {
public:
    static constexpr const char* glowFile = "Light_Particals.plist";
    static std::string glowImage(int colour) { return engine::formatted("Light%d_Particals.png", colour); }

    static engine::Ref<LightGlobalView> create() { return engine::make<LightGlobalView>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(create()); }
    bool init() override;

private:
    static constexpr int colourCount = 9;
    static constexpr int colourTagBase = 2000;

    engine::MenuItem* addSheet(const Backdrop& image, void (LightGlobalView::*selector)());
    void LightCreate();
    void LightColorAction(const engine::MenuItem& item);
    void LightCloseAction();
    void HideLayer();
    // The shade and the board only keep touches from the scene.
    void mainbgAction() {}
    void LightPlateAction() {}

    void touchesBegan(engine::Touches touches) override;
    void touchesMoved(engine::Touches touches) override { rememberTouch(touches); }
    void touchesEnded(engine::Touches touches) override;

    engine::MenuItem* overlayShade = nullptr;
    engine::MenuItem* overlayPanel = nullptr;
    int nextColourTag = colourTagBase + 1;
    std::array<engine::ParticleSystem*, colourCount> colourParticles{};
    std::array<engine::MenuItem*, colourCount> colourButtons{};
    engine::MenuItem* overlayCloseButton = nullptr;
};
