/*
 * Checks what the renderer puts on the screen and what that costs. Scenes are built from sprites,
 * labels, particles and canvases; game.shot() then gives a bitmap whose pixels are compared, while
 * costOfAFrame() and the renderer's statistics count the work. Other cases look at sizes, at what
 * a menu hands down, and at recovery from a lost context or a canvas too large for GL.
 */
#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include "tests/engine/Stage.h"

using namespace engine;
using Drawing = Stage;

namespace {

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};

Renderer::Statistics costOfAFrame() {
    // The counters run on from frame to frame, so this copy is taken before drawing and subtracted
    // afterwards.
    const Renderer::Statistics before = renderer().statistics();
    director().draw();
    const Renderer::Statistics& after = renderer().statistics();
    return {after.passes - before.passes, after.drawCalls - before.drawCalls, after.quads - before.quads};
}

}  // namespace

TEST_F(Drawing, SpritesBlendInZOrderWithTintAndOpacity) {
    Sprite* front = addPatch({100, 100}, {50, 50}, white);
    // Added first, it would be hidden by the larger red patch without the higher z-order.
    front->setZOrder(1);
    front->setColour({0, 0, 255});
    front->setOpacity(128);
    addPatch({100, 100}, {100, 100}, red);
    const Bitmap shot = game.shot();
    EXPECT_EQ(shot.at(60, 60), red);
    // White tinted blue at 128 of 255 covers about half: blue is 128 and the red beneath keeps 255
    // - 128 = 127.
    EXPECT_NEAR(shot.at(100, 100).red, 127, 1);
    EXPECT_NEAR(shot.at(100, 100).blue, 128, 1);
}

TEST_F(Drawing, NeighboursShareACallAndUnseenThingsCostNothing) {
    for (int count = 0; count < 20; ++count) add<Sprite>("home.png");
    add<Sprite>("play.png")->setPosition({2e8f, 6e9f});
    add<Sprite>("play.png")->setVisible(false);
    add<Sprite>("play.png")->setOpacity(0);
    add<Sprite>("play.png")->setScale(0);
    // Comes after the four unseen sprites with another picture, so it shares the one call only if
    // they don't interrupt the batch. It makes 20 + 1 = 21 quads.
    add<Sprite>("home.png");
    auto* burst = add<ParticleSystem>("right_particle.plist");
    game.wait(0.2);
    EXPECT_GT(burst->particleCount(), 0);
    // Long enough for the burst to die out, so that it adds no quads either.
    game.wait(10);

    const Renderer::Statistics cost = costOfAFrame();
    EXPECT_EQ(cost.drawCalls, 1);
    EXPECT_EQ(cost.quads, 21);
}

TEST_F(Drawing, SizesAreInPointsWhateverTheDensity) {
    EXPECT_EQ(add<Sprite>("Background.png")->size(), (Size{2304, 3072}));
    EXPECT_EQ(add<Sprite>("mainbg.png")->size(), (Size{768, 1024}));
}

TEST_F(Drawing, AMenuPassesColourAndOpacityToItsItems) {
    const auto item = MenuItem::create("home.png");
    auto* menu = add<Menu>(MenuItems{item});
    menu->setColour({1, 2, 3});
    menu->run(fadeTo(0.1f, 150));
    game.wait(0.1);
    EXPECT_EQ(item->colour(), (Colour{1, 2, 3}));
    EXPECT_EQ(item->opacity(), 150);
}

