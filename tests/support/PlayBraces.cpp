#include "tests/support/PlayBraces.h"

using namespace engine;

namespace {

constexpr double zoomSeconds = 1;
constexpr Vec2 belowTheMouth{384, 200};

// Where the tools' pictures have their tips, from the finger.
constexpr Vec2 applicatorTip{15, 150};
constexpr Vec2 placingTip{8, 90};

const Node& tooth(int number) {
    return *Game::drawn(formatted("Thirdview_character1_orignal_teeth%d.png", number)).node;
}

}  // namespace

void BracesPlayer::take(Vec2 drawnAt) {
    game.down(drawnAt + miss);
    game.slide(belowTheMouth, zoomSeconds);
}

void BracesPlayer::carryTo(const Node& target, Vec2 offset) {
    // The head leans towards the finger, so the aim is taken again on arrival.
    for (const double seconds : {0.25, 0.05}) game.slide(onScreen(target) + offset, seconds);
}

void BracesPlayer::letGo() {
    game.up();
    game.wait(0.6 + zoomSeconds);
}

void BracesPlayer::fitBands() {
    for (const DrawnSprite& ring : Game::allDrawn("moral_indicator")) {
        take(Game::whereDrawn("panel_molar"));
        carryTo(*ring.node, miss);
        letGo();
    }
}

void BracesPlayer::brushOnBonding() {
    take(Game::whereDrawn("panel_teeth_bonding_agent"));
    for (const DrawnSprite& circle : Game::allDrawn("round_on_teeth")) {
        for (int rub = 0; rub < 100 && circle.node->opacity() > 0; ++rub) {
            const Vec2 toAndFro{rub % 2 == 0 ? 2.0f : -2.0f, 0};
            game.slide(onScreen(*circle.node) - applicatorTip + miss * toothMissShare + toAndFro,
                       Game::frameSeconds);
        }
    }
    letGo();
}

void BracesPlayer::placeOnEach(const char* button, const char* target) {
    for (const DrawnSprite& mark : Game::allDrawn(target)) {
        // A slip may have done this tooth along with its neighbour.
        if (!mark.node->isVisible()) continue;
        take(Game::whereDrawn(button));
        carryTo(*mark.node, miss * toothMissShare - placingTip);
        letGo();
    }
}

void BracesPlayer::placeBrackets() {
    placeOnEach("panel_teeth_brackets", "indicator_round");
}

void BracesPlayer::fitWires() {
    struct Wire {
        const char* image;
        Vec2 middle;  ///< Of the drawn wire, from its picture's centre.
        int frontTooth;
    };
    // The lower one goes first, while the upper one is still there to get in the way.
    for (const Wire& wire : {Wire{"bottom_teeth", {0, -20}, 5}, Wire{"top_teeth", {-17, -4}, 15}}) {
        const Node& piece = *Game::drawn(wire.image).node;
        take(onScreen(piece, wire.middle));
        const Vec2 fingerToMiddle = onScreen(piece, wire.middle) - onScreen(piece);
        carryTo(tooth(wire.frontTooth), miss - fingerToMiddle);
        letGo();
    }
}

void BracesPlayer::tieLigatures() {
    placeOnEach("panel_teeth_elastic_ligature", "brackets_uppart");
}

void BracesPlayer::pressNext() {
    game.tap(Game::whereDrawn("next_button.png") + miss);
    game.wait(1.6);
}

void BracesPlayer::playAll() {
    fitBands();
    pressNext();
    brushOnBonding();
    pressNext();
    placeBrackets();
    pressNext();
    fitWires();
    pressNext();
    tieLigatures();
}
