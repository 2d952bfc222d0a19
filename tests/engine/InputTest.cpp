/*
 * Drives touches, taps and the back key through a running scene and reads one shared string to see
 * who reacted and in what order. Listening layers append their letter, or '<' for the back key,
 * and buttons append '!', so an expected string such as "cc!" traces an event's whole path. The
 * last test checks how surface pixels map to design points.
 */
#include "tests/engine/Stage.h"

using namespace engine;

namespace {

// Writes its name for every touch event that it hears but moves.
struct Listener : Layer {
    Listener(std::string& heard, char name, TouchMode mode = {}) : Layer(mode), heard(heard), name(name) {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }
    bool oneTouchBegan(const Touch&) override {
        heard += name;
        return true;
    }
    void oneTouchEnded(const Touch&) override { heard += name; }
    void oneTouchCancelled(const Touch&) override { heard += name; }
    void touchesBegan(Touches) override { heard += name; }
    void touchesEnded(Touches) override { heard += name; }
    void touchesCancelled(Touches) override { heard += name; }
    void backKeyPressed() override { heard += '<'; }

    std::string& heard;
    char name;
};

struct Input : Stage {
    // At the window's centre.
    MenuItem* addButton(const std::function<void()>& alsoDo = [] {}) {
        const auto item = MenuItem::create("home.png", [this, alsoDo](MenuItem&) {
            heard += '!';
            alsoDo();
        });
        // The menu keeps the item alive after this function, so the raw pointer returned is good
        // only while the menu lasts.
        add<Menu>(MenuItems{item});
        return item.get();
    }

    static constexpr Vec2 centre{384, 512};
    std::string heard;
};

}  // namespace

TEST_F(Input, HandlersGoByPriorityThenLastAddedFirstUntilOneSwallows) {
    const auto layer = Layer::create();
    layer->addChild(make<Listener>(heard, 'S'));
    layer->addChild(make<Listener>(heard, 'a', TouchMode{true, 0}), 9);
    // Although its order is 1 against 9, b is heard before a because it was added later; c comes
    // first through its priority of -150.
    layer->addChild(make<Listener>(heard, 'b', TouchMode{true, 0}), 1);
    layer->addChild(make<Listener>(heard, 'c', TouchMode{true, -150}));
    stage.addChild(layer);
    game.tap(centre);
    EXPECT_EQ(heard, "cbaScbaS");
    heard.clear();
    game.down(centre);
    game.cancel();
    EXPECT_EQ(heard, "cbaScbaS");

    heard.clear();
    // The menu comes after c but ahead of a, b and S, and keeps the touch from them.
    addButton();
    game.tap(centre);
    EXPECT_EQ(heard, "cc!");
}

TEST_F(Input, AnItemAnswersUpToItsEdgeButNotAtScaleZeroNorWhenLeft) {
    MenuItem* item = addButton();
    const Vec2 edge = centre + item->size().centre();
    game.tap(edge);
    EXPECT_EQ(heard, "!");
    game.tap(edge + Vec2{1, 0});
    game.drag(centre, {0, 0});
    item->setScale(0);
    game.tap(centre);
    EXPECT_EQ(heard, "!");
    EXPECT_TRUE(item->box().intersects({-1, -1, 1, 1}));
}

TEST_F(Input, AMenuThatLosesItsTouchGoesBackToWaiting) {
    add<Listener>(heard, 'S');
    auto& menu = dynamic_cast<Menu&>(*addButton()->parent());
    game.down(centre);
    menu.setTouchEnabled(false);
    menu.setTouchEnabled(true);
    // The menu no longer owns the touch, so its end passes on to S, which had not heard it begin.
    game.up();
    EXPECT_EQ(heard, "S");

    game.down(centre);
    game.cancel();
    game.tap(centre);
    EXPECT_EQ(heard, "S!");

    game.down(centre);
    game.background();
    game.up();
    game.foreground();
    game.down(centre, 1);
    game.up(1);
    EXPECT_EQ(heard, "S!!");
}

TEST_F(Input, ASelectorMayRemoveItsOwnMenu) {
    // Removes the menu that holds the item whose function is still running.
    addButton([this] { stage.children().back()->removeFromParent(); });
    game.tap(centre);
    game.tap(centre);
    EXPECT_EQ(heard, "!");
}

TEST_F(Input, TheLastNewSceneWinsAndIsDeafDuringItsTransition) {
    for (const auto kind : {Transition::Kind::fade, Transition::Kind::slideInFromRight}) {
        heard.clear();
        director().replaceScene(Scene::with(make<Listener>(heard, 'x')));
        director().replaceScene(Scene::with(make<Listener>(heard, 'y')), {kind, 1});
        game.wait(0.9);
        game.down(centre);
        game.back();
        game.wait(0.1);
        EXPECT_EQ(heard, "");
        // The layer y hears the end of a touch whose start fell inside the transition and went
        // unheard.
        game.up();
        game.back();
        EXPECT_EQ(heard, "y<");
        EXPECT_EQ(game.layer()->toWorld().origin, Vec2{});
    }
}

TEST(Letterbox, SurfacePixelsMapToDesignPoints) {
    Game game({.size = {1000, 512}});
    const Viewport& view = director().viewport();
    // Height limits the scale to 512 / 1024 = 0.5, so the picture is 768 * 0.5 = 384 wide and each
    // side bar is (1000 - 384) / 2 = 308; y is flipped.
    EXPECT_THAT(view.toDesign({308, 0}), IsAt(0, 1024));
    EXPECT_THAT(view.toDesign({692, 512}), IsAt(768, 0));

    const Bitmap shot = game.shot();
    const Pixel black{.alpha = opaque};
    EXPECT_EQ(shot.at(307, 256), black);
    EXPECT_NE(shot.at(308, 256), black);
    EXPECT_NE(shot.at(691, 256), black);
    EXPECT_EQ(shot.at(692, 256), black);
}
