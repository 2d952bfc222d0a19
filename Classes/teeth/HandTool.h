#pragma once

#include "Classes/teeth/Workbench.h"

namespace teeth {

/// A tool that is used in one gesture on the zoomed patient: picked up, dragged, let go, and put away once
/// it has flown back.
class HandTool : protected DesignScale {
public:
    virtual void pickUp() = 0;
    /// False if the finger is out of the tool's reach, and the move is to be ignored altogether.
    virtual bool drag(const Finger& finger) = 0;
    virtual void release(float flyBackTime) = 0;
    /// Also comes without a release, when a germ is touched.
    virtual void putAway() = 0;

protected:
    explicit HandTool(Workbench& bench) : bench(bench) {}
    ~HandTool() = default;

    engine::Sprite* addPart(const char* image) const { return addParked(bench.scene, image, toolDepth); }

    void flyBack(engine::Node& tool, engine::Vec2 designPoint, float seconds) const {
        tool.stopActions();
        tool.run(engine::moveTo(seconds, at(designPoint)));
    }

    /// Puts the working tip at a point of the patient layer, and gives its box.
    engine::Box placeTip(engine::Vec2 onPatient) const {
        bench.toolDot->setPosition(onPatient);
        return bench.toolDot->box();
    }

    Workbench& bench;
};

}  // namespace teeth
