#pragma once

#include "Classes/frame/Screen.h"
#include "Classes/patient/FullFaceRig.h"

/// The reward: the patient holds up a hand, and a slap on it brings applause and then the decoration screen.
class HighFive : public Screen {
public:
    static engine::Ref<HighFive> create() { return engine::make<HighFive>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(create()); }
    bool init() override;

private:
    void touchesBegan(engine::Touches touches) override;
    void touchesMoved(engine::Touches touches) override { rememberTouch(touches); }
    void touchesEnded(engine::Touches touches) override;

    void celebrate();
    void go_paintview();

    FullFaceRig rig{*this, FullFaceRig::Setting::highFive};
    engine::Sprite* giveMeHand = nullptr;
    bool giveMeHandTapped = false;
};
