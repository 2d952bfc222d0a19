/*
 * Plays the braces screen through simulated fingers and checks what is drawn, heard, logged and
 * flagged. The table of steps ties each of the five steps to its pictures, its way of being played
 * and its flag, so that one test can run over several steps. Fitting opens the screen and skips to
 * the wanted step with the Next button; its helpers read positions and the zoom back from the
 * drawn sprites. The flags are globals that turn to 1 when a step is finished, and for the first
 * four also when it is skipped.
 */
#include <algorithm>
#include <array>

#include "Classes/braces/clip_view.h"
#include "engine/graphics/Png.h"
#include "tests/support/Game.h"
#include "tests/support/PlayBraces.h"

using namespace engine;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

/// In the order they are offered.
struct Step {
    const char* grip;  ///< What a finger takes.
    // What is drawn while the finger holds it. The bands and wires are carried themselves, while
    // the other steps swap the button for a tool.
    const char* inHand;
    const char* hint;
    void (BracesPlayer::*play)();
    const int* flag;
};

constexpr std::array steps{
    Step{"panel_molar", "panel_molar", "moral_hint", &BracesPlayer::fitBands, &var_nb_clipmoral},
    Step{"panel_teeth_bonding_agent", "teeth_bonding_button_on_teeth", "teeth_bondinghint",
         &BracesPlayer::brushOnBonding, &var_nb_clipbonding},
    Step{"panel_teeth_brackets", "teeth_molar_bands_used", "teeth_bracketshint", &BracesPlayer::placeBrackets,
         &var_nb_clipbrackets},
    Step{"top_teeth", "top_teeth", "teeth_wierhint", &BracesPlayer::fitWires, &var_nb_clipwier},
    Step{"panel_teeth_elastic_ligature", "teeth_molarbands_used", "elastic_hint", &BracesPlayer::tieLigatures,
         &var_nb_clipelastic},
};
// Indexes the table above, so both must keep the same order. The value is also the number of
// presses on Next that lead to the step.
enum StepIndex { bands, bonding, brackets, wires, elastics };

// A tool or piece let go here is fitted to nothing.
constexpr Vec2 forehead{384, 760};
constexpr const char* sparkle = "right_particle.plist";

/// The braces screen at rest, with the steps before `first` skipped.
struct Fitting : Game {
    explicit Fitting(int first = bands, int patient = 1) : layer(open<clip_view>(patient)) {
        wait(2);
        for (int step = 0; step < first; ++step) child.pressNext();
    }

    /// Takes the step's tool or piece and holds it until the zoom is over.
    void carry(int step, Vec2 to) {
        // The finger stays down afterwards, so each caller has to lift or cancel it.
        down(whereDrawn(steps[step].grip));
        slide(to, 1.1);
    }

    // The length of the face's x axis on the screen: 1 at rest and 1.5 while something is carried.
    static float zoom() { return drawn("secondview_character1_top").node->toWorld().xAxis.x; }

    static std::vector<Vec2> placesOf(const std::string& image) {
        std::vector<Vec2> places;
        for (const DrawnSprite& sprite : allDrawn(image)) places.push_back(sprite.node->position());
        return places;
    }

    /// The hints, buttons, tools and loose pieces on show.
    std::vector<std::string> equipment() const {
        std::vector<std::string> images;
        for (const DrawnSprite& sprite : sprites()) {
            const auto shows = [&](const Step& step) {
                return std::ranges::any_of(std::array{step.grip, step.inHand, step.hint},
                                           [&](const char* name) { return sprite.image.starts_with(name); });
            };
            // A wire on the teeth has the same picture as the one in the tray, so names alone
            // can't tell them apart. A sprite counts as fitted when it hangs from a node other
            // than the layer itself and that node lies below the tray.
            const bool isFitted =
                sprite.node->parent()->zOrder() < BracesStep::trayDepth && sprite.node->parent() != &layer;
            if (!isFitted && std::ranges::any_of(steps, shows)) images.push_back(sprite.image);
        }
        return images;
    }

    void expectOnlyEquipmentOf(int step) const {
        const std::string grip = steps[step].grip + std::string(".png");
        std::vector expected{grip, steps[step].hint + std::string(".png")};
        // Two bands lie in the tray, one for each molar.
        if (step == bands) expected.push_back(grip);
        EXPECT_THAT(equipment(), testing::UnorderedElementsAreArray(expected));
    }

