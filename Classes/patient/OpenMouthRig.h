#pragma once

#include <functional>

#include "Classes/patient/PatientRig.h"
#include "Classes/patient/ToothPositions.h"

/// The patient with the mouth held open. The head is on `patientLayer`, where the scene adds the teeth, and
/// follows the finger as a whole; the body has a layer of its own.
class OpenMouthRig final : public PatientRig {
public:
    enum class Setting {
        teeth,   ///< Breathes, and has the injury.
        braces,  ///< Bobs.
    };

    OpenMouthRig(engine::Node& scene, Setting setting);

    /// Adds both layers and builds the patient on them. What `afterLipStack` adds to `patientLayer` lies
    /// between the mouth and the face. It doesn't start the random expressions.
    void Character_Set(const std::function<void()>& afterLipStack = {});

    engine::Layer* bodyLayer = nullptr;
    /// The inside of the mouth.
    engine::Sprite* lipBackground = nullptr;

    /// One of the two winks.
    void rendom_eyeclosh();
    /// Schedules `rendom_eyeclosh` a second from now.
    void winkSoon();
    void cancelWink();

    /// Stops the random expressions and turns to the finger.
    void touchBegan(engine::Vec2 touch);
    void touchMoved(engine::Vec2 touch);
    /// Starts the random expressions, stops whatever `patientLayer` and the eyeballs were doing, and glides
    /// them back. Call it before a tool's own release.
    void touchEnded();

private:
    recipe::Situation situation() const override { return {.patient = patient, .openMouth = true}; }
    void addLipStack();
    bool followsFinger() const { return hasPatient() && normalReady && lookFollowReady; }

    const Setting setting;
};
