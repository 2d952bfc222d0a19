/*
 * Plays the decorating screen by touch and judges it by the pixels, sprites and sounds that
 * result. The fixture opens a new screen for each test, `place` puts a sticker on it and hands
 * back its node, and `picture` gives the part of the screen where painting shows. Many tests take
 * a picture, act, then compare the two exactly, so the order of shots and touches matters.
 */
#include <algorithm>

#include "Classes/reward/Design.h"
#include "engine/graphics/Renderer.h"
#include "tests/support/PlayReward.h"

using namespace engine;
using play::Category;

namespace {

// The palette entry that paints `yellow` below, so the two must change together.
constexpr int yellowEntry = 9;
constexpr Pixel yellow{231, 182, 1, 255};
// What a newly opened screen paints with until a colour is chosen.
constexpr Pixel red{255, 0, 0, 255};

class Decorating : public testing::Test {
protected:
    Decorating() {
        game.open<Design>();
        game.wait(0.1);
    }

    /// What the screen shows above the panels.
    static std::vector<Pixel> picture() {
        const Bitmap shot = Game::shot();
        // Leaves out the first 260 rows, so that a change of panel doesn't make two pictures
        // differ.
        return {shot.pixels.begin() + shot.width * 260L, shot.pixels.end()};
    }

    const Sprite& place(int number, Vec2 where) {
        play::placeSticker(game, Category::funThings, number, where);
        // The strip has a button with the same image. `drawn` gives the frontmost match, which is
        // the sticker just placed.
        return *game.drawn(formatted("Category2_Clip_Art_%d.png", number)).node;
    }

    Game game;
};

TEST_F(Decorating, AStrokeHasTheChosenColourAndNoDarkFringe) {
    game.tap({100, 900});
    play::chooseColour(game, yellowEntry);
    const Bitmap before = game.shot();
    game.drag({100, 400}, {660, 760});
    const Bitmap after = game.shot();
    EXPECT_EQ(after.at(100, 900), red);
    EXPECT_EQ(after.at(380, 580), yellow);

    // Every pixel is a mix of what was there and the paint.
    int strays = 0;
    for (std::size_t index = 0; index < after.pixels.size(); ++index) {
        for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue}) {
            // Where the old red is 255 and the paint's is 231, anything under 225 is a stray. The
            // 6 allows for rounding in the blend.
            const int darkest = std::min(before.pixels[index].*channel, yellow.*channel);
            if (after.pixels[index].*channel < darkest - 6) ++strays;
        }
    }
    EXPECT_EQ(strays, 0);
}

TEST_F(Decorating, MulticolourRunsThroughTheHuesUntilAPencilIsChosen) {
    play::chooseColour(game, play::rainbow);
    // Each of these moves is 255 stamps, a sixth of the way round; its last is one step short of the hue.
    const Pixel hues[] = {{255, 0, 254, 255}, {1, 0, 255, 255}, {0, 254, 255, 255}, {0, 255, 1, 255},
                          {254, 255, 0, 255}, {255, 1, 0, 255}, {255, 0, 254, 255}};
    // The hue carries on from stroke to stroke. Starting at pure red, the first 255 stamps raise
    // blue from 0 to 254, and the next 255 lower red from 255 to 1. The seventh stroke has gone
    // all the way round and ends like the first.
    for (const Pixel& hue : hues) {
        game.drag({100, 600}, {354, 600}, 0);
        EXPECT_EQ(game.shot().at(354, 600), hue);
    }
    play::chooseColour(game, yellowEntry);
    game.drag({100, 600}, {354, 600}, 0);
    EXPECT_EQ(game.shot().at(354, 600), yellow);
}

TEST_F(Decorating, TheEraserUncoversThePatientUntilAnotherBrushIsChosen) {
    const std::vector<Pixel> bare = picture();
    play::chooseColour(game, yellowEntry);
    game.drag({250, 600}, {500, 600});
    play::chooseBrush(game, 3);
    play::chooseColour(game, play::eraser);
    // Choosing the brush that is already in use must keep the eraser; only a different one ends
    // it.
    play::chooseBrush(game, 3);
    game.drag({250, 600}, {500, 600});
    EXPECT_TRUE(picture() == bare);

    // No colour is chosen here: the yellow from before the eraser has to come back by itself.
    play::chooseBrush(game, 1);
    game.tap({384, 600});
    EXPECT_EQ(game.shot().at(384, 600), yellow);
}

