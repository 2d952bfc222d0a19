/*
 * Plays the teeth screen by looking up where pictures are drawn now and aiming touches at them,
 * shifted by the player's miss. Germs and dirt are handled in loops that look again after each
 * attempt, while the syringe and the tooth take single gestures. Hand tools share one path: take
 * presses and lifts them off, work moves the tip about, and putBack releases them and waits for
 * the screen to settle.
 */
#include "tests/support/PlayTeeth.h"

using namespace engine;

namespace {

// A step that cannot be finished fails its test, rather than hanging it.
constexpr int patience = 100;

/// A point of a picture, given as shares of its size.
Vec2 pointOf(const DrawnSprite& sprite, Vec2 share) {
    return sprite.node->toWorld()(share * sprite.node->size().corner());
}

}  // namespace

// The order matters: the tooth comes out only after the injection, and the dryer needs the water
// left by the spray.
void TeethPlayer::playAll() {
    game.wait(2);
    pluckBlueGerms();
    burstSmallGerms();
    polish();
    removeStains();
    seatSyringe();
    pushPlunger();
    pullTooth();
    spray();
    dry();
}

Vec2 TeethPlayer::mouth() {
    return Game::whereDrawn("secondview_character1_lipbg");
}

void TeethPlayer::pluckBlueGerms() {
    for (int tries = 0; tries < patience && Game::isDrawn("new_blue_germ"); ++tries) {
        // The pull of 240 points is well past the 195 at which a germ comes off.
        const Vec2 face = pointOf(Game::drawn("new_blue_germ"), {0.5f, 0.65f}) + miss;
        game.drag(face, face - Vec2{0, 240});
        game.wait(1.2);
    }
}

void TeethPlayer::burstSmallGerms() {
    for (int tries = 0; tries < patience && Game::isDrawn("playarea_Germ"); ++tries) {
        game.down(Game::whereDrawn("playarea_Germ") + miss);
        game.wait(0.1);
        game.up();
        game.wait(0.6);
    }
}

void TeethPlayer::take(const HandTool& tool) {
    game.down(Game::whereDrawn(tool.button) + miss);
    game.slide(mouth() - Vec2{100, 330}, 1.1);
}

void TeethPlayer::work(const HandTool& tool, Vec2 point, double seconds) {
    // Rounding makes a duration such as 50 * frameSeconds give 50 moves even if the division falls
    // slightly short.
    for (long frame = std::lround(seconds / Game::frameSeconds); frame > 0; --frame) {
        // The finger goes where the tip will meet the point: with the polisher's {-5, 135}, a
        // point at (400, 500) puts it at (405, 365), then one point to either side in turn, so
        // that it moves on each frame.
        game.move(point - tool.tipFromFinger + Vec2{frame % 2 == 0 ? 1.0f : -1.0f, 0});
        game.wait(Game::frameSeconds);
    }
}

void TeethPlayer::putBack() {
    game.up();
    game.wait(2.2);
}

void TeethPlayer::rubAway(const HandTool& tool, const std::string& dirt, const std::string& spared) {
    take(tool);
    for (int tries = 0; tries < patience; ++tries) {
        std::vector<DrawnSprite> left = Game::allDrawn(dirt);
        // Every name starts with an empty string, so without the check for empty an unset `spared`
        // would spare all the dirt and end the loop at once.
        std::erase_if(
            left, [&](const DrawnSprite& spot) { return !spared.empty() && spot.image.starts_with(spared); });
        if (left.empty()) break;
        work(tool, left.front().anchor + miss * toothMissShare, 0.3);
    }
    putBack();
}

void TeethPlayer::polish(const std::string& spared) {
    rubAway(polisher, "green_teeth", spared);
}

void TeethPlayer::removeStains(const std::string& spared) {
    rubAway(stainRemover, "black_teeth", spared);
}

void TeethPlayer::seatSyringe() {
    constexpr Vec2 needleFromFinger{51, -89};
    game.down(Game::whereDrawn("3_injection") + miss);
    game.wait(0.1);
    // A ring at (507, 416) sends the finger to (456, 505). It is looked up with the syringe in
    // hand, since it goes away with the syringe.
    game.slide(Game::whereDrawn("playarea_indicate") - needleFromFinger + miss, 0.8);
    game.up();
    game.wait(0.5);
}

void TeethPlayer::pushPlunger() {
    const Vec2 thumbPad = pointOf(Game::drawn("injection_part3"), {0.5f, 0.05f}) + miss;
    game.drag(thumbPad, thumbPad + Vec2{35, -60});
    game.wait(2.7);
}

void TeethPlayer::pullTooth() {
    // The dot ends the number in the name; without it, teeth10 to teeth19 would match too.
    const Vec2 tooth = Game::whereDrawn("secondview_character1_orignal_teeth1.") + miss * toothMissShare;
    game.drag(tooth, tooth + Vec2{20, 90});
    game.wait(1.2);
}

void TeethPlayer::spray() {
    take(sprayGun);
    work(sprayGun, Game::whereDrawn("secondview_character1_orignal_teeth5.") + miss * toothMissShare, 0.3);
    work(sprayGun, Game::whereDrawn("secondview_character1_orignal_teeth15.") + miss * toothMissShare, 0.3);
    work(sprayGun, mouth() + miss, 7);
    putBack();
}

void TeethPlayer::dry() {
    take(dryer);
    // The water is seen between the lower teeth and the middle of the mouth.
    work(dryer, mouth() - Vec2{0, 35} + miss, 6.5);
    putBack();
}
