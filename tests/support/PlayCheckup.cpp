/*
 * Turns each check-up tool into touches: pick it up from the bag, bring its working end to the
 * target, let go and wait for the reading.
 */
#include "tests/support/PlayCheckup.h"

#include <algorithm>
#include <stdexcept>

using namespace engine;
using namespace checkup;

Vec2 CheckupPlayer::fingerOnTarget(const CheckupToolLook& tool) const {
    for (const DrawnSprite& sprite : Game::sprites()) {
        if (sprite.image.find(tool.target) == std::string::npos) continue;
        // Works back from target to finger: with a working end at (-90, 15), a target at (384,
        // 500) needs the finger at (474, 485).
        const Vec2 finger = sprite.anchor - tool.workingEnd + miss;
        return {std::clamp(finger.x, 0.0f, 768.0f), std::clamp(finger.y, 0.0f, 1024.0f)};
    }
    throw std::runtime_error(std::string(tool.target) + " is not drawn");
}

void CheckupPlayer::pickUp(const CheckupToolLook& tool) {
    game.down(Game::whereDrawn(tool.button) + miss);
    game.slide({100, 760}, 0.3);
    game.slide({350, 760}, 0.3);
    game.wait(0.9);
}

void CheckupPlayer::aim(const CheckupToolLook& tool) {
    game.move(fingerOnTarget(tool));
}

void CheckupPlayer::scrub(int moves) {
    const Vec2 middle = fingerOnTarget(brush);
    for (int move = 0; move < moves; ++move) {
        // Swings 110 to either side, about 31 moves for a full cycle.
        game.move(middle + Vec2{110 * std::sin(static_cast<float>(move) / 5), 0});
        game.wait(Game::frameSeconds);
    }
}

void CheckupPlayer::use(const CheckupToolLook& tool) {
    pickUp(tool);
    // `allTools` holds copies, so the brush is recognised by the address of its flag.
    if (tool.doneFlag == brush.doneFlag) {
        scrub(128);
    } else {
        aim(tool);
    }
    game.up();
    game.wait(tool.readingSeconds + bagOpensSeconds);
}

void CheckupPlayer::playAll() {
    game.wait(bagOpensSeconds);
    for (const CheckupToolLook& tool : allTools) use(tool);
}
