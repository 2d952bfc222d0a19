/*
 * Takes the blood pressure: the cuff is dragged to a marker whose place depends on the patient,
 * snaps onto the arm there, and pumps once the finger lifts. A repeating timer drives the puffs,
 * each of which turns the needle, swells the cuff and adds spin to the dial, until a second timer
 * ends the reading. The row of fits for the current patient supplies the marker, the resting place
 * and the needle position.
 */
#include "Classes/checkup/ReadingTool.h"
#include "Classes/frame/GlobalState.h"

using namespace engine;

namespace {

struct Fit {
    Vec2 marker;
    Vec2 placed;
    Vec2 needle;
};

constexpr std::array<Fit, patientCount> fits{{
    {{630, 100}, {620, 252}, {466, 285}},
    {{650, 120}, {650, 252}, {497, 283}},
    {{650, 120}, {650, 252}, {497, 283}},
    {{674, 196}, {660, 300}, {506, 338}},
}};

constexpr Vec2 partAnchor{0.6f, 0.5f};
constexpr Vec2 startPoint{150, 400};
constexpr Vec2 cuffOffset{-40, -100};
constexpr Vec2 dialPoint{341, 129};
constexpr const char* bulbAtRest = "bloodpresharpart3_anim1.png";

/// Goes round the patient's arm and is pumped up in four puffs.
class PressureCuff : public ReadingTool {
public:
    explicit PressureCuff(face1_careview& screen)
        : ReadingTool(screen, Kind::bloodPressure, "bloodpreasure_button.png",
                      {this, &PressureCuff::bloodpresar_action}) {}

private:
    void bloodpresar_action() {
        // takeOut has to come first, as it stops the actions of the parts. A pumping animation
        // still running would replace the picture set below.
        takeOut(startPoint);
        // The last reading's pumping is only stopped now, on either of its frames.
        pressurePart3Anim->setTexture(bulbAtRest);
        pressureDropHotspot->setPosition(at(startPoint));
        if (fit) pressureMarker->setPosition(at(fit->marker));
        pressureDial->setPosition(at(dialPoint));
        pressureDialTop->setPosition(at(dialPoint));
    }

    void drag(Vec2 finger) override {
        if (finger.x > columnEdge * sx) closeBag();
        placeParts(finger);
        // The finger is converted to the patient's own coordinates, in which the marker is placed.
        // For the first row, a converted finger of {670, 200} puts the hotspot on the marker at
        // {630, 100}, and the cuff then snaps to {620, 252}.
        pressureDropHotspot->setPosition(patient.onPatient(finger) + cuffOffset);
        if (!pressureDropHotspot->box().intersects(pressureMarker->box())) return;
        // A hit takes a marker that was put in place at pick-up, which happens only with a fit, so
        // the pointer is not tested again.
        dropAt(fit->placed);
        pressureNeedle->setPosition(at(fit->needle));
    }

    Method reading() override { return {this, &PressureCuff::bloodpresser_animation}; }

    void bloodpresser_animation() {
        patient.confusedExpression();
        beginReading("blood pressure_sound.mp3");
        pressurePart3Anim->run(forever(animate({bulbAtRest, "bloodpresharpart3_anim2.png"}, 0.3f)));
        showInstruments({pressureDial, pressureDialTop});
        // Puffs come at 1.4, 2.8, 4.2 and 5.6 seconds, and the stop at 6 falls before a fifth.
        // Changing either time changes their number.
        scene.schedule({this, &PressureCuff::bloodpressercheck}, 1.4f);
        scene.scheduleOnce({this, &PressureCuff::bloodpresser_stop_animation}, 6);
    }

    // Each turn of the dial adds 72 degrees a second and lasts 5 seconds. The first, begun at 1.4,
    // still runs at 5.6, when all four add up to 288. The needle gains 30 degrees a puff, 120 in
    // all, and the cuff ends about 1.22 times its size.
    void bloodpressercheck() {
        // The turns overlap and add up, so the pinwheel spins faster with every puff.
        pressureDialTop->run(rotateBy(5, 360));
        pressureNeedle->run(sequence({delay(0.2f), show(), rotateBy(0.001f, 30)}));
        pressurePart3->run(sequence({delay(0.2f), scaleBy(0.01f, 1.05f)}));
    }

    void bloodpresser_stop_animation() {
        // Without this the puffs would go on after the reading.
        scene.unschedule({this, &PressureCuff::bloodpressercheck});
        finishReading({var_nb_bloodpreser, starBurst, dialPoint, flyBackTime()});
        park(*pressureNeedle);
        hideInstruments({pressureDial, pressureDialTop}, 1);
    }

    // The needle and dials are put away when the reading stops, and a mere let-go has not shown
    // them.
    void tidyUp() override { park(*pressureDropHotspot); }

    const Fit* const fit = patient.rowOf(fits);  ///< With no patient there is no marker to be dropped on.
    Sprite* const pressurePart1 = addPart("bloodpresharpart1.png", partAnchor);  // Gauge and hoses.
    Sprite* const pressurePart3Anim = addPart(bulbAtRest, partAnchor);
    Sprite* const pressurePart3 = addPart("bloodpresharpart3.png", partAnchor);  // The cuff itself.
    Sprite* const pressureDropHotspot = addHotspot(scene);
    Sprite* const pressureNeedle = addParked(scene, "bloodpreser_kanto.png", toolDepth);
    Sprite* const pressureMarker = addMarker(50);
    Sprite* const pressureDial = addInstrument("bloodpreserround.png");
    Sprite* const pressureDialTop = addInstrument("bloodpreserroundtop.png");
};

}  // namespace

std::unique_ptr<CheckupTool> makePressureCuff(face1_careview& screen) {
    return std::make_unique<PressureCuff>(screen);
}
