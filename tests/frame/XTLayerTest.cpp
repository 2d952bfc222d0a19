/*
 * Tests the layer that turns raw touches into taps, double taps, long taps and swipes, and the
 * menu that fires on touch down. Gestures overrides the callbacks to write what it hears into a
 * string, which table-driven tests empty with std::exchange between cases; its counters follow
 * plain touches apart from gestures.
 */
#include "Classes/frame/XTLayer.h"

#include "Classes/frame/MenuTouchDown.h"
#include "tests/support/Game.h"

using namespace engine;

namespace {

struct Gestures : XTLayer {
    using XTLayer::xtTouchesBegan;
    // The using declaration keeps the base overloads that this override would otherwise hide.
    void xtTouchesBegan(Touches) override { ++touches; }
    void xtTouchesEnded(Vec2) override { ++ends; }
    void xtTouchesCancelled(Touches touches) override {
        heard += formatted("%zu cancelled; ", touches.size());
    }
    void xtTapGesture(Vec2) override { heard += "tap"; }
    void xtDoubleTapGesture(Vec2 point) override { heard += formatted("double at %g", point.x); }
    void xtLongTapGesture(Vec2) override { heard += "long"; }
    void xtSwipeGesture(XTTouchDirection direction, float length, float speed) override {
        heard += formatted("swipe %d %g %g", static_cast<int>(direction), length, speed);
    }

    std::string heard;
    int touches = 0;
    int ends = 0;
};

constexpr Vec2 start{384, 512};

}  // namespace

TEST(GestureLayer, TellsStrokesApartByLengthAndTime) {
    // Speed is in points per millisecond: 231 in 0.1 seconds gives 2.31. The length is taken along
    // the main axis, so (-300, 9) counts as 300. Sideways 231 is enough and 230 is not, upright
    // 400 is and 300 is not, and half a second is too slow for a swipe of 300.
    const struct {
        Vec2 stroke;
        double seconds;
        const char* gesture;
    } cases[] = {
        {{231, 0}, 0.1, "swipe 0 231 2.31"},
        {{-300, 9}, 0.1, "swipe 1 300 3"},
        {{0, -400}, 0.2, "swipe 2 400 2"},
        {{9, 400}, 0.4, "swipe 3 400 1"},
        {{230, 0}, 0.1, ""},
        {{0, 300}, 0.1, ""},
        {{350, 350}, 0.1, ""},
        {{300, 0}, 0.5, ""},
        {{300, 0}, 2, "long"},
    };
    Game game;
    auto& layer = game.open<Gestures>();
    for (const auto& [stroke, seconds, gesture] : cases) {
        game.drag(start, start + stroke, seconds);
        game.wait(0.3);
        EXPECT_EQ(std::exchange(layer.heard, ""), gesture) << stroke << " in " << seconds;
    }
}

TEST(GestureLayer, CountsTapsForAQuarterOfASecond) {
    Game game;
    auto& layer = game.open<Gestures>();
    int taps = 0;
    for (const char* gesture : {"tap", "double at 1", ""}) {
        ++taps;
        // Taps fall at x = 0, 1, 2, which shows that a double tap reports its second point; a
        // third tap leaves no gesture at all.
        for (int tap = 0; tap < taps; ++tap) game.tap({static_cast<float>(tap), 0});
        game.wait(0.23);
        EXPECT_EQ(layer.heard, "");
        game.wait(0.02);
        EXPECT_EQ(std::exchange(layer.heard, ""), gesture);
    }
}

TEST(GestureLayer, ACancelIsPassedOnButIsNeitherAnEndNorAGesture) {
    const struct {
        bool tapFirst;
        Vec2 stroke;
        double seconds;
        const char* heard;
    } cases[] = {
        {false, {0, 0}, 0, "2 cancelled; "},
        {false, {300, 0}, 0.1, "2 cancelled; "},
        {false, {0, 0}, 2.1, "2 cancelled; "},
        {true, {0, 0}, 0, "2 cancelled; tap"},
    };
    Game game;
    auto& layer = game.open<Gestures>();
    // In the last case the tap finished before the cancel is still reported after it.
    for (const auto& [tapFirst, stroke, seconds, heard] : cases) {
        if (tapFirst) game.tap(start);
        // Reset after the first tap, whose own end would be counted.
        layer.ends = 0;
        game.down(start);
        game.down(start, 1);
        if (seconds > 0) game.slide(start + stroke, seconds);
        game.cancel();
        game.wait(0.3);
        EXPECT_EQ(std::exchange(layer.heard, ""), heard) << stroke << " in " << seconds;
        EXPECT_EQ(layer.ends, 0);
    }
}

TEST(GestureLayer, TimesAStrokeAcrossTheWrapOfItsClock) {
    Game game;
    // A screen's first frame may take a whole interval, however long that is.
    for (const double wrap : {2147483.648, 4294967.296}) {
        // The wraps are 2^31 and 2^32 milliseconds, written in seconds. An interval this long lets
        // one advance() bring the clock to 0.05 seconds before the wrap, so that the 0.1 second
        // drag spans it.
        director().setAnimationInterval(wrap);
        const auto layer = make<Gestures>();
        director().replaceScene(Scene::with(layer));
        director().advance(wrap - 0.05 - director().now().count());
        game.drag(start, start + Vec2{300, 0}, 0.1);
        EXPECT_EQ(layer->heard, "swipe 0 300 3");
        EXPECT_GT(director().now().count(), wrap);
    }
}

TEST(TouchDownMenu, FiresOnceOnTheWayDownAndLetsTheTouchThrough) {
    Game game;
    auto& layer = game.open<Gestures>();
    int fired = 0;
    layer.addChild(MenuTouchDown::create(MenuItem::create("home.png", [&fired](MenuItem&) { ++fired; })));
    game.down(start);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(layer.touches, 1);
    // Neither a second finger on the item nor sliding off and back fires it again.
    game.down(start, 1);
    game.slide({0, 0}, 0.1);
    game.slide(start, 0.1);
    game.up();
    EXPECT_EQ(fired, 1);
    game.tap(start);
    EXPECT_EQ(fired, 2);
}
