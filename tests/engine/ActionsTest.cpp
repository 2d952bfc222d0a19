/*
 * Runs actions on nodes of a stage, moves the game's clock on with game.wait and checks where each
 * node has got to. The cases set actions against each other on one node, let them overlap, ease
 * them or give them no length at all. The last one also covers when actions start to run and what
 * becomes of them when a callback removes their node.
 */
#include "tests/engine/Stage.h"

using namespace engine;
using Actions = Stage;

TEST_F(Actions, TheLaterMoveDecidesAndTheLongerOneHasTheLastWord) {
    Node* node = add();
    node->run(moveTo(1, {100, 0}));
    node->run(moveTo(0.5f, {0, 100}));
    game.wait(0.25);
    // The first move alone would be at (25, 0) by now, but the later one is half done and sets
    // both coordinates. It ends at 0.5 s, which leaves the node to the first move until 1 s.
    EXPECT_THAT(node->position(), IsAt(0, 50));
    game.wait(0.75);
    EXPECT_EQ(node->position(), (Vec2{100, 0}));

    node->run(moveTo(0.5f, {7, 7}));
    game.wait(0.2);
    node->run(jumpTo(0.5f, {7, 7}, {.height = 10, .count = 2}));
    game.wait(0.5);
    EXPECT_EQ(node->position(), (Vec2{7, 7}));
}

TEST_F(Actions, APlacementShiftsTheRestOfAMove) {
    Node* node = add();
    node->run(moveTo(1, {100, 0}));
    game.wait(0.5);
    node->setPosition({6e9f, 6e9f});
    game.wait(0.1);
    EXPECT_GT(node->position().y, 5e9f);
    // Floats near 6e9 lie 512 apart, so the far placement must leave no rounding error behind once
    // the node is back at 500.
    node->setPosition({60, 500});
    game.wait(0.4);
    EXPECT_NEAR(node->position().y, 500, 0.01);
}

TEST_F(Actions, ByActionsAddUpAndRotationGoesClockwiseToItsNumber) {
    Node* node = add();
    const Action hop = sequence({jumpBy(0.15f, {0, 25}, {.height = 15}), jumpBy(0, {0, -25}, {})});
    node->run(hop);
    game.wait(0.1);
    // The second hop starts while the first is in the air. Each one adds 25 and takes 25 away
    // again, so together they must come to nothing.
    node->run(hop);
    node->run(rotateBy(1, 60));
    node->run(rotateBy(1, 30));
    game.wait(1);
    EXPECT_THAT(node->position(), IsAt(0, 0));
    EXPECT_THAT(node->toParent()(Vec2{0, 10}), IsAt(10, 0));

    node->setRotation(0);
    node->run(rotateTo(1, 360));
    game.wait(0.5);
    // Halfway to 360 is 180; a turn that took the shortest way would stay at 0.
    EXPECT_NEAR(node->rotation(), 180, 0.01);
}

TEST_F(Actions, AnEasedSequenceOvershootsAtItsEndsAndFiresInstantsOnce) {
    const struct {
        Action (*ease)(Action);
        bool undershoots;
        bool overshoots;
    } cases[] = {{easeBackIn, true, false}, {easeBackOut, false, true}, {easeBackInOut, true, true}};
    for (const auto& [ease, undershoots, overshoots] : cases) {
        Node* node = add();
        int calls = 0;
        const Action count = call([&calls] { ++calls; });
        node->run(ease(sequence({count, moveTo(0.5f, {50, 0}), count, moveTo(0.5f, {100, 0}), count})));
        float lowest = 0;
        float highest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            game.wait(Game::frameSeconds);
            lowest = std::min(lowest, node->position().x);
            highest = std::max(highest, node->position().x);
        }
        EXPECT_EQ(lowest < -5, undershoots);
        EXPECT_EQ(highest > 105, overshoots);
        EXPECT_EQ(node->position().x, 100);
        // Progress that swings back past a step's start or end must not fire its instant again.
        EXPECT_EQ(calls, 3);
    }
}

TEST_F(Actions, AnEaseAlsoHurriesTheWaitInsideIt) {
    Node* node = add();
    node->run(easeBackOut(sequence({delay(0.5f), moveTo(0.5f, {100, 0})})));
    game.wait(0.25);
    // Without the ease, 0.25 s would still be inside the delay and x would be 0.
    EXPECT_GT(node->position().x, 0);
}

TEST_F(Actions, StepsShorterThanAFrameAllLand) {
    auto* sprite = add<Sprite>("play.png");
    sprite->run(sequence(
        {scaleTo(0, 3), fadeTo(0.001f, 40), moveTo(0, {5, 5}), animate({"more.png", "home.png"}, 0.001f)}));
    // A loop of no length must not keep the frame from ending.
    sprite->run(forever(rotateTo(0, 9)));
    game.wait(Game::frameSeconds);
    EXPECT_EQ(sprite->scale().x, 3);
    EXPECT_EQ(sprite->opacity(), 40);
    EXPECT_EQ(sprite->position(), (Vec2{5, 5}));
    EXPECT_EQ(sprite->rotation(), 9);

    // A frame brings its size along, and a plain change of texture doesn't.
    const Size frameSize = textures().get("home.png")->size();
    EXPECT_EQ(sprite->size(), frameSize);
    sprite->setTexture("mainbg.png");
    EXPECT_EQ(sprite->size(), frameSize);
}

TEST_F(Actions, TheyWaitForTheSceneAndACallbackMayRemoveItsOwnNode) {
    Ref<Node> node = make<Node>();
    const std::weak_ptr<Node> watch = node;
    int laterCalls = 0;
    // A raw pointer, because an owning one would have the node kept alive by its own action.
    node->run(sequence({delay(0.5f), call([self = node.get()] { self->removeFromParent(); })}));
    node->run(sequence({delay(0.5f), call([&laterCalls] { ++laterCalls; })}));
    game.wait(1);
    stage.addChild(std::move(node));
    game.wait(0.45);
    EXPECT_FALSE(watch.expired());
    game.wait(0.05);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(laterCalls, 0);
}
