/*
 * Drives the tool bag, lamp, board and settings drawer by touch on a bare screen without a
 * patient. The screen passes touches to the lamp first and treats a move the lamp does not take as
 * a tool being carried out. The fixture opens that screen and lets its opening animation finish,
 * then each test presses, drags and waits, and compares what is drawn, logged and sounding. Many
 * waits are chosen to land in the middle of an animation, so changing a duration can change what a
 * test covers.
 */
#include "Classes/kit/BagTreatment.h"
#include "tests/support/Game.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The kit with no patient. Its tools hum, and the first move carries them out.
struct Workshop : BagTreatment {
    Workshop() : BagTreatment(checkupStyle, ToolBag::Unlock::onOpening) {}

    bool init() override {
        light.create_light_pieces();
        // All five tools share one picture and one callback, so a search for that picture returns
        // the whole column.
        for (int tool = 0; tool < 5; ++tool) bag.addTool("brush_button.png", {this, &Workshop::pickUp});
        bag.create_tools_bag();
        create_setting_drawer();
        bag.openSoon();
        board.create_complete_board();
        return true;
    }
    void pickUp() {
        bag.toolPickedUp();
        audio().playEffect("Tooth Brush.m4a", Repeat::loop);
    }
    void xtTouchesBegan(Touches touches) override {
        // Counts the touches that get through to the scene. An overlay that swallows touches
        // leaves this number as it was.
        ++touchesHeard;
        light.light_touch_began(touches.front().location);
    }
    void xtTouchesMoved(Touches touches) override {
        if (!light.light_touch_moved(touches.front().location)) bag.toolDraggedOut();
    }
    void xtTouchesEnded(Touches) override { light.light_touch_ended(); }
    void nextview_action() override {}

    int touchesHeard = 0;
};

struct Kit : testing::Test {
    Kit() { start(); }
    // Can be called again within a test to begin anew on a fresh screen; the pointer then refers
    // to the new one.
    void start() {
        screen = &game.open<Workshop>();
        game.wait(2.1);
    }

    static void expectToolsInColumn() {
        EXPECT_THAT(
            Game::anchorsOf("brush_button"),
            ElementsAre(IsAt(100, 660), IsAt(100, 520), IsAt(100, 385), IsAt(100, 250), IsAt(100, 110)));
    }
    static std::string glow() { return Game::particles("Light_Particals.plist").at(0)->texture()->name(); }

    static constexpr Vec2 lightHandle{640, 735};
    Game game;
    Workshop* screen = nullptr;
};

}  // namespace

TEST_F(Kit, TheBagPutsItsToolsAwayAndBringsThemBack) {
    expectToolsInColumn();
    game.drag({100, 385}, {300, 400}, 0.4);
    EXPECT_TRUE(game.isDrawn("newbag2"));
    game.tap({100, 820});
    game.wait(0.5);
    EXPECT_THAT(Game::anchorsOf("brush_button"), IsEmpty());
    // Neither the opening that comes with the screen nor the closing has made this sound, so the
    // single play counted below belongs to the button press.
    EXPECT_EQ(game.timesPlayed("On bag.mp3"), 0);

    game.press("newbag1", 0.6);
    expectToolsInColumn();
    EXPECT_EQ(game.timesPlayed("On bag.mp3"), 1);
}

TEST_F(Kit, ABagClosedTwiceAndOpenedAtOnceStillBringsEveryToolBack) {
    // The lowest tool is the last to rise, so it can be carried out while the bag is already closing.
    game.press("newbag1", 0.45);
    game.drag({100, 110}, {300, 110}, 0.25);
    game.wait(0.15);
    // Comes 0.25 + 0.15 = 0.4 s after the drag began. The long wait afterwards gives leftovers of
    // either closing time to take a tool away again, which the column check would show.
    game.press("newbag1", 2);
    expectToolsInColumn();
}

