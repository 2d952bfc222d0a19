#pragma once

#include <array>
#include <functional>

#include "Classes/kit/ToolBag.h"
#include "Classes/patient/OpenMouthRig.h"
#include "Classes/teeth/Dirt.h"
#include "Classes/teeth/HintCard.h"
#include "Classes/teeth/ToolSounds.h"
#include "Classes/teeth/WaterPool.h"

namespace teeth {

/// Of the tools in hand, within the scene.
inline constexpr int toolDepth = 50;

/// The touch that is being handled.
struct Finger {
    engine::Vec2 point;
    engine::Vec2 previous;
    engine::Vec2 onPatient;  ///< In the space of the patient layer, which may be zoomed.
};

/// What the tools of the teeth screen share: the patient, the mouth and the screen's services.
struct Workbench {
    engine::Node& scene;
    OpenMouthRig& rig;
    ToolBag& bag;
    /// Sets a step's flag, and sparkles.
    std::function<void(int& flag)> completeStep;

    HintCard hint{};
    ToolSounds sounds{};

    /// Tooth n is at index n - 1.
    std::array<engine::Sprite*, toothCount> teeth{};
    Dirt plaqueOverlays{Dirt::plaque};
    Dirt stainOverlays{Dirt::stains};
    int plaquePattern = 0;
    int stainPattern = 0;
    WaterPool pool{scene};
    std::array<engine::Sprite*, 6> waterDrops{};
    /// Never shown: its box on the patient layer is the working tip of the tool in hand.
    engine::Sprite* toolDot = nullptr;

    /// The bag closes once a tool has left the column.
    void closeBagBehind(const Finger& finger) {
        if (finger.point.x > 200 * DesignScale().sx) bag.toolDraggedOut();
    }
};

}  // namespace teeth