TEST_F(Decorating, TheTwelveBrushesPaintDifferently) {
    std::vector<std::vector<Pixel>> strokes;
    for (int number = 1; number <= 12; ++number) {
        // Without this, a stroke could differ from the earlier ones just by the paint left under
        // it.
        play::chooseCategory(game, Category::clear);
        play::chooseBrush(game, number);
        game.drag({100, 400}, {600, 400}, 0);
        const std::vector<Pixel> stroke = picture();
        EXPECT_EQ(std::count(strokes.begin(), strokes.end(), stroke), 0) << number;
        strokes.push_back(stroke);
    }
}

TEST_F(Decorating, ClearEmptiesTheCanvasAndTakesEvenAFlyingSticker) {
    const std::vector<Pixel> bare = picture();
    play::decorate(game);
    // If nothing had been added, the comparison after clearing would prove nothing.
    ASSERT_FALSE(picture() == bare);
    game.tapOn("Category2_Clip_Art_3.png");
    game.wait(0.2);
    play::chooseCategory(game, Category::clear);
    // Long enough for a sticker that outlived the clearing to finish its flight and show up in the
    // picture.
    game.wait(1);
    EXPECT_TRUE(picture() == bare);
    EXPECT_TRUE(game.isDrawn("Category2_Clip_Art_1.png")) << "the strip stays open";
    EXPECT_THAT(place(1, {200, 700}).position(), IsAt(200, 700));
}

TEST_F(Decorating, ThePaintingSurvivesTheBackgroundAndALostContext) {
    play::decorate(game);
    const std::vector<Pixel> painted = picture();
    game.background();
    game.foreground();
    EXPECT_TRUE(picture() == painted);
    game.loseContext();
    EXPECT_TRUE(picture() == painted);

    // The restored canvas must also take new paint, and keep that through another loss.
    play::chooseColour(game, yellowEntry);
    play::chooseBrush(game, 1);
    game.tap({150, 350});
    game.loseContext();
    EXPECT_EQ(game.shot().at(150, 350), yellow);
}

TEST_F(Decorating, AStrokeAcrossTheScreenIsOnePassAndOneDrawCall) {
    play::chooseColour(game, play::rainbow);
    game.down({0, 1024});
    // Taken after the finger is down, so that the differences below cover the move alone.
    const Renderer::Statistics before = renderer().statistics();
    game.move({768, 0});
    const Renderer::Statistics after = renderer().statistics();
    EXPECT_EQ(after.passes - before.passes, 1);
    EXPECT_EQ(after.drawCalls - before.drawCalls, 1);
    // The move is 1280 long, from sides of 768 and 1024. One stamp per unit, with both ends
    // counted, makes 1281, all in a single draw call although the hue changes along the way.
    EXPECT_EQ(after.quads - before.quads, 1281);
}

TEST_F(Decorating, ThePaletteStripsKeepInStepAndStartOverWhenOpenedAgain) {
    const std::vector<Pixel> bare = picture();
    const std::vector<Vec2> start = Game::anchorsOf("pencil-icon02.png");
    for (const float travel : {-400.0f, 700.0f, -333.0f}) {
        // The pencil is looked up again for each drag, because the one before has moved the strip.
        game.drag(game.whereDrawn("pencil-icon02.png"),
                  game.whereDrawn("pencil-icon02.png") + Vec2{travel, 0}, 0.2);
        // The strips are compared frame by frame after the finger has lifted, so a lag of even one
        // frame is noticed.
        for (int frame = 0; frame < 15; ++frame) {
            game.wait(Game::frameSeconds);
            ASSERT_EQ(Game::anchorsOf("pencil-icon01.png"), Game::anchorsOf("pencil-icon02.png"));
        }
    }
    EXPECT_NE(Game::anchorsOf("pencil-icon02.png"), start);
    // Dragging the strip must not count as tapping a pencil.
    EXPECT_EQ(game.timesPlayed("touch-sound.m4a"), 0);

    play::chooseCategory(game, Category::brushes);
    EXPECT_FALSE(game.isDrawn("pencil-icon"));
    play::chooseCategory(game, Category::palette);
    EXPECT_EQ(Game::anchorsOf("pencil-icon02.png"), start);
    EXPECT_TRUE(picture() == bare);
}

TEST_F(Decorating, APencilTappedTwiceQuicklyLandsBackInItsRow) {
    const Vec2 pencil = game.whereDrawn("pencil-icon02.png");
    for (int tap = 0; tap < 2; ++tap) {
        // The second tap comes 0.07 seconds after the first, while the pencil is still more than
        // 15 above its row. A movement measured from that raised spot would leave it too high at
        // the end.
        game.tap(pencil);
        game.wait(0.07);
        EXPECT_GT(game.whereDrawn("pencil-icon01.png").y, pencil.y + 15);
    }
    game.wait(0.5);
    EXPECT_EQ(game.timesPlayed("touch-sound.m4a"), 2);
    EXPECT_THAT(game.whereDrawn("pencil-icon01.png"), IsAt(pencil.x, pencil.y));
    EXPECT_THAT(game.whereDrawn("pencil-icon02.png"), IsAt(pencil.x, pencil.y));
}