    clip_view& layer;
    BracesPlayer child{*this};
};

void expectEveryStepDoneByHand(int patient, Vec2 miss) {
    SCOPED_TRACE(testing::Message() << "patient " << patient << ", off by " << miss);
    Fitting game(bands, patient);
    BracesPlayer child(game, miss);
    // Checks the flag on both sides of the play, so a step that Next or an earlier step had
    // already ticked would fail.
    const auto play = [&](int step) {
        if (step != bands) child.pressNext();
        EXPECT_EQ(*steps[step].flag, 0) << steps[step].grip;
        (child.*steps[step].play)();
        EXPECT_EQ(*steps[step].flag, 1) << steps[step].grip;
    };

    play(bands);
    EXPECT_THAT(game.placesOf("molar_on_teeth"), ElementsAre(IsAt(290, 402), IsAt(496, 400)));
    EXPECT_FALSE(game.isDrawn("moral_indicator"));
    play(bonding);
    EXPECT_FALSE(game.isDrawn("round_on_teeth"));
    EXPECT_THAT(game.allDrawn("after_remove_round"), SizeIs(17));
    play(brackets);
    // Each of the 13 brackets is drawn as two pictures.
    EXPECT_THAT(game.allDrawn("brackets_"), SizeIs(2 * 13));
    EXPECT_FALSE(game.isDrawn("indicator_round"));
    play(wires);
    EXPECT_THAT(game.placesOf("top_teeth"), ElementsAre(IsAt(398, 515)));
    EXPECT_THAT(game.placesOf("bottom_teeth"), ElementsAre(IsAt(388, 378)));
    play(elastics);
    EXPECT_EQ(game.placesOf("elastic_ligature_on_teeth"), game.placesOf("brackets_uppart"));
}

bool isSolidAt(const DrawnSprite& sprite, const Bitmap& picture, Vec2 point) {
    const Vec2 local = sprite.node->toLocal(point);
    if (!Box::of(sprite.node->size()).contains(local)) return false;
    // Scales by the width alone, which holds for a picture drawn in its own proportions. A picture
    // of 600 pixels shown 300 wide turns the local point (10, 20) into the pixel (20, 40).
    const Vec2 pixel = local * (static_cast<float>(picture.width) / sprite.node->size().width);
    return picture.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).alpha > 200;
}

}  // namespace

TEST(Braces, EveryPatientIsFittedByHand) {
    for (int patient = 1; patient <= 4; ++patient) expectEveryStepDoneByHand(patient, {});
}

