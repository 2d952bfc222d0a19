/*
 * Takes the heartbeat reading: picking up the pads sets two pulsing markers on the chest and
 * readies the monitor at the right, and dragging tests each pad against its own marker. Once the
 * finger lifts after a hit, the base class calls heartbeat_animation, which brings in the monitor
 * and loops the beat for five seconds. The reset then slides the monitor out again.
 */
#include "Classes/checkup/ReadingTool.h"
#include "Classes/frame/Feedback.h"
#include "Classes/frame/GlobalState.h"

using namespace engine;

namespace {

constexpr Vec2 hotspotStart{50, 209};
// At a scale of 1 the pads ride 110 apart while their markers lie 139 apart, so the two cannot
// both be centred at once. A finger at {360, 0} puts the left hotspot right on its marker at {320,
// 100}; the right one needs {389, 0}.
constexpr Vec2 leftPad{-40, 100};
constexpr Vec2 rightPad{70, 100};
constexpr Vec2 monitorPoint{599, 353};

/// Two pads for the patient's chest, and a monitor that slides in from the right to show the beat.
class HeartbeatPads : public ReadingTool {
public:
    explicit HeartbeatPads(face1_careview& screen)
        : ReadingTool(screen, Kind::heartbeat, "heartbeat_button.png",
                      {this, &HeartbeatPads::heartbeat_action}) {
        heartbeatMonitor->run(
            forever(animate({"heartbeat_anim1.png", "heartbeat_anim2.png", "heartbeat_anim3.png"}, 0.3f)));
    }

private:
    void heartbeat_action() {
        takeOut({50, 100});
        heartbeatDropHotspotLeft->setPosition(at(hotspotStart));
        heartbeatDropHotspotRight->setPosition(at(hotspotStart));
        showPulsing(*heartbeatMarkerLeft, {320, 100});
        showPulsing(*heartbeatMarkerRight, {459, 100});
        heartbeatMonitor->setPosition(at({1090, monitorPoint.y}));
    }

    void drag(Vec2 finger) override {
        // Further right the whole move is ignored, so pads and hotspots stay together where they
        // last were.
        if (finger.x > 500 * sx) return;
        if (finger.x > columnEdge * sx) closeBag();
        placeParts(finger);
        heartbeatDropHotspotLeft->setPosition(finger + leftPad);
        heartbeatDropHotspotRight->setPosition(finger + rightPad);
        // One pad on its own marker is near enough.
        if (heartbeatDropHotspotLeft->box().intersects(heartbeatMarkerLeft->box()) ||
            heartbeatDropHotspotRight->box().intersects(heartbeatMarkerRight->box())) {
            dropAt({368, 10});
        }
    }

    Method reading() override { return {this, &HeartbeatPads::heartbeat_animation}; }

    void heartbeat_animation() {
        // The reading starts 0.3 seconds after the finger lifts, so the result comes about 5.3
        // seconds after that lift.
        scene.stopActions();
        patient.sadExpression();
        beginReading("heart_beat_sound.m4a");
        heartbeatMonitor->run(springIn(0.2f, 0.5f, at(monitorPoint)));
        scene.scheduleOnce({this, &HeartbeatPads::heartbeat_stop_animation}, 5);
    }

    void heartbeat_stop_animation() {
        finishReading({var_nb_hertbeat, starBurst, monitorPoint, flyBackTime()});
    }

    void tidyUp() override {
        // The monitor slides in only for a reading, so after a mere let-go there is nothing to
        // send away. The state still says measuring here because the base reset clears it
        // afterwards.
        if (toolState == State::measuring) {
            heartbeatMonitor->run(easeBackOut(sequence({moveTo(0.5f, at({2048, monitorPoint.y})), hide()})));
        } else {
            park(*heartbeatDropHotspotLeft);
            park(*heartbeatDropHotspotRight);
        }
    }

    Sprite* const heartbeatTool = addPart("heartbeatused.png", {0.8f, 0.5f});
    Sprite* const heartbeatDropHotspotLeft = addHotspot(scene, 49);
    Sprite* const heartbeatDropHotspotRight = addHotspot(scene, 49);
    // The first picture is never seen: the monitor's own frames replace it at once.
    Sprite* const heartbeatMonitor = addParked(scene, "thermometerused.png", toolDepth);
    Sprite* const heartbeatMarkerLeft = addMarker(0);
    Sprite* const heartbeatMarkerRight = addMarker(0);
};

}  // namespace

std::unique_ptr<CheckupTool> makeHeartbeatPads(face1_careview& screen) {
    return std::make_unique<HeartbeatPads>(screen);
}
