#pragma once

#include <vector>

#include "Classes/patient/PatientRig.h"

/// The whole patient with moving lips, all on `patientLayer`.
class FullFaceRig final : public PatientRig {
public:
    enum class Setting {
        checkup,     ///< Breathes, has the injury, and picks from every expression.
        highFive,    ///< Breathes, and picks only from the cheerful ones.
        decoration,  ///< Stays as built, to be painted on.
    };

    /// A design point.
    static constexpr engine::Vec2 lipsRestPosition{385, 503};

    FullFaceRig(engine::Node& scene, Setting setting);

    /// Adds the layer and builds the patient on it. In the decoration setting the layer's z-order is 0, so
    /// call it after adding the background. It doesn't start the random expressions.
    void Character_Set();

    // Set by the check-up's tools.
    bool toolBusy = false;          ///< A flinch shows the brush lips, and a blink the thermometer lips.
    bool brushInUse = false;        ///< The neutral pose shows the brush lips and keeps the head still.
    bool thermometerInUse = false;  ///< The neutral pose shows the thermometer lips.
    bool maskFollows = false;       ///< The mouth mask follows the finger with the lips.

    /// Schedules the neutral pose, and `normalReady`, a tenth of a second from now.
    void settleSoon();
    /// Shows the resting lips at once.
    void restLips();

    /// Has a child of `patientLayer` follow the finger with the head, from where it stands now. No pose
    /// brings it back from where the finger left it.
    void addFollower(engine::Node& follower);
    /// Has a child of `patientLayer` lie on the lips as they follow the finger, while `maskFollows` is set.
    void setMouthMask(engine::Node& mask) { mouthMask = &mask; }

    /// Stops the random expressions and looks at the finger.
    void touchBegan(engine::Vec2 touch);
    void touchMoved(engine::Vec2 touch);
    /// Clears `maskFollows`, takes the neutral pose and starts the random expressions.
    void touchEnded();
    /// This patient also yelps.
    bool doubleTap(engine::Vec2 touch) override;

private:
    struct Follower {
        engine::Node* node;
        engine::Vec2 lookOrigin;
    };

    static Habits habitsIn(Setting setting);
    recipe::Situation situation() const override;
    void addHeadParts(const std::vector<Placement>& placements);
    void turnHead(engine::Vec2 touch);

    const Setting setting;
    std::vector<Follower> restTable;
    engine::Node* mouthMask = nullptr;
};
