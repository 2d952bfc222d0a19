#pragma once

#include "Classes/kit/ToolBag.h"
#include "Classes/kit/TreatmentKit.h"

/// A treatment screen whose tools come out of the bag, with an aching patient and an arrow to the next
/// screen: the check-up and the teeth treatment.
class BagTreatment : public TreatmentKit {
protected:
    static constexpr engine::Vec2 nextPoint{697, 90};
    /// What a tool's button shows while the tool is out.
    static constexpr const char* blankButtonImage = "blank_button.png";

    BagTreatment(const Style& style, ToolBag::Unlock unlock) : TreatmentKit(style), bag(*this, unlock) {}

    void createNextSprite(int zOrder);
    /// If `lastTouch` is on the arrow: clicks, wobbles it and calls `nextview_action` half a second later.
    void pressNextSprite();
    virtual void nextview_action() = 0;

    /// The marker throbs each time the screen runs `painparticle_action`.
    void createPainMarker(engine::Node& patientLayer, engine::Vec2 designPoint, int zOrder);
    void painparticle_action();

    /// A tool near the column flies back faster. False if `lastTouch` is right on the dividing line.
    bool updateFlyBackTime();

    ToolBag bag;
    engine::Sprite* nextSprite = nullptr;
    engine::Sprite* painMarker = nullptr;
    float flyBackTime = 0;
};
