#pragma once

#include "Classes/frame/DesignScale.h"

/// The lamp in a treatment scene's top right corner. The lamp switches its glow; the light button opens the
/// colour overlay when tapped, and carries the whole group when dragged.
class LightGroup : DesignScale {
public:
    explicit LightGroup(engine::Node& scene) : scene(scene) {}

    void create_light_pieces();
    void light_touch_began(engine::Vec2 touch);
    /// True if the scene should do nothing more with this move.
    bool light_touch_moved(engine::Vec2 touch);
    void light_touch_ended();
    /// The touch was taken away: its end only sends the group home, as after a drag.
    void light_touch_cancelled() { lightDragged = true; }

private:
    void switchLamp(bool on);
    void Light_Texture_Change();

    engine::Node& scene;
    engine::ParticleSystem* lightParticles = nullptr;
    engine::Sprite* lightButton = nullptr;
    engine::Sprite* lamp = nullptr;
    bool lightMenuPressed = false;
    bool lightDragged = false;
    bool lampOn = false;
};