TEST_F(Decorating, AStickerGlidesFromTheTapAndFollowsAndFacesTheFinger) {
    const Bitmap bare = game.shot();
    play::chooseCategory(game, Category::thingsToWear);
    // Off the button's centre, to tell a start at the tap from a start at the button.
    const Vec2 tap = game.whereDrawn("Category1_Clip_Art_2.png") + Vec2{20, -20};
    game.tap(tap);
    const Sprite& sticker = *game.drawn("Category1_Clip_Art_2.png").node;
    EXPECT_EQ(sticker.position(), tap);
    game.wait(0.6);
    EXPECT_THAT(sticker.position(), IsAt(370, 450));

    // The finger lands 20 to the right of and above the centre, yet after the slide the centre is
    // exactly under it. Moving right flips the sticker and moving left turns it back.
    game.down({390, 470});
    game.slide({600, 700}, 0.2);
    EXPECT_THAT(sticker.position(), IsAt(600, 700));
    EXPECT_TRUE(sticker.isFlippedX());
    game.move({100, 300});
    EXPECT_FALSE(sticker.isFlippedX());
    // A height of 299 is just out of bounds. The whole move is ignored, so x stays at 100 as well.
    game.move({200, 299});
    game.up();
    EXPECT_THAT(sticker.position(), IsAt(100, 300));
    EXPECT_EQ(game.shot().at(390, 470), bare.at(390, 470)) << "handling a sticker paints nothing";
}

TEST_F(Decorating, OfTwoStickersUnderTheFingerTheNewerIsTaken) {
    const Sprite& older = place(1, {200, 700});
    const Sprite& newer = place(10, {220, 700});
    // The finger is 10 from both centres, so nearness can't decide which sticker is taken.
    game.drag({210, 700}, {500, 500});
    EXPECT_THAT(older.position(), IsAt(200, 700));
    EXPECT_THAT(newer.position(), IsAt(500, 500));
}

TEST_F(Decorating, APinchScalesBetweenOneAndThreeTimes) {
    const Sprite& sticker = place(1, {384, 600});
    // Each pinch starts from the scale the last one left: 1 × 2 is 2, 2 × 4 is held at 3, 3 × 0.5
    // is 1.5, and 0 is raised to 1. The 1.5 also shows that the excess over 3 is forgotten.
    for (const auto& [factor, scale] : {std::pair{2.0f, 2.0f}, {4, 3}, {0.5f, 1.5f}, {0, 1}}) {
        play::pinch(game, {384, 600}, factor);
        EXPECT_THAT(sticker.scale(), IsAt(scale, scale));
        EXPECT_THAT(sticker.position(), IsAt(384, 600));
    }
}

TEST_F(Decorating, ASecondFingerTurnsADragIntoAPinchAndLiftingItEndsTheHold) {
    const Sprite& sticker = place(1, {300, 600});
    game.down({310, 600}, 0);
    game.down({410, 600}, 1);
    // The fingers go from 100 to 200 apart, which doubles the scale. Their midpoint goes from
    // (360, 600) to (410, 620), and the sticker's distance from it doubles from -60 to -120,
    // giving x = 290.
    game.touch(TouchPhase::moved, {{0, {310, 620}}, {1, {510, 620}}});
    EXPECT_THAT(sticker.scale(), IsAt(2, 2));
    EXPECT_THAT(sticker.position(), IsAt(290, 620));

    game.up(1);
    // The finger that stays down no longer holds the sticker, so its move paints instead.
    game.move({310, 900});
    EXPECT_THAT(sticker.position(), IsAt(290, 620));
    EXPECT_EQ(game.shot().at(310, 900), red);
}

TEST_F(Decorating, ACancelledDragOrPinchEndsTheHoldAndTheNextStrokePaints) {
    for (const bool pinched : {false, true}) {
        game.open<Design>();
        const Sprite& sticker = place(1, {300, 600});
        game.down({310, 600});
        if (pinched) game.down({410, 600}, 1);
        game.slide({320, 640}, 0.1);
        game.cancel();
        // Read after the cancel, since a drag and a pinch leave the sticker in different places.
        const Vec2 held = sticker.position();
        game.drag({600, 900}, {650, 900}, 0.2);
        EXPECT_THAT(sticker.position(), IsAt(held.x, held.y)) << pinched;
        EXPECT_EQ(game.shot().at(650, 900), red) << pinched;
    }
}

}  // namespace
