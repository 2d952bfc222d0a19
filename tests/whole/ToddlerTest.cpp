#include "tests/whole/Toddler.h"

#include <cstdlib>
#include <iostream>

#include "Classes/braces/clip_view.h"
#include "Classes/checkup/face1_careview.h"
#include "Classes/frame/HelloWorld.h"
#include "Classes/frame/levelscreen.h"
#include "Classes/reward/Design.h"
#include "Classes/reward/HighFive.h"
#include "Classes/teeth/Char1_Phase1.h"
#include "engine/graphics/Renderer.h"
#include "tests/support/PlayThrough.h"

using namespace engine;
using testing::IsEmpty;

namespace {

constexpr long eventsBetweenRests = 100;
constexpr long eventsInATurn = 1000;

/// In the order of `screenNames`.
constexpr std::array<Ref<Scene> (*)(), screenNames.size()> scenes{
    HelloWorld::scene, levelscreen::scene, face1_careview::scene, Char1_Phase1::scene,
    clip_view::scene,  HighFive::scene,    Design::scene};

/// Left alone, a toddler would seldom get to the last screens. So each screen has its turn, during which a
/// toddler who has wandered off is brought back to it.
void bringToScreenOfTurn(Game& game, Toddler& toddler, long turn) {
    const std::size_t index = turn % scenes.size();
    if (game.screen() == screenNames.at(index)) return;
    enter_character = toddler.roll(patientCount) + 1;
    director().replaceScene(scenes.at(index)());
    game.wait(Game::frameSeconds);
}

long setting(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    return value ? std::strtol(value, nullptr, 10) : otherwise;
}

void expectAToolComesOutOfTheBag(Game& game, int tool) {
    const Vec2 slot{100, std::array<float, 5>{660, 520, 385, 250, 110}.at(tool)};
    const auto buttonInSlot = [slot] {
        for (const DrawnSprite& sprite : Game::sprites()) {
            if (dynamic_cast<const MenuItem*>(sprite.node) && distance(sprite.anchor, slot) < 1) {
                return sprite.image;
            }
        }
        return std::string();
    };
    if (buttonInSlot().empty()) {
        game.tapOn("newbag1");
        game.wait(1);
    }
    // A syringe left seated keeps its slot blank until it is used, or taken anew.
    if (!game.isDrawn("injection_part")) {
        EXPECT_FALSE(game.isDrawn("blank_button"));
    }
    game.happened.played.clear();
    game.down(slot);
    EXPECT_EQ(buttonInSlot(), "blank_button.png") << "tool " << tool;
    EXPECT_GT(game.timesPlayed("touch-sound.m4a"), 0) << "tool " << tool;
    game.up();
}

void expectTheStepOnOfferAnswers(Game& game) {
    game.happened.log.clear();
    game.tap({330, 100});
    EXPECT_THAT(
        game.happened.log,
        testing::Contains(testing::AnyOf("moral", "bonding", "brackets", "wire", "elastic")).Times(1));
}

void expectOnlyAPatientTurnsTheCarousel(Game& game) {
    const std::string front = game.drawn("char").image;
    game.drag({100, 980}, {600, 480});
    game.wait(0.5);
    EXPECT_EQ(game.drawn("char").image, front);
}

void expectTheBrushPaints(Game& game) {
    const int passes = renderer().statistics().passes;
    game.tap({-200, 2000});  // Beyond any sticker's reach.
    EXPECT_GT(renderer().statistics().passes, passes);
}

void expectNothingIsLeftInHand() {
    for (const char* tool :
         {"brushusedtool", "sthethoscopeused", "bloodpresharpart", "thermometerused", "heartbeatused",
          "hide_polishbtn", "Teeth-polish-on-face", "blackpartremove_button", "injection_gray_hint",
          "water-spray-used", "drayer-on-teeth", "teeth_bonding_button_on_teeth", "teeth_molar"}) {
        EXPECT_FALSE(Game::isDrawn(tool)) << tool;
    }
    // Breathing stretches the patient upwards only.
    for (const DrawnSprite& part : Game::sprites()) {
        if (part.image.ends_with("_face.png") || part.image.ends_with("_body.png")) {
            EXPECT_NEAR(part.node->parent()->scale().x, 1, 0.001) << "still zoomed: " << part.image;
        }
    }
}

void expectAllIsWellAfterARest(Game& game, Toddler& toddler) {
    // Sometimes the system takes the fingers away, and then nothing touches the screen until the checks.
    const bool cancelled = toddler.roll(2) == 0;
    cancelled ? game.cancel() : game.liftAll();
    game.wait(1.1);
    const auto closePanels = [&game] {
        for (int panel = 0; panel < 3 && game.isDrawn("playarea_injury_complete_close"); ++panel) {
            game.tapOn("playarea_injury_complete_close");
            game.wait(1);
        }
    };
    if (!cancelled) {
        // The plain tap must reach the screen, and may be what lets go of the light button and opens its
        // panel.
        closePanels();
        game.tap({384, 1015});
    }
    game.wait(10);
    closePanels();
    EXPECT_THAT(game.loopsSounding(), IsEmpty());
    EXPECT_FALSE(game.isDrawn("playarea_injury_complete_bg"));
    expectNothingIsLeftInHand();

    const std::string screen = game.screen();
    if (screen == "face1_careview" || screen == "Char1_Phase1") {
        expectAToolComesOutOfTheBag(game, toddler.roll(5));
    }
    if (screen == "levelscreen") expectOnlyAPatientTurnsTheCarousel(game);
    if (screen == "clip_view") expectTheStepOnOfferAnswers(game);
    if (screen == "Design") expectTheBrushPaints(game);
}

}  // namespace

// TODDLER_EVENTS and TODDLER_SEED make a longer or another run of it.
TEST(AToddler, CannotBreakTheGame) {
    const long events = setting("TODDLER_EVENTS", 30'000);
    const auto seed = static_cast<std::uint32_t>(setting("TODDLER_SEED", 1));
    Game game({.seed = seed, .size = {384, 512}});
    Toddler toddler(game, seed);
    std::map<std::string, long> eventsOn;

    for (long event = 1; event <= events; ++event) {
        ++eventsOn[game.screen()];
        toddler.act();
        if (event % eventsBetweenRests != 0) continue;
        expectAllIsWellAfterARest(game, toddler);
        if (HasFailure()) game.saveShot(installFolder() / "toddler.png");
        ASSERT_FALSE(HasFailure()) << "on " << game.screen() << " after event " << event;
        ASSERT_THAT(std::exchange(game.happened, {}).errors, IsEmpty());
        bringToScreenOfTurn(game, toddler, event / eventsInATurn);
    }

    for (const char* screen : screenNames) {
        std::cout << screen << ": " << eventsOn[screen] << " events\n";
        EXPECT_GT(eventsOn[screen], events / 100) << screen;
    }
}
