#pragma once

#include "Classes/frame/XTLayer.h"
#include "Classes/kit/CompletionBoard.h"
#include "Classes/kit/LightGroup.h"
#include "Classes/kit/SettingsDrawer.h"

/// What the three treatment screens have in common: the light, the drawer, the board and the ways out.
/// A screen's `init()` builds each piece when its turn comes, and its touch hooks feed the light.
class TreatmentKit : public XTLayer {
protected:
    /// How the three screens differ.
    struct Style {
        SettingsDrawer::Style drawer;
        float boardButtonStartX;
        engine::Transition::Kind homeTransition;
    };

    static constexpr Style checkupStyle{
        .drawer = {.itemsStart = {712, 830},
                   .settingsPoint = {712, 850},
                   .settingsDepth = 200,
                   .interrupts = false},
        .boardButtonStartX = 69800,
        .homeTransition = engine::Transition::Kind::fade,
    };
    static constexpr Style teethStyle{
        .drawer = {.itemsStart = {707, 850},
                   .settingsPoint = {707, 850},
                   .settingsDepth = 201,
                   .interrupts = true},
        .boardButtonStartX = 698,
        .homeTransition = engine::Transition::Kind::slideInFromRight,
    };
    static constexpr Style bracesStyle{
        .drawer = {.itemsStart = {707, 850},
                   .settingsPoint = {707, 850},
                   .settingsDepth = 202,
                   .interrupts = false},
        .boardButtonStartX = 69800,
        .homeTransition = engine::Transition::Kind::slideInFromRight,
    };

    explicit TreatmentKit(const Style& style);

    void create_setting_drawer();
    /// The step sparkle. It may be called, or scheduled once.
    void updateparticale();
    /// Sets a step's flag, and sparkles.
    void completeStep(int& flag);
    /// Whatever the fingers held is let go as at a lift, but the light button opens nothing.
    void xtTouchesCancelled(engine::Touches touches) override;

    LightGroup light{*this};
    SettingsDrawer drawer;
    CompletionBoard board;

private:
    void homeAction();
    void levelaction();
    void shareaction() {}
    void onExit() override;

    const engine::Transition::Kind homeTransition;
};
