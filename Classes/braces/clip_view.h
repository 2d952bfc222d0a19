#pragma once

#include "Classes/braces/Bonding.h"
#include "Classes/braces/Brackets.h"
#include "Classes/braces/Elastics.h"
#include "Classes/braces/MolarBands.h"
#include "Classes/braces/Wires.h"
#include "Classes/kit/TreatmentKit.h"

/// The braces fitting. One of five steps is on offer at a time; the next button moves on whether or not it
/// was finished, and leads to the high five after the last.
class clip_view : public TreatmentKit {
public:
    clip_view() : TreatmentKit(bracesStyle) {}
    static engine::Ref<clip_view> create() { return engine::make<clip_view>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(create()); }
    bool init() override;

private:
    // Layout.cpp
    void addTeeth();
    void addButtons();

    // Touches.cpp
    void xtTouchesBegan(engine::Touches touches) override;
    void xtTouchesMoved(engine::Touches touches) override;
    void xtTouchesEnded(engine::Touches touches) override;
    void xtDoubleTapGesture(engine::Vec2) override;

    // StepMachine.cpp
    void next_effect();
    void nextbutton_action();
    void hintbutton_animation();

    OpenMouthRig rig{*this, OpenMouthRig::Setting::braces};
    Chairside chair{.scene = *this, .rig = rig, .completeStep = [this](int& flag) { completeStep(flag); }};

    MolarBands molarBands{chair};
    Bonding bonding{chair};
    Brackets brackets{chair};
    Wires wires{chair};
    Elastics elastics{chair};

    engine::MenuItem* nextButton = nullptr;
    /// The presses acted on so far, which is also the index of the step on offer.
    std::size_t nextCount = 0;
};
