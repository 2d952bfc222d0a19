#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "Classes/frame/GlobalState.h"
#include "tools/replay/Driver.h"

/// A fresh game on its main menu, for one test to play. The test fails if errors are left in `happened`.
class Game : public Driver {
public:
    using Driver::Driver;
    ~Game() override { EXPECT_THAT(happened.errors, testing::IsEmpty()); }

    /// Goes straight to a screen, with that patient. No time passes.
    template <class ScreenClass>
    ScreenClass& open(int patient = 1) {
        enter_character = patient;
        return show(engine::make<ScreenClass>());
    }

    /// Makes a layer the running screen. No time passes.
    template <class LayerClass>
    LayerClass& show(const engine::Ref<LayerClass>& layer) {
        engine::director().replaceScene(engine::Scene::with(layer));
        engine::director().advance(0);
        return *layer;
    }

    /// Every sprite on screen whose image name starts like this, back to front.
    static std::vector<DrawnSprite> allDrawn(const std::string& imagePrefix);
    static bool isDrawn(const std::string& imagePrefix) { return !allDrawn(imagePrefix).empty(); }
    /// The frontmost of them. Throws, failing the test, if there is none.
    static DrawnSprite drawn(const std::string& imagePrefix);
    /// The centre of its box.
    static engine::Vec2 whereDrawn(const std::string& imagePrefix) { return drawn(imagePrefix).box.centre(); }
    /// Where the anchor of each of them is, back to front.
    static std::vector<engine::Vec2> anchorsOf(const std::string& imagePrefix);

    void tapOn(const std::string& imagePrefix) { tap(whereDrawn(imagePrefix)); }
    void press(const std::string& imagePrefix, double thenWait) {
        tapOn(imagePrefix);
        wait(thenWait);
    }
    /// Lifts the fingers that are down, one after another.
    void liftAll() {
        while (!fingersDown().empty()) up(fingersDown().begin()->first);
    }

    /// The files of the looping effects that can be heard now.
    static std::vector<std::string> loopsSounding();
    int timesPlayed(const std::string& file) const;
    int timesLogged(const std::string& line) const;
    /// The particle systems made from this file that are in the scene and not hidden.
    static std::vector<const engine::ParticleSystem*> particles(const std::string& file);
};

/// A player takes more care over a single tooth, and misses it by only this share of the usual miss.
inline constexpr float toothMissShare = 0.4f;

/// Where a point of a node, given from its centre, is on the screen now.
inline engine::Vec2 onScreen(const engine::Node& node, engine::Vec2 offset = {}) {
    return node.toWorld()(node.size().centre() + offset);
}

MATCHER_P3(IsNear, x, y, tolerance, "") {
    return engine::distance(arg, {static_cast<float>(x), static_cast<float>(y)}) <= tolerance;
}

inline auto IsAt(float x, float y) {
    return IsNear(x, y, 0.01);
}

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace engine