TEST_F(Drawing, TextWrapsWithinItsWidthAndTakesAnyBytes) {
    const TextStyle style{"Arial", 30, 200};
    const float lineHeight = add<Label>("one", style)->size().height;
    EXPECT_EQ(add<Label>("three lines of rather long words", style)->size(), (Size{200, 3 * lineHeight}));
    // A single word with no place to break must still keep to the width.
    EXPECT_EQ(add<Label>(std::string(100'000, 'w'), style)->size().width, 200);
    // The length of 8 keeps the zero byte in the string. After it come a format mark and two
    // broken UTF-8 sequences, and all of it must fit on one line.
    EXPECT_EQ(add<Label>(std::string("a\0%s\xC3\xFF\xE2\x82", 8), style)->size().height, lineHeight);
    game.shot();
}

TEST_F(Drawing, EverythingComesBackAfterTheContextIsLost) {
    add<Sprite>("play.png")->setPosition({400, 300});
    add<Label>("Toothy", TextStyle{"angrybirdsregular", 60})->setPosition({400, 800});
    add<ParticleSystem>("Light_Particals.plist")->setPosition({400, 600});
    auto* canvas = add<RenderTexture>(200, 200);
    canvas->setPosition({100, 100});
    Sprite* brush = addPatch({50, 150}, {20, 20}, red);
    canvas->begin();
    canvas->stamp(*brush);
    canvas->end();
    // With the brush gone, the red at (50, 150) can come only from what was stamped on the canvas.
    brush->removeFromParent();
    game.wait(1);

    const Bitmap before = game.shot();
    EXPECT_EQ(before.at(50, 150), red);
    // The two addresses span one row of pixels, at the height of the label's centre, so the count
    // shows that its text was drawn.
    EXPECT_GT(std::count(&before.at(0, 800), &before.at(0, 801), white), 10);
    game.loseContext();
    game.loseContext();
    // No time passes between the two shots, so the particles stand still and the pictures must
    // match exactly.
    EXPECT_TRUE(game.shot().pixels == before.pixels);
}

TEST_F(Drawing, ACanvasThatGlCannotDrawIntoIsLeftAloneAndSaidSoOnce) {
    GLint widest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &widest);
    // One pixel wider than the largest texture GL allows here.
    auto* canvas = add<RenderTexture>(widest + 1, 1);
    Sprite* brush = addPatch({10, 0}, {20, 20}, red);
    const int passes = renderer().statistics().passes;
    for (int stroke = 0; stroke < 3; ++stroke) {
        canvas->begin();
        canvas->stamp(*brush);
        canvas->end();
    }
    EXPECT_EQ(renderer().statistics().passes, passes);
    EXPECT_THAT(game.happened.errors, testing::ElementsAre(testing::StartsWith(formatted(
                                          "cannot draw into a picture of %d x 1 pixels", widest + 1))));
    game.happened.errors.clear();
}

TEST_F(Drawing, WhatWaitsBesideASlidingSceneDoesNotShowOnTheOther) {
    constexpr Pixel blue{0, 0, 255, opaque};
    const Size window = director().winSize();
    addPatch(window.centre(), window, red);
    addPatch({1000, 512}, {100, 100}, red);

    const Ref<Layer> next = Layer::create();
    next->addChild(makePatch(window.centre(), window, blue));
    next->addChild(makePatch({-200, 512}, {100, 100}, blue));
    director().replaceScene(Scene::with(next), {Transition::Kind::slideInFromRight, 1});
    game.wait(0.3);

    // The two meet at 376.
    const Bitmap shot = game.shot();
    // With the edge at 376, the new scene's stray patch would lie at 376 - 200 = 176. The old
    // scene has moved 768 - 376 = 392 to the left, which would put its stray patch at 1000 - 392 =
    // 608. Both points would show the wrong colour if the scenes were not clipped to their own
    // sides.
    EXPECT_EQ(shot.at(176, 512), red);
    EXPECT_EQ(shot.at(608, 512), blue);
}

TEST_F(Drawing, LeavingOutHiddenAndClearPixelsChangesNoPicture) {
    // Fractional positions and scales put edges between pixels, negative scales mirror a picture,
    // and the last layer is half clear, so what lies under it must still be drawn.
    const struct {
        const char* image;
        Vec2 position;
        Vec2 scale;
        int opacity;
    } layers[] = {
        {"ipad.png", {384, 512}, {1, 1}, opaque},
        {"char2_body.png", {300.3f, 338}, {1.5f, 1.51f}, opaque},
        {"mainbg.png", {700, 100.5f}, {0.45f, 0.45f}, opaque},
        {"char3_face.png", {420, 600}, {-1.2f, 1}, opaque},
        {"char4_anim1.png", {200, 700}, {1, -1}, opaque},
        {"char1_face.png", {384, 400}, {1, 1}, 128},
    };
    // Only upright pictures are cut up, so the slightest turn has them drawn whole.
    const auto shotAt = [&](float degrees) {
        Layer& scene = game.show(Layer::create());
        for (const auto& [image, position, scale, opacity] : layers) {
            Sprite* sprite = scene.addChild(Sprite::create(image));
            sprite->setPosition(position);
            sprite->setScale(scale);
            sprite->setOpacity(opacity);
            sprite->setRotation(degrees);
        }
        return game.shot().pixels;
    };
    const std::vector<Pixel> cut = shotAt(0);
    // A turn this small moves a point 1000 pixels away by less than a millionth of a pixel, so
    // both shots should show the same scene.
    const std::vector<Pixel> whole = shotAt(1e-9f);
    int worst = 0;
    for (std::size_t index = 0; index < cut.size(); ++index) {
        worst = std::max({worst, std::abs(cut[index].red - whole[index].red),
                          std::abs(cut[index].blue - whole[index].blue)});
    }
    // Leaves room for small rounding differences between pictures drawn in pieces and whole, out
    // of 255 levels.
    EXPECT_LE(worst, 4);
}