TEST_F(Kit, TheLampTakesTheColourChosenOnTheOverlay) {
    game.press("playarea_light_btn_Off", 0.1);
    EXPECT_EQ(glow(), "Light2_Particals.png");

    game.tap(lightHandle);
    game.wait(0.3);
    EXPECT_EQ(game.allDrawn("Light_Menu").size(), 9U);
    // Read after the tap on the lamp, which may itself have been counted. The two taps that
    // follow, one of them where a tool lies, must add nothing.
    const int heard = screen->touchesHeard;
    game.tap({5, 5});
    game.tap({100, 660});
    EXPECT_EQ(screen->touchesHeard, heard);

    game.tap({200, 325});
    game.wait(0.45);
    EXPECT_FALSE(LightSelectionCheck);
    game.wait(0.1);
    EXPECT_EQ(glow(), "Light7_Particals.png");
    EXPECT_EQ(game.timesLogged("Light Tag - 7"), 1);

    game.press("playarea_light_btn_On", 0.1);
    EXPECT_THAT(game.particles("Light_Particals.plist"), IsEmpty());
}

TEST_F(Kit, AFingerLiftedAfterTheOverlayClosedIsHarmless) {
    game.tap(lightHandle);
    game.wait(0.3);
    game.down(game.whereDrawn("playarea_injury_complete_close"), 1);
    game.tap({400, 525});
    game.wait(0.1);
    // The second finger went down on the close button before the first one chose a colour. It now
    // moves and lifts while the overlay is going or gone, and must not trigger anything a second
    // time.
    game.move(game.whereDrawn("playarea_injury_complete_close"), 1);
    game.wait(1);
    game.up(1);
    game.wait(1);
    EXPECT_EQ(game.timesLogged("5"), 1);
}

TEST_F(Kit, TheLightFollowsADragOnTheRightAndSlidesHomeWithoutOpening) {
    game.down(lightHandle);
    game.move({500, 400});
    // This move is not followed: the lamp stays at (500, 400), where the move before had put it,
    // and its switch stays 30 to the left of that and 80 above.
    game.move({399, 100});
    EXPECT_THAT(game.drawn("playarea_light_btn.png").anchor, IsAt(500, 400));
    EXPECT_THAT(game.drawn("playarea_light_btn_Off").anchor, IsAt(470, 480));
    game.up();
    game.wait(0.5);
    EXPECT_THAT(game.drawn("playarea_light_btn.png").anchor, IsAt(596, 720));
    EXPECT_FALSE(game.isDrawn("Light_Board"));
}

TEST_F(Kit, ACancelledPressOnTheLightOpensNothingThenOrAtTheNextLift) {
    for (const bool dragged : {false, true}) {
        start();
        game.down(lightHandle);
        if (dragged) game.move({500, 400});
        game.cancel();
        game.wait(0.5);
        EXPECT_THAT(game.drawn("playarea_light_btn.png").anchor, IsAt(596, 720)) << dragged;
        EXPECT_FALSE(game.isDrawn("Light_Board")) << dragged;
        // A press remembered past the cancel would show up here, as a lift elsewhere that opens
        // the board.
        game.tap({300, 900});
        game.wait(0.5);
        EXPECT_FALSE(game.isDrawn("Light_Board")) << dragged << ", after a tap";
    }
}

TEST_F(Kit, TheBoardTicksTheDoneRowsOneAfterAnotherAndShutsOutTheScene) {
    var_nb_bloodpreser = 1;
    var_nb_clipelastic = 1;
    var_nb_brush = 2;
    const auto bar = IsAt(225, 239);
    // The second round proves that closing resets the ticks, since they must again appear one by
    // one and not pile up.
    for (int opening = 0; opening < 2; ++opening) {
        game.press("popup_button", 1.5);
        EXPECT_THAT(Game::anchorsOf("right.png"), ElementsAre(bar, IsAt(149, 707)));
        game.wait(0.2);
        EXPECT_THAT(Game::anchorsOf("right.png"), ElementsAre(bar, IsAt(149, 707), IsAt(468, 295)));
        // The first match is the bar, not a tick. Its width is 2 * 0.083 = 0.166 of the picture's.
        EXPECT_FLOAT_EQ(game.allDrawn("right.png").front().node->scale().x, 2 * 0.083f);
        game.tap({100, 660});
        EXPECT_EQ(screen->touchesHeard, 0);
        game.press("playarea_injury_complete_close", 0.5);
        EXPECT_THAT(Game::anchorsOf("right.png"), IsEmpty());
        EXPECT_FALSE(game.isDrawn("popup_boardchng"));
    }
}

