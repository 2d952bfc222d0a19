#include "tests/support/PlayCheckup.h"

#include <algorithm>
#include <stdexcept>

#include "tests/support/Game.h"

using namespace engine;

namespace checkup {
namespace {

Vec2 fingerOnTarget(const CheckupToolLook& tool, Vec2 miss) {
    for (const DrawnSprite& sprite : Driver::sprites()) {
        if (sprite.image.find(tool.target) == std::string::npos) continue;
        const Vec2 finger = sprite.anchor - tool.workingEnd + miss;
        return {std::clamp(finger.x, 0.0f, 768.0f), std::clamp(finger.y, 0.0f, 1024.0f)};
    }
    throw std::runtime_error(std::string(tool.target) + " is not drawn");
}

}  // namespace

void pickUp(Driver& game, const CheckupToolLook& tool, Vec2 miss) {
    game.down(Game::whereDrawn(tool.button) + miss);
    game.slide({100, 760}, 0.3);
    game.slide({350, 760}, 0.3);
    game.wait(0.9);
}

void aim(Driver& game, const CheckupToolLook& tool, Vec2 miss) {
    game.move(fingerOnTarget(tool, miss));
}

void scrub(Driver& game, int moves, Vec2 miss) {
    const Vec2 middle = fingerOnTarget(brush, miss);
    for (int move = 0; move < moves; ++move) {
        game.move(middle + Vec2{110 * std::sin(static_cast<float>(move) / 5), 0});
        game.wait(Driver::frameSeconds);
    }
}

void use(Driver& game, const CheckupToolLook& tool, Vec2 miss) {
    pickUp(game, tool, miss);
    if (tool.doneFlag == brush.doneFlag) {
        scrub(game, 128, miss);
    } else {
        aim(game, tool, miss);
    }
    game.up();
    game.wait(tool.readingSeconds + bagOpensSeconds);
}

}  // namespace checkup

void playCheckup(Driver& game, Vec2 miss) {
    game.wait(checkup::bagOpensSeconds);
    for (const CheckupToolLook& tool : checkup::allTools) checkup::use(game, tool, miss);
}
