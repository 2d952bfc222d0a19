#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/frame/DesignScale.h"
#include "Classes/patient/FullFaceRig.h"

class face1_careview;

/// One of the check-up's five tools. The touch that presses its button picks it up, carries it and lets it
/// go. It then flies home and is reset; until then every button is locked, so one tool is out at a time.
class CheckupTool : protected DesignScale {
public:
    /// In the order of the bag's column.
    enum class Kind {
        none = 0,
        brush = 1,
        stethoscope = 2,
        bloodPressure = 3,
        thermometer = 4,
        heartbeat = 5
    };
    enum class State { idle = 0, pickedUp = 1, dropped = 2, measuring = 3 };

    virtual ~CheckupTool() = default;

    /// The finger moved. A tool that has found its target no longer follows.
    void follow(engine::Vec2 finger);
    virtual void release() = 0;
    /// Back to idle, unless the tool lies on its target with the finger still down.
    void reset();

protected:
    static constexpr int toolDepth = 50;
    static constexpr const char* starBurst = "starsExplosion.plist";

    /// Puts the tool's button into the bag.
    CheckupTool(face1_careview& screen, Kind kind, std::string buttonImage, const engine::Method& pickUp);

    virtual void drag(engine::Vec2 finger) = 0;
    /// The tool's own share of the reset; `toolState` is still what it was.
    virtual void tidyUp() = 0;

    // These sprites start out parked.

    /// A picture of the tool itself. All of a tool's parts move as one.
    engine::Sprite* addPart(const std::string& image, engine::Vec2 anchor = {0.5f, 0.5f});
    /// An unseen box that stands for the tool's working end.
    engine::Sprite* addHotspot(engine::Node& parent, int zOrder = toolDepth) const;

    /// Locks the buttons and shows the tool at a design point, `heldSize` times its size.
    void takeOut(engine::Vec2 start, float heldSize = 1);
    void placeParts(engine::Vec2 position) const;
    void stopParts() const;
    /// The bag closes once, on the first call after a pick-up.
    void closeBag() const;
    /// Sends the tool to its slot, has it reset after `resetDelay`, and has the bag opened again.
    void flyHome(float resetDelay) const;
    float flyBackTime() const;

    /// Swells by a tenth and shrinks again, for ever.
    engine::Action throb(float secondsEachWay) const;
    void burst(const char* particles, engine::Vec2 designPoint) const;
    void sparkle() const;
    void sparkleAfter(float seconds) const;

    engine::Node& scene;
    FullFaceRig& patient;
    State toolState = State::idle;

private:
    face1_careview& screen;
    const Kind kind;
    const std::string buttonImage;
    engine::MenuItem* const button;
    std::vector<engine::Sprite*> parts;
};

std::unique_ptr<CheckupTool> makeBrush(face1_careview& screen);
std::unique_ptr<CheckupTool> makeStethoscope(face1_careview& screen);
std::unique_ptr<CheckupTool> makePressureCuff(face1_careview& screen);
std::unique_ptr<CheckupTool> makeThermometer(face1_careview& screen);
std::unique_ptr<CheckupTool> makeHeartbeatPads(face1_careview& screen);