TEST(Braces, APoorAimStillFinishesEveryStep) {
    for (const Vec2 way : {Vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
        // Brings every direction to a length of 20. For {1, 1} the distance is about 1.414, the
        // factor 14.14 and the miss {14.14, 14.14}.
        expectEveryStepDoneByHand(1, way * (20 / distance(way, {})));
    }
}

TEST(Braces, TheToolsWorkAtTheirTipsInTheTallLayoutToo) {
    Game game;
    checkwinsize = 1;
    game.open<clip_view>();
    game.wait(2);
    BracesPlayer(game).playAll();
    EXPECT_EQ(var_nb_clipelastic, 1);
}

TEST(Braces, AFullTreatmentTicksTheWholeBoard) {
    Fitting game;
    // Ten flags set here and five from the treatment make the 15 ticks expected below.
    for (int* earlierStep : std::span(stepDoneFlags).first(10)) *earlierStep = 1;
    game.child.playAll();
    game.tapOn("popup_button");
    game.wait(2);
    // The progress bar uses the same picture, and its anchor tells it from a tick.
    const auto isTick = [](const DrawnSprite& sprite) { return sprite.node->anchor().x == 0.5f; };
    EXPECT_EQ(std::ranges::count_if(game.allDrawn("right.png"), isTick), 15);
}

TEST(Braces, SkippedStepsAreShownAsFittedAndTheFifthPressLeaves) {
    Fitting game;
    game.expectOnlyEquipmentOf(bands);

    game.child.pressNext();
    game.expectOnlyEquipmentOf(bonding);
    EXPECT_THAT(game.allDrawn("molar_on_teeth"), SizeIs(2));
    EXPECT_FALSE(game.isDrawn("moral_indicator"));
    EXPECT_THAT(game.allDrawn("round_on_teeth"), SizeIs(17));

    game.child.pressNext();
    game.expectOnlyEquipmentOf(brackets);
    EXPECT_FALSE(game.isDrawn("round_on_teeth") || game.isDrawn("after_remove_round"));
    EXPECT_THAT(game.allDrawn("indicator_round"), SizeIs(13));
    EXPECT_FALSE(game.isDrawn("brackets_"));

    game.child.pressNext();
    game.expectOnlyEquipmentOf(wires);
    EXPECT_THAT(game.allDrawn("brackets_"), SizeIs(2 * 13));
    EXPECT_FALSE(game.isDrawn("indicator_round"));

    game.child.pressNext();
    game.expectOnlyEquipmentOf(elastics);
    EXPECT_THAT(game.placesOf("top_teeth"), ElementsAre(IsAt(398, 515)));
    // Two points lower than a wire that was fitted by hand.
    EXPECT_THAT(game.placesOf("bottom_teeth"), ElementsAre(IsAt(388, 376)));
    EXPECT_FALSE(game.isDrawn("elastic_ligature_on_teeth"));

    game.child.pressNext();
    EXPECT_EQ(game.screen(), "HighFive");
    // Skipping ticks a step, but the press that leaves the screen doesn't tick the last one. The
    // addresses are compared, so the loop must take each step by reference.
    for (const Step& step : steps) EXPECT_EQ(*step.flag, &step == &steps.back() ? 0 : 1) << step.grip;
}

TEST(Braces, TwoQuickPressesAdvanceOneStep) {
    Fitting game;
    game.tapOn("next_button");
    // Both presses are heard, yet the second, 0.2 seconds after the first, doesn't skip another
    // step.
    game.wait(0.2);
    game.child.pressNext();
    game.expectOnlyEquipmentOf(bonding);
    EXPECT_EQ(game.timesPlayed("touch-sound.m4a"), 2);
}

TEST(Braces, EachWireRunsThroughItsBrackets) {
    for (const bool byHand : {true, false}) {
        Fitting game(wires);
        byHand ? game.child.fitWires() : game.child.pressNext();
        // The upper wire runs through 6 brackets and the lower through 7, which makes all 13.
        for (const auto& [image, count] : {std::pair{"top_teeth.png", 6}, {"bottom_teeth.png", 7}}) {
            const DrawnSprite wire = game.drawn(image);
            const Bitmap picture = png::read(DriverOptions().assets / image);
            const auto isThreaded = [&](const DrawnSprite& bracket) {
                return isSolidAt(wire, picture, bracket.anchor);
            };
            EXPECT_EQ(std::ranges::count_if(game.allDrawn("brackets_uppart"), isThreaded), count) << image;
        }
    }
}

TEST(Braces, ABandGoesHomeFromAnywhereButABareMolar) {
    Fitting game;
    // Where the left molar, at (290, 402), appears at zoom 1.5 about (384, 512): 384 - 94 * 1.5 =
    // 243 and 512 - 110 * 1.5 = 347.
    constexpr Vec2 zoomedLeftMolar{243, 347};
    game.carry(bands, forehead);
    EXPECT_EQ(game.zoom(), 1.5f);
    game.up();
    game.wait(1.1);
    EXPECT_THAT(game.placesOf("panel_molar"), ElementsAre(IsAt(272, 107), IsAt(361, 117)));
    EXPECT_EQ(game.zoom(), 1);
    EXPECT_EQ(var_nb_clipmoral, 0);
    EXPECT_EQ(game.timesLogged("alertcheck=%"), 1);

    // The first round fits the band from (361, 117). The second brings the other band to the same
    // molar, which is now covered, so it returns to (272, 107) with no second sound or sparkle.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.carry(bands, zoomedLeftMolar);
        game.up();
    }
    EXPECT_THAT(game.placesOf("molar_on_teeth"), ElementsAre(IsAt(290, 402)));
    EXPECT_THAT(game.placesOf("panel_molar"), ElementsAre(IsAt(272, 107)));
    EXPECT_EQ(var_nb_clipmoral, 1);
    EXPECT_EQ(game.timesPlayed("molarbands.mp3"), 1);
    EXPECT_THAT(game.particles(sparkle), SizeIs(1));
}