TEST_F(Kit, TheBoardReopenedAtOnceCanStillBeClosed) {
    game.press("popup_button", 1);
    game.press("playarea_injury_complete_close", 0.05);
    game.press("popup_button", 1);
    // A closing animation still at work after the reopening would leave the board at some other
    // size.
    EXPECT_EQ(game.drawn("popup_boardchng").node->scale().x, 1);
    game.press("playarea_injury_complete_close", 1);
    EXPECT_FALSE(game.isDrawn("playarea_injury_complete_bg"));
}

TEST_F(Kit, TheDrawerSlidesOutSwitchesTheSoundAndSlidesBack) {
    game.press("settingclose", 0.1);
    // Pressed again only 0.1 s into the slide, the drawer must still end up open.
    game.press("settingclose", 1.3);
    EXPECT_THAT(game.whereDrawn("home"), IsAt(712, 757));
    EXPECT_THAT(game.whereDrawn("level_screen"), IsAt(712, 577));
    EXPECT_FALSE(game.isDrawn("share"));

    game.press("playareasound_on", 0);
    // The sound button sits midway between its neighbours, at (757 + 577) / 2 = 667.
    EXPECT_THAT(game.whereDrawn("playareasound_offf"), IsAt(712, 667));
    EXPECT_EQ(game.timesLogged("off : 1"), 1);
    EXPECT_EQ(audio().musicVolume() + audio().effectsVolume(), 0);

    game.press("settingopen", 1);
    EXPECT_FALSE(game.isDrawn("home"));
    EXPECT_TRUE(game.isDrawn("settingopen"));
    game.wait(0.1);
    EXPECT_TRUE(game.isDrawn("settingclose"));
}

TEST_F(Kit, TheDrawerClosedTwiceAndOpenedAtOnceKeepsItsButtons) {
    // The short name matches the button in both of its states. The presses fall at about 0, 2.0,
    // 2.6 and 3.0 s: open, close, close again while still sliding, then open.
    for (const double pause : {2.0, 0.6, 0.4, 2.0}) game.press("setting", pause);
    EXPECT_TRUE(game.isDrawn("settingopen"));
    EXPECT_THAT(game.whereDrawn("home"), IsAt(712, 757));
}

TEST_F(Kit, NoLoopOutlivesTheScreenByAnyExitButTheClickIsHeard) {
    const struct {
        const char* button;
        const char* leadsTo;
    } exits[] = {{"home", "HelloWorld"}, {"level_screen", "levelscreen"}, {nullptr, "HelloWorld"}};
    for (const auto& [button, leadsTo] : exits) {
        start();
        game.press("settingclose", 1.5);
        // Picks up a tool, which starts the loop that leaving the screen has to silence.
        game.tap({100, 660});
        EXPECT_THAT(game.loopsSounding(), ElementsAre("Tooth Brush.m4a"));
        button ? game.tapOn(button) : game.back();
        game.wait(Game::frameSeconds);
        // The voice started last is at the back of the list. The click must be there one frame
        // after a button was used, and must be absent when leaving by the back key.
        EXPECT_EQ(!audio().voices().empty() && audio().voices().back().file == "touch-sound.m4a",
                  button != nullptr);
        game.wait(1);
        EXPECT_EQ(game.screen(), leadsTo);
        EXPECT_THAT(game.loopsSounding(), IsEmpty());
    }
}
