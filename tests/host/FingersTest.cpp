/*
 * Tests how raw finger events become the sets of touches passed to the game, each recorded as text
 * with its phase, touch numbers and x.
 */
#include "host/Fingers.h"

#include <gmock/gmock.h>

#include "engine/core/Log.h"

using testing::ElementsAre;

namespace {

struct FingerSets : testing::Test {
    std::vector<std::string> sets;
    Fingers fingers{[this](DentistTouchPhase phase, std::span<const DentistTouch> touches) {
        std::string set = std::array{"down", "move", "up", "cancel"}.at(phase);
        for (const DentistTouch& touch : touches) set += engine::formatted(" %d@%g", touch.id, touch.x);
        sets.push_back(set);
    }};
};

}  // namespace

TEST_F(FingerSets, AFrameHasOneSetOfMovesWithEveryFingerOldestFirst) {
    fingers.press({{90, 1, 0}});
    // Finger 90 is already down, so its new place 9 is ignored; fingers 90 and 20 are numbered 0
    // and 1.
    fingers.press({{20, 2, 0}, {90, 9, 0}});
    fingers.move({20, 3, 0});
    fingers.move({20, 4, 0});
    fingers.endFrame();
    fingers.move({20, 4, 0});
    // Adds no set, as 55 never went down, and 20 has not left its place either.
    fingers.move({55, 5, 0});
    fingers.endFrame();
    fingers.cancel();
    fingers.lift({90});
    EXPECT_THAT(sets, ElementsAre("down 0@1", "down 1@2", "move 0@1 1@4", "cancel 0@1 1@4"));
}

TEST_F(FingerSets, AFlickWithinOneFrameKeepsItsMove) {
    fingers.press({{1, 10, 0}});
    fingers.move({1, 50, 0});
    // Lifting first sends the waiting move, and the unknown finger 2 is passed over.
    fingers.lift({1, 2});
    fingers.endFrame();
    EXPECT_THAT(sets, ElementsAre("down 0@10", "move 0@50", "up 0@50"));
}
