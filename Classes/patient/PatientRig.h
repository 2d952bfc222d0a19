#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Classes/frame/DesignScale.h"
#include "Classes/patient/ExpressionPlayer.h"
#include "Classes/patient/PatientExpressions.h"

/// The chosen patient: layered sprites that breathe, zoom and make faces. A scene owns one of the two kinds,
/// `FullFaceRig` or `OpenMouthRig`, calls its `Character_Set` from `init()` and feeds it its touches.
/// The rig's timers are the scene's. With no patient chosen the layers stay empty and no face is made.
class PatientRig : protected DesignScale {
public:
    PatientRig(const PatientRig&) = delete;
    PatientRig& operator=(const PatientRig&) = delete;

    /// What a scene adds to it breathes and zooms with the patient. Null before `Character_Set`.
    engine::Layer* patientLayer = nullptr;
    /// A point of the scene in the space of `patientLayer`, with the patient's zoom and rise undone.
    engine::Vec2 onPatient(engine::Vec2 point) const { return patientLayer->toLocal(scene.toWorld()(point)); }
    /// Null for a part that this rig hasn't got.
    engine::Sprite* part(Part which) const;
    /// This patient's row of a table; null with no patient.
    template <class Row>
    const Row* rowOf(const std::array<Row, patientCount>& table) const {
        return hasPatient() ? &table.at(patient - 1) : nullptr;
    }

    bool normalReady = false;     ///< No expression is playing, so the eyes may follow the finger.
    bool doubleTapReady = true;   ///< A double tap makes the patient flinch.
    bool lookFollowReady = true;  ///< The head may follow the finger.

    // Each expression returns to the neutral pose by itself. One that starts while another is playing doesn't
    // put that return off.
    void normalExpression();
    void happyExpression() { play(PatientExpressions::happy); }
    void sadExpression() { play(PatientExpressions::sad); }
    void tiredExpression() { play(PatientExpressions::tired); }
    void hitExpression() { play(PatientExpressions::hit); }
    void confusedExpression() { play(PatientExpressions::confused); }
    void blinkingEyeExpression() { play(PatientExpressions::blink); }
    void leftEyeExpression() { glance(PatientExpressions::leftGlance); }
    void rightEyeExpression() { glance(PatientExpressions::rightGlance); }
    /// Shuts the patient's own left eye, which is on the screen's right.
    void leftEyeCloseExpression() { play(PatientExpressions::leftWink); }
    void rightEyeCloseExpression() { play(PatientExpressions::rightWink); }
    void checkNormalExpression() { normalReady = true; }

    void rendom_expression();
    /// Schedules `rendom_expression`. If it is already running it keeps its phase.
    void startRandomExpressions();
    void stopRandomExpressions();

    /// Zooms every layer to 1.5 about the window's centre. Ends the idle motion, and cancels `breatheSoon`.
    void zoomIn(float seconds = 1);
    /// Zooms every layer back to 1. Bobbing resumes at once; breathing needs `breatheSoon`.
    void zoomOut(float seconds = 1);
    /// Stops every layer and puts it at scale 1 and (0, 0) at once.
    void snapBack();
    /// Schedules `character_swasefect` a second from now.
    void breatheSoon();
    /// Stops every layer and starts it breathing.
    void character_swasefect();

    /// The patient flinches if the point is on the face and `doubleTapReady` is set; says whether it did.
    virtual bool doubleTap(engine::Vec2 touch);

protected:
    enum class Idle { still, breathing, bobbing };

    /// What the patient does when left alone.
    struct Habits {
        using Picks = std::vector<void (PatientRig::*)()>;

        Idle idle;
        float secondsBetweenPicks;
        Picks picks;
    };
    static Habits treatmentHabits(Idle idle);

    struct Placement {
        Part part;
        engine::Vec2 restPosition;
        int zOrder = 0;
    };

    // How far things go towards the finger, as a share of its distance.
    static constexpr float headPull = 0.02f;
    static constexpr float eyePullOnTouch = 0.04f;
    static constexpr float eyePullOnMove = 0.06f;
    static constexpr std::array eyeballs{Part::leftEyeball, Part::rightEyeball};

    static constexpr int patientDepth = 5;
    /// Of the eyebrows and most hats, within the patient layer.
    static constexpr int browDepth = 5;

    PatientRig(engine::Node& scene, Habits habits);
    ~PatientRig() = default;

    virtual recipe::Situation situation() const = 0;

    bool hasPatient() const { return patient >= 1 && patient <= patientCount; }
    /// Patient 2's cap sits on the back of the head.
    bool wearsHatBehind() const { return patient == 2; }

    /// Adds a layer to the scene and starts its idle motion.
    engine::Layer* addLayer(int zOrder);
    /// A part that expressions leave alone.
    engine::Sprite* addStillPart(engine::Node& layer, const Placement& placement,
                                 const std::string& imagePrefix = "");
    /// Parts that expressions move about their rest positions.
    void addParts(const std::vector<Placement>& placements);
    /// A part that expressions move about another design point.
    void addPart(const Placement& placement, engine::Vec2 origin);
    /// The last step of the build, unless the patient is to stay as built.
    void comeAlive();

    void neutralFollowUp(float neutralAfter, float readyAfter);
    /// Stops `patientLayer` and the eyeballs, but lets a zoom out come to its end.
    void stopLooking();
    engine::Vec2 restPosition(Part which) const { return parts.at(which).restPosition; }
    /// Where an eyeball goes for a finger that has just landed, and for one that moves.
    engine::Vec2 gazeOnTouch(Part eyeball, engine::Vec2 touch) const;
    engine::Vec2 gazeOnMove(Part eyeball, engine::Vec2 touch) const;

    engine::Node& scene;
    const int patient;

private:
    struct BuiltPart {
        engine::Sprite* sprite;
        engine::Vec2 restPosition;
    };

    void play(const Expression& expression);
    void glance(const PatientExpressions::Glance& variants);

    const Habits habits;
    std::vector<engine::Layer*> layers;
    std::map<Part, BuiltPart> parts;
    ExpressionPlayer player;
    bool zoomedIn = false;
};
