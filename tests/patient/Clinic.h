#pragma once

#include "Classes/patient/FullFaceRig.h"
#include "Classes/patient/OpenMouthRig.h"
#include "tests/support/Game.h"

/// A screen with nothing on it but a patient, who gets every touch.
template <class Rig>
class Couch : public engine::Layer {
public:
    explicit Couch(typename Rig::Setting setting) : rig(*this, setting) { setTouchEnabled(true); }

    Rig rig;

private:
    void touchesBegan(engine::Touches touches) override { rig.touchBegan(touches.front().location); }
    void touchesMoved(engine::Touches touches) override { rig.touchMoved(touches.front().location); }
    void touchesEnded(engine::Touches) override { rig.touchEnded(); }
};

/// A game that shows one patient at a time. Each starts freshly built, with no time passed.
class Clinic : public Game {
public:
    using FullFace = FullFaceRig::Setting;
    using OpenMouth = OpenMouthRig::Setting;

    FullFaceRig& admit(FullFace setting, int patient = 1) { return build<FullFaceRig>(setting, patient); }
    OpenMouthRig& admit(OpenMouth setting, int patient = 1) { return build<OpenMouthRig>(setting, patient); }

    /// A patient who has had the time to come to rest.
    auto& settle(auto setting, int patient = 1) {
        auto& rig = admit(setting, patient);
        wait(1);
        return rig;
    }

    /// The number that the part's picture ends in.
    static int frameOf(const PatientRig& rig, Part part) {
        const std::string& file = rig.part(part)->texture()->name();
        return std::stoi(file.substr(file.rfind('_') + 1));
    }

private:
    template <class Rig>
    Rig& build(typename Rig::Setting setting, int patient) {
        enter_character = patient;
        Rig& rig = show(engine::make<Couch<Rig>>(setting)).rig;
        rig.Character_Set();
        return rig;
    }
};