TEST(Braces, AWireDroppedOnTheWrongArchGoesHomeAndShrinks) {
    Fitting game(wires);
    // The piece is the upper wire, and this point is on the lower teeth.
    game.carry(wires, {390, 300});
    EXPECT_EQ(game.drawn("top_teeth").node->scale().x, 1.5f);
    game.up();
    game.wait(1.1);
    EXPECT_THAT(game.placesOf("top_teeth"), ElementsAre(IsAt(320, 146)));
    EXPECT_EQ(game.drawn("top_teeth").node->scale().x, 1);
    EXPECT_EQ(game.zoom(), 1);
    EXPECT_EQ(var_nb_clipwier, 0);
}

TEST(Braces, APieceGoesHomeWhenASecondFingerTakesTheOther) {
    Fitting game;
    game.carry(bands, forehead);
    game.down({272, 107}, 1);
    game.up(1);
    game.up();
    EXPECT_THAT(game.placesOf("panel_molar"), ElementsAre(IsAt(272, 107), IsAt(361, 117)));
}

TEST(Braces, ATouchFitsOnlyWhatItCarried) {
    struct Case {
        int step;
        const char* droppedOn;
        Vec2 offset;  ///< Of the finger, from the centre of what it is dropped on.
        bool tapsWhileHolding;
        const char* tapped;  ///< Null for the forehead.
        const char* sound;
        int timesHeard;
    };
    // From the target's centre to the finger. The tool works 8 points right of the finger and 90
    // above it, so this puts its tip on the centre.
    constexpr Vec2 belowPlacingTip{-8, -90};
    constexpr const char* lowerFrontTooth = "Thirdview_character1_orignal_teeth5.png";
    // In the first two rows the upper wire lies over a lower tooth, where it can't be fitted, and
    // a tap on the lower wire must not fit that one instead. In the last two the drop itself fits
    // one piece, and the tap on the forehead must not add a second.
    const Case cases[] = {
        {wires, lowerFrontTooth, {}, false, "bottom_teeth", "molarbands.mp3", 0},
        {wires, lowerFrontTooth, {}, true, "bottom_teeth", "molarbands.mp3", 0},
        {brackets, "indicator_round", belowPlacingTip, false, nullptr, "barackets.mp3", 1},
        {elastics, "brackets_uppart", belowPlacingTip, false, nullptr, "barackets.mp3", 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << steps[row.step].grip << (row.tapsWhileHolding ? ", held" : ""));
        Fitting game(row.step);
        const Node& target = *game.drawn(row.droppedOn).node;
        game.carry(row.step, onScreen(target) + row.offset);
        // The head has leant towards the finger.
        game.move(onScreen(target) + row.offset);
        if (!row.tapsWhileHolding) {
            game.up();
            game.wait(0.1);
        }
        const Vec2 tap = row.tapped ? game.whereDrawn(row.tapped) : forehead;
        game.down(tap, 1);
        game.up(1);
        game.liftAll();
        game.wait(2);
        EXPECT_EQ(game.timesPlayed(row.sound), row.timesHeard);
        EXPECT_EQ(*steps[row.step].flag, 0);
    }
}

TEST(Braces, AReleasedToolVanishesAndItsButtonReturns) {
    // The seconds are how long a released tool stays in sight. Checking 0.05 before and 0.05 after
    // pins the moment when the button takes its place.
    for (const auto& [step, seconds] : {std::pair{bonding, 0.4}, {brackets, 0.5}, {elastics, 0.5}}) {
        SCOPED_TRACE(steps[step].grip);
        Fitting game(step);
        game.carry(step, forehead);
        EXPECT_THAT(game.whereDrawn(steps[step].inHand), IsAt(forehead.x, forehead.y));
        EXPECT_EQ(game.zoom(), 1.5f);

        game.up();
        game.wait(seconds - 0.05);
        EXPECT_LT(game.whereDrawn(steps[step].inHand).y, 400);
        EXPECT_FALSE(game.isDrawn(steps[step].grip));
        game.wait(0.1);
        game.expectOnlyEquipmentOf(step);

        game.wait(1);
        game.expectOnlyEquipmentOf(step);
        EXPECT_THAT(game.whereDrawn(steps[step].grip), IsAt(330, 100));
        EXPECT_EQ(game.zoom(), 1);
        EXPECT_EQ(*steps[step].flag, 0);
    }
}

