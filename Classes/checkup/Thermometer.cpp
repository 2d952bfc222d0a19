/*
 * Takes the temperature: the thermometer is dragged to a marker at the mouth, and once the finger
 * lifts a dial appears and four segments grow one after another. Each temprature_display step
 * grows its segment and schedules the next step, and the last one schedules the stop.
 * patient.thermometerInUse stays set from the pick-up until the reading stops or the tool is
 * reset.
 */
#include "Classes/checkup/ReadingTool.h"
#include "Classes/frame/GlobalState.h"

using namespace engine;

namespace {

constexpr Vec2 dialPoint{521, 180};
constexpr std::array<Vec2, 4> segmentPoints{{{515, 173}, {527, 190}, {541, 207}, {556, 228}}};

/// Rests between the patient's lips while the column on its dial climbs, a segment a second.
class Thermometer : public ReadingTool {
public:
    explicit Thermometer(face1_careview& screen)
        : ReadingTool(screen, Kind::thermometer, "thermometer_button.png",
                      {this, &Thermometer::tharmometer_action}) {
        thermometerMarker->setScale(0.7f * S());
        for (Sprite*& segment : thermometerSegments) {
            segment = addParked(scene, "thermometerpart.png", toolDepth);
        }
    }

private:
    void tharmometer_action() {
        takeOut({112, 230});
        patient.thermometerInUse = true;
        patient.blinkingEyeExpression();
        thermometerMarker->setPosition(at({320, 470}));
        thermometerDial->setPosition(at(dialPoint));
        thermometerDialTop->setPosition(at(dialPoint));
        // The segments are reset by scale, since the fade that hides the dial is not used on them.
        for (Sprite* segment : thermometerSegments) segment->setScale(0);
        patient.zoomIn(0.5f);
    }

    void drag(Vec2 finger) override {
        closeBag();
        placeParts(finger);
        // The tool's own picture serves as the hit box, so touching the marker with any part of
        // that box counts. It has to be moved to the finger first, or the test would use its
        // previous place.
        if (thermometerMarker->box().intersects(thermometerTool->box())) dropAt({300, 450});
    }

    Method reading() override { return {this, &Thermometer::thermometer_animation}; }

    void thermometer_animation() {
        patient.blinkingEyeExpression();
        beginReading("thermometer sound.mp3");
        showInstruments({thermometerDial, thermometerDialTop});
        scene.scheduleOnce({this, &Thermometer::temprature_display1}, 1);
    }

    void temprature_display1() { growSegment(0, &Thermometer::temprature_display2, 1); }
    void temprature_display2() { growSegment(1, &Thermometer::temprature_display3, 1); }
    void temprature_display3() { growSegment(2, &Thermometer::temprature_display4, 1); }
    // With the first segment at 1 second, this one starts at 4 and is full at 4.4, and the reading
    // stops at 4.7.
    void temprature_display4() { growSegment(3, &Thermometer::thermometer_stop_animation, 0.7f); }

    void growSegment(std::size_t index, void (Thermometer::*next)(), float nextDelay) {
        Sprite& segment = *thermometerSegments.at(index);
        // The shrinking begun by the last reset must not fight the growth. A segment grows for 0.4
        // seconds, so it is full before the next one starts.
        segment.stopActions();
        segment.setPosition(at(segmentPoints.at(index)));
        segment.run(scaleTo(0.4f, S()));
        scene.scheduleOnce({this, next}, nextDelay);
    }

    void thermometer_stop_animation() {
        patient.thermometerInUse = false;
        finishReading({var_nb_thermometer, starBurst, dialPoint, 0.3f});
    }

    void tidyUp() override {
        // A thermometer let go off its marker does not reach thermometer_stop_animation, so the
        // flag is cleared here too.
        patient.thermometerInUse = false;
        if (toolState == State::measuring) {
            hideInstruments({thermometerDial, thermometerDialTop}, 0.5f);
            for (Sprite* segment : thermometerSegments) {
                segment->stopActions();
                segment->run(scaleTo(0.1f, 0));
            }
        }
        patient.zoomOut(0.5f);
        patient.breatheSoon();
    }

    Sprite* const thermometerTool = addPart("thermometerused.png");
    Sprite* const thermometerMarker = addMarker(50, "thermometerindicator.png");
    Sprite* const thermometerDial = addInstrument("thermometerround.png");
    Sprite* const thermometerDialTop = addInstrument("thermometertop.png");
    // The size follows segmentPoints, but a further point would also need its own step in the
    // temprature_display chain to be shown.
    std::array<Sprite*, segmentPoints.size()> thermometerSegments{};
};

}  // namespace

std::unique_ptr<CheckupTool> makeThermometer(face1_careview& screen) {
    return std::make_unique<Thermometer>(screen);
}
