/*
 * Listens to the chest: picking the tool up zooms in and raises the patient, dragging brings the
 * chest piece to a pulsing marker, and the lifted finger starts five seconds of sound with the
 * gauge and the beating heart on show. The reset puts the patient back, whether or not a reading
 * took place.
 */
#include "Classes/checkup/ReadingTool.h"
#include "Classes/frame/GlobalState.h"

using namespace engine;

namespace {

struct Fit {
    Vec2 marker;
    Vec2 placed;
};

// At a scale of 1, the chest piece sits on the first marker, {450, 100}, when the finger is at
// {510, 150}, which is also where the tool snaps to. In the last two rows it snaps to {570, 180},
// leaving the chest piece 30 right of and 30 above the marker's position.
constexpr std::array<Fit, patientCount> fits{{
    {{450, 100}, {510, 150}},
    {{450, 100}, {510, 150}},
    {{480, 100}, {570, 180}},
    {{480, 100}, {570, 180}},
}};

constexpr Vec2 startPoint{170, 501};
constexpr Vec2 chestPiece{-60, -50};
constexpr Vec2 gaugePoint{265, 90};

/// Lifts the patient's chest into view and listens to it for five seconds.
class Stethoscope : public ReadingTool {
public:
    explicit Stethoscope(face1_careview& screen)
        : ReadingTool(screen, Kind::stethoscope, "sthethoscope_button.png",
                      {this, &Stethoscope::stethoscop_action}) {
        stethoscopeTool->setScale(S());
        heartIcon->run(forever(animate({"heart_anim1.png", "heart_anim2.png", "heart_anim3.png"}, 0.5f)));
    }

private:
    void stethoscop_action() {
        takeOut(startPoint);
        stethoscopeDropHotspot->setPosition(at(startPoint));
        if (fit) showPulsing(*stethoscopeMarker, fit->marker);
        // Gauge and heart can be placed this early because they stay unseen, at scale 0 or faded
        // out, until the reading shows them.
        stethoscopeGauge->setPosition(at(gaugePoint));
        heartIcon->setPosition(at(gaugePoint));
        patient.zoomIn(0.1f);
        patient.patientLayer->run(moveTo(1, at({0, 200})));
    }

    void drag(Vec2 finger) override {
        if (finger.x > columnEdge * sx) closeBag();
        // Past this edge the tool stops following, though the bag has been told to close by then.
        if (finger.x > 700 * sx) return;
        placeParts(finger);
        stethoscopeDropHotspot->setPosition(finger + chestPiece);
        if (stethoscopeDropHotspot->box().intersects(stethoscopeMarker->box())) dropAt(fit->placed);
    }

    Method reading() override { return {this, &Stethoscope::stethoscop_animation}; }

    void stethoscop_animation() {
        patient.tiredExpression();
        patient.lookFollowReady = true;
        beginReading("2_sthethoscope.wav");
        showInstruments({stethoscopeGauge, heartIcon});
        scene.scheduleOnce({this, &Stethoscope::stethoscop_animation_stop}, 5);
    }

    void stethoscop_animation_stop() {
        // The reset comes 0.3 seconds after the finish, whatever the flight time is.
        finishReading({var_nb_stethoscop, "Heart_Beat_Check_Particals.plist", {265, 100}, 0.3f});
    }

    void tidyUp() override {
        park(*stethoscopeDropHotspot);
        if (toolState == State::measuring) hideInstruments({stethoscopeGauge, heartIcon}, flyBackTime());
        // The patient was moved at pick-up, not at the reading, so this has to follow a mere
        // let-go as well.
        patient.snapBack();
        patient.breatheSoon();
    }

    const Fit* const fit = patient.rowOf(fits);  ///< With no patient there is no marker to be dropped on.
    Sprite* const stethoscopeTool = addPart("sthethoscopeused.png", {1, 1});
    Sprite* const stethoscopeDropHotspot = addHotspot(scene, 59);
    Sprite* const stethoscopeMarker = addMarker(0);
    Sprite* const stethoscopeGauge = addInstrument("stethoscopround.png");
    Sprite* const heartIcon = addInstrument("heart_anim1.png");
};

}  // namespace

std::unique_ptr<CheckupTool> makeStethoscope(face1_careview& screen) {
    return std::make_unique<Stethoscope>(screen);
}
