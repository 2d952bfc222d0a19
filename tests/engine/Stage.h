/*
 * Gives engine tests a running game with an empty layer on show, plus helpers that add nodes to it
 * and return plain pointers.
 */
#pragma once

#include "tests/support/Game.h"

/// An empty running scene to try nodes in.
class Stage : public testing::Test {
protected:
    template <class T = engine::Node, class... Arguments>
    T* add(Arguments&&... arguments) {
        return stage.addChild(engine::make<T>(std::forward<Arguments>(arguments)...));
    }

    /// A sprite of one flat colour.
    static engine::Ref<engine::Sprite> makePatch(engine::Vec2 centre, engine::Size size,
                                                 engine::Pixel pixel) {
        // The pixel is captured by value, so the texture may ask for its bitmap at any later time.
        auto patch = engine::make<engine::Sprite>(std::make_shared<engine::Texture>(
            "patch", size, [pixel] { return engine::Bitmap(2, 2, pixel); }));
        patch->setPosition(centre);
        return patch;
    }
    engine::Sprite* addPatch(engine::Vec2 centre, engine::Size size, engine::Pixel pixel) {
        return stage.addChild(makePatch(centre, size, pixel));
    }

    Game game;
    // Must be declared after game, which its initialiser uses.
    engine::Layer& stage = game.show(engine::Layer::create());
};
