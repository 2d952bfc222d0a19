/*
 * Turns a wish such as a palette entry or a sticker into taps and drags, some at fixed points and
 * some at pictures found among those drawn. A choice is made in two steps: the category's button
 * opens a strip, then the strip is searched and scrolled until the wanted item can be tapped.
 * Strokes and pinches act on whatever was chosen or placed before them, so the order of calls in
 * decorate matters.
 */
#include "tests/support/PlayReward.h"

#include <algorithm>

using namespace engine;

namespace play {
namespace {

constexpr float stripLine = 190;
constexpr Vec2 stickerLanding{370, 450};

// `anyItem` starts the name of a picture that the open strip shows.
void tapStripItem(Game& game, const std::string& anyItem, int number) {
    // Pictures elsewhere may share the name, so only one whose node is a menu item counts. It
    // merely leads to its parent, whose children are the items of the strip.
    const std::vector<DrawnSprite> shown = Game::allDrawn(anyItem);
    const auto inStrip = std::find_if(shown.begin(), shown.end(), [](const DrawnSprite& sprite) {
        return dynamic_cast<const MenuItem*>(sprite.node) != nullptr;
    });
    ASSERT_TRUE(inStrip != shown.end()) << "no strip shows " << anyItem;
    // Items count from 1, so number 1 is child 0; a number outside the strip makes at() throw.
    const Node& item = *inStrip->node->parent()->children().at(number - 1);
    // The position is read again after each drag. After six drags the tap is made wherever the
    // item then is.
    for (int drags = 0; drags < 6 && onScreen(item).x > 730; ++drags) {
        // Slowly enough not to fling.
        game.drag({700, stripLine}, {300, stripLine}, 0.8);
        game.wait(0.2);
    }
    game.tap(onScreen(item));
    game.wait(0.2);
}

}  // namespace

void highFive(Game& game) {
    game.tap(palm);
    game.wait(3.2);
}

void chooseCategory(Game& game, Category category) {
    game.press(formatted("Mainpanel_%d_paint.png", static_cast<int>(category)), 0.2);
}

void chooseColour(Game& game, int entry) {
    chooseCategory(game, Category::palette);
    tapStripItem(game, "pencil-icon02.png", entry);
}

void chooseBrush(Game& game, int number) {
    chooseCategory(game, Category::brushes);
    tapStripItem(game, "Main_Brush_", number);
}

void placeSticker(Game& game, Category category, int number, Vec2 to) {
    chooseCategory(game, category);
    // Any category but thingsToWear is looked up under the second prefix.
    tapStripItem(game, category == Category::thingsToWear ? "Category1_" : "Category2_", number);
    game.wait(0.4);
    game.drag(stickerLanding, to);
}

void pinch(Game& game, Vec2 centre, float factor) {
    const auto spread = [&](TouchPhase phase, float times) {
        // Each finger keeps half the distance: a factor of 3 ends with reaches of 60, so 120
        // points apart.
        const Vec2 reach{20 * times, 0};
        game.touch(phase, {{0, centre - reach}, {1, centre + reach}});
        game.wait(Game::frameSeconds);
    };
    constexpr int steps = 20;
    spread(TouchPhase::began, 1);
    for (int step = 1; step <= steps; ++step) {
        // The cast keeps step / steps from being an integer division, which would give 0 until the
        // last step. With factor 3, step 10 gives 2.
        spread(TouchPhase::moved, std::lerp(1.0f, factor, static_cast<float>(step) / steps));
    }
    spread(TouchPhase::ended, factor);
}

void decorate(Game& game) {
    chooseColour(game, rainbow);
    game.down({40, 300});
    for (const Vec2 point : {Vec2{60, 700}, {200, 940}, {560, 940}}) game.slide(point, 0.4);
    game.up();

    chooseColour(game, 19);
    chooseBrush(game, 4);
    game.drag({250, 530}, {275, 525});
    game.drag({495, 525}, {520, 530});

    chooseColour(game, eraser);
    game.drag({30, 500}, {90, 500});

    // The sticker is dropped at the very point that the pinch then spreads around, so both fingers
    // begin 20 points from it.
    placeSticker(game, Category::thingsToWear, 1, {383, 613});
    pinch(game, {383, 613}, 3);
    placeSticker(game, Category::funThings, 2, {650, 380});
    pinch(game, {650, 380}, 1.8f);
}

}  // namespace play