TEST(Braces, AButtonTappedAsItSlidesInStillEndsUpInItsPlace) {
    Fitting game;
    game.tapOn("next_button");
    game.wait(0.55);
    game.tapOn(steps[bonding].grip);
    game.wait(2);
    EXPECT_THAT(game.whereDrawn(steps[bonding].grip), IsAt(330, 100));
}

TEST(Braces, ACircleTakesFiftyOneRubsOverAnyNumberOfUses) {
    Fitting game(bonding);
    const Node& circle = *game.allDrawn("round_on_teeth").at(12).node;
    const auto rub = [&](int times) {
        game.carry(bonding, {384, 100});
        game.happened.played.clear();
        const Vec2 finger = onScreen(circle) - Vec2{15, 150};
        // Moves by one point up and down, so each is a real move that stays on the circle.
        for (int move = 0; move < times; ++move) game.move(finger + Vec2{0, move % 2 == 0 ? 1.0f : 0});
        game.up();
        game.wait(2);
    };
    // Each rub takes 5 from an opacity of 255: 50 rubs leave 5, and the next one takes it to 0.
    rub(50);
    EXPECT_EQ(circle.opacity(), 5);
    rub(10);
    EXPECT_EQ(circle.opacity(), 0);
    EXPECT_EQ(game.timesPlayed("bonding agent.wav"), 1);
    // The other 16 circles are still there, so the step isn't done.
    EXPECT_EQ(var_nb_clipbonding, 0);
}

TEST(Braces, ThirteenBracketsTakeThirteenUsesAndSparkleOnce) {
    Fitting game(brackets);
    game.child.placeBrackets();
    EXPECT_EQ(game.timesPlayed("barackets.mp3"), 13);
    EXPECT_EQ(game.timesLogged("brackets done"), 1);
    EXPECT_THAT(game.particles(sparkle), SizeIs(1));
}

TEST(Braces, PressingNextWithASecondFingerLeavesTheFollowingStepPlayable) {
    enum class Then { liftsAtOnce, staysDown, takesTheNextTool };
    // The elastics are left out because Next then leaves the screen and no step follows.
    for (const int step : {bands, bonding, brackets, wires}) {
        for (const Then then : {Then::liftsAtOnce, Then::staysDown, Then::takesTheNextTool}) {
            SCOPED_TRACE(testing::Message() << steps[step].grip << ", case " << static_cast<int>(then));
            Fitting game(step);
            const Step& following = steps[step + 1];
            game.carry(step, forehead);
            game.down(game.whereDrawn("next_button"), 1);
            if (then == Then::liftsAtOnce) game.up(1);
            game.slide({384, 800}, 1.6);
            if (then == Then::takesTheNextTool) game.down(game.whereDrawn(following.grip), 2);
            game.liftAll();
            game.wait(2);

            game.expectOnlyEquipmentOf(step + 1);
            EXPECT_EQ(game.zoom(), 1);
            (game.child.*following.play)();
            EXPECT_EQ(*following.flag, 1);
        }
    }
}

TEST(Braces, ACancelLetsGoOfTheToolWithNoTouchAfterIt) {
    for (const int step : {bands, bonding, brackets, wires, elastics}) {
        SCOPED_TRACE(steps[step].grip);
        Fitting game(step);
        game.carry(step, forehead);
        // Makes sure the tool was really taken, or the cancel would prove nothing.
        ASSERT_GT(game.zoom(), 1);
        game.cancel();
        game.wait(2);
        game.expectOnlyEquipmentOf(step);
        EXPECT_EQ(game.zoom(), 1);
        EXPECT_EQ(*steps[step].flag, 0);
        (game.child.*steps[step].play)();
        EXPECT_EQ(*steps[step].flag, 1);
    }
}

TEST(Braces, ThePatientAndTheLampAnswerTouches) {
    Fitting game;
    const Vec2 restingGaze = game.drawn("char1_eyeball_L").node->position();
    game.down({60, 500});
    game.slide({50, 500}, 0.1);
    EXPECT_LT(game.drawn("char1_eyeball_L").node->position().x, restingGaze.x - 5);
    game.up();
    game.wait(1);

    game.tap(forehead);
    game.tap(forehead);
    game.wait(0.5);
    EXPECT_EQ(game.timesLogged("double tap"), 1);

    game.tapOn("playarea_light_btn_Off");
    EXPECT_TRUE(game.isDrawn("playarea_light_btn_On"));
}
