/*
 * Turns a stream of seeded random numbers into touches, pauses and device events, one for each
 * act(). Since every choice comes from roll(), adding, dropping or reordering a roll changes all
 * that follows for the same seed.
 */
#include "tests/whole/Toddler.h"

using namespace engine;

namespace {

constexpr int fingerCount = 5;

}  // namespace

Vec2 Toddler::scatter(float reach) {
    const auto share = [this] { return static_cast<float>(roll(2001) - 1000) / 1000; };
    // Braces evaluate x before y, so the order of the two rolls does not depend on the compiler.
    return Vec2{share(), share()} * reach;
}

Vec2 Toddler::spotSomething() {
    const std::vector<DrawnSprite> sprites = Game::sprites();
    // The empty check also keeps roll() below from dividing by zero. The random point may lie off
    // the screen: x runs from -176 to 944.
    if (sprites.empty() || roll(6) == 0) return Vec2{384, 512} + scatter(560);
    // Buttons are few among all the parts of a face, but they are what catches the eye.
    std::vector<DrawnSprite> buttons = sprites;
    std::erase_if(buttons,
                  [](const DrawnSprite& sprite) { return !dynamic_cast<const MenuItem*>(sprite.node); });
    const std::vector<DrawnSprite>& choice = !buttons.empty() && roll(3) == 0 ? buttons : sprites;
    return choice[roll(static_cast<int>(choice.size()))].box.centre() + scatter(20);
}

int Toddler::anyFinger() {
    // Needs at least one finger down, or roll(0) divides by zero; act() presses instead when there
    // is none.
    return std::next(game.fingersDown().begin(), roll(static_cast<int>(game.fingersDown().size())))->first;
}

void Toddler::press() {
    std::vector<Touch> set;
    for (int finger = 0; finger < fingerCount; ++finger) {
        // The first free finger goes down for certain, each further one with a chance of 1 in 15.
        if (!game.fingersDown().contains(finger) && (set.empty() || roll(15) == 0)) {
            set.push_back({finger, spotSomething()});
        }
    }
    game.touch(TouchPhase::began, set);
}

void Toddler::wriggle() {
    std::vector<Touch> set;
    for (const auto& [finger, point] : game.fingersDown()) set.push_back({finger, point + scatter(15)});
    game.touch(TouchPhase::moved, set);
    game.wait(Game::frameSeconds);
}

void Toddler::carry() {
    const Vec2 to = spotSomething();
    const int finger = anyFinger();
    game.slide(to, roll(12) * Game::frameSeconds, finger);
}

void Toddler::lift() {
    game.up(anyFinger());
}

void Toddler::act() {
    // Each test takes the numbers the ones above left over: 110 to 1599 is a pause, for example.
    // On the main menu 10 to 19 falls through to a cancel.
    const int luck = roll(10'000);
    if (luck < 2) return game.loseContext();
    if (luck < 10) return director().draw();
    // On the main menu the key would end the game, and the test with it.
    if (luck < 20 && game.screen() != "HelloWorld") return game.back();
    if (luck < 80) return game.cancel();
    if (luck < 110) {
        game.background();
        if (roll(2) == 0) game.cancel();
        game.wait(0.1);
        return game.foreground();
    }
    if (luck < 1600) return game.wait(roll(roll(4) == 0 ? 90 : 20) * Game::frameSeconds);

    if (game.fingersDown().empty() || luck < 3000) return press();
    if (luck < 5800) return lift();
    luck < 7500 ? carry() : wriggle();
}
