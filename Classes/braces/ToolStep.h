#pragma once

#include "Classes/braces/BracesStep.h"

/// How the three tools differ. The defaults suit the two that place one small thing at a time.
struct ToolDesign {
    const char* name;         ///< For the log.
    engine::Vec2 tip{5, 60};  ///< From the finger, measured on the patient.
    float flyBackSeconds = 0.7f;
    float buttonBackAfter = 0.5f;
};

/// A step whose button turns into a tool. The tool follows the finger with an unseen hotspot at its tip, and
/// flies back when the finger lifts. The step may take any number of such uses.
class ToolStep : public BracesStep {
public:
    void parkTools() override { park(*gear.tool); }
    void touchMoved(const Finger& finger) override;
    void touchEnded() override;

protected:
    static constexpr const char* clipSound = "barackets.mp3";

    /// The step's own members, as with `Basics`.
    struct Gear {
        engine::Sprite*& tool;
        engine::Sprite*& hotspot;
        bool& armed;  ///< From the press of the button until the button is back.
    };

    ToolStep(Chairside& chair, const Basics& basics, const Gear& gear, const ToolDesign& design);
    ~ToolStep() = default;

    /// What every tool's button does.
    void arm();
    /// The finger has lifted, with the hotspot where it last was.
    virtual void release() = 0;
    void putAway() override;
    bool isUnderTip(const engine::Sprite& target) const {
        return target.box().intersects(gear.hotspot->box());
    }

private:
    void button_change_action();

    const Gear gear;
    const ToolDesign design;
};
