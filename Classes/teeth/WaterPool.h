#pragma once

#include "Classes/frame/DesignScale.h"

namespace teeth {

/// The water in the lower mouth. Its level is its scale, which two timers raise and lower.
class WaterPool : DesignScale {
public:
    explicit WaterPool(engine::Node& scene) : scene(scene) {}

    void create(engine::Node& patientLayer);
    engine::Box box() const { return waterPool->box(); }
    engine::Vec2 scale() const { return waterPool->scale(); }

    void showIfDeepEnough();
    bool canRise() const;
    bool isFull() const;
    void startFilling();
    void stopFilling();

    bool canSink() const;
    /// Empty again, after it was both filled and dried.
    bool isDried() const;
    void startDraining();
    void stopDraining();
    void empty();

private:
    void fill_water();
    void remove_water();

    engine::Node& scene;
    engine::Sprite* waterPool = nullptr;
    bool poolFilled = false;
    bool poolDried = false;
};

}  // namespace teeth
