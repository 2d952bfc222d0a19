/*
 * Shows a ZubScroll strip of menu items, plays finger paths on it and checks where the items rest,
 * which were tapped and which are locked. build() makes the items and the strip, swipe() plays a
 * path, and where() and locked() read the outcome from the items themselves. Each item's callback
 * adds its index to a shared list, which build() does not clear, so taps pile up across the strips
 * of one test unless it empties the list.
 */
#include "Classes/widgets/ZubScrollview.h"
#include "tests/support/Game.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

/// A path for a finger, and how far it leaves the first item from where it began.
struct Stroke {
    const char* what;
    std::vector<Vec2> path;
    float shift;
};

// Items of 100 x 60, 10 apart, on the line y = 200 or x = 200.
class ScrollStrip : public testing::Test {
protected:
    void build(int count = 20, SlideDirection direction = SlideDirection::slideHorizontal) {
        items.clear();
        for (int index = 0; index < count; ++index) {
            items.push_back(
                MenuItem::create("eraser.png", [this, index](MenuItem&) { tapped.push_back(index); }));
            items.back()->setSize({100, 60});
        }
        strip = &game.show(ZubScroll::create(items, 10, {200, 200}, direction));
    }

    Vec2 where(int index) const { return onScreen(*items.at(index)); }

    // One move for each point after the first, then time to come to rest.
    void swipe(const std::vector<Vec2>& path) {
        game.down(path.front());
        // A path of one point has no moves and so is a plain tap. An empty path is not allowed,
        // because front() needs a point.
        for (const Vec2 point : std::span(path).subspan(1)) game.move(point);
        game.up();
        game.wait(0.3);
    }

    std::vector<int> locked() const {
        std::vector<int> indices;
        for (int index = 0; index < std::ssize(items); ++index) {
            // The first child's visibility stands for the lock, so every item must have at least
            // one child.
            if (items[index]->children().front()->isVisible()) indices.push_back(index);
        }
        return indices;
    }

    // Declared first and therefore destroyed last, after the items have been let go.
    Game game;
    MenuItems items;
    // Not owned here; each build() points it at the new strip.
    ZubScroll* strip = nullptr;
    std::vector<int> tapped;
};

TEST_F(ScrollStrip, OnlyATapActivatesAndLeavesItsPoint) {
    // Sideways travel of 14 still counts as a tap and 15 does not. Travel across the strip does
    // not count: 25 up is still within the item, which reaches 30 from its centre.
    const struct {
        Vec2 travel;
        bool activates;
    } cases[] = {{{0, 0}, true},   {{14, 0}, true},   {{15, 0}, false},
                 {{-14, 0}, true}, {{-15, 0}, false}, {{0, 25}, true}};
    for (const auto& [travel, activates] : cases) {
        SCOPED_TRACE(travel);
        build();
        tapped.clear();
        const Vec2 end = where(2) + travel;
        swipe({where(2), end});
        EXPECT_EQ(tapped, activates ? std::vector{2} : std::vector<int>{});
        // When nothing is activated, the stored point must not become the point of this lift.
        EXPECT_EQ((Vec2{getposX, getposY} == end), activates);
    }
}

TEST_F(ScrollStrip, ACancelledTouchActivatesNothingAndFreesTheMenu) {
    build();
    game.down(where(1));
    game.cancel();
    game.tap(where(3));
    EXPECT_THAT(tapped, ElementsAre(3));
}

TEST_F(ScrollStrip, ACancelledDragFlingsNothingSpringsBackAndLeavesNothingArmed) {
    const Stroke cases[] = {
        {"a quick last step", {{500, 200}, {412, 200}, {400, 200}}, -100},
        {"past the start", {{100, 200}, {400, 200}}, 0},
    };
    for (const auto& [what, path, shift] : cases) {
        build();
        game.down(path.front());
        for (const Vec2 point : std::span(path).subspan(1)) game.move(point);
        game.cancel();
        game.wait(0.3);
        EXPECT_THAT(where(0), IsAt(55 + shift, 200)) << what;
        // This path starts 40 from the line, outside the items' half height of 30, so it could
        // move the strip only if the cancelled drag were still in force.
        swipe({{500, 240}, {410, 200}, {400, 200}});
        EXPECT_THAT(where(0), IsAt(55 + shift, 200)) << what << ", then a drag begun outside the band";
    }
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(ScrollStrip, ARowDragsFlingsAndSpringsBack) {
    // A last step of 12 flings the strip three times as far again, -100 - 3 * 12 = -136, while one
    // of 10 adds nothing. Each item takes 110 with its gap, so 20 make 2200, and the far end rests
    // at 768 - 2200.
    const Stroke cases[] = {
        {"inside the band", {{500, 220}, {410, 220}, {400, 220}}, -100},
        {"begun outside the band", {{500, 240}, {410, 200}, {400, 200}}, 0},
        {"leaving the band", {{500, 200}, {400, 200}, {300, 400}}, -100},
        {"a quick last step", {{500, 200}, {412, 200}, {400, 200}}, -136},
        {"a quick step lifted low", {{500, 180}, {412, 180}, {400, 180}}, -100},
        {"past the start", {{100, 200}, {400, 200}}, 0},
        {"past the end", {{700, 200}, {-2000, 200}}, 768 - 2200},
    };
    for (const auto& [what, path, shift] : cases) {
        build();
        swipe(path);
        EXPECT_THAT(where(0), IsAt(55 + shift, 200)) << what;
    }
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(ScrollStrip, AColumnDragsFlingsAndSpringsBack) {
    build(20, SlideDirection::slideVertical);
    // An item takes 70 with its gap, so the first centre lies 35 below the top, 1024 - 35 = 989,
    // and the last one comes to rest at 35.
    EXPECT_THAT(where(0), IsAt(200, 989));
    swipe({{200, 500}, {200, 588}, {200, 600}});
    EXPECT_THAT(where(0), IsAt(200, 989 + 136));
    swipe({{200, 100}, {200, 1000}});
    EXPECT_THAT(where(19), IsAt(200, 35));
    swipe({{200, 1000}, {200, 100}});
    EXPECT_THAT(where(0), IsAt(200, 989));
}

TEST_F(ScrollStrip, AnyTouchBringsBackAStripFlungTooFar) {
    build();
    // At the lift the strip stands at -10, which is in range, so it does not spring back. The last
    // step of 90 then flings it 270 further, past its start, where it stays until the next touch.
    swipe({{500, 200}, {400, 200}, {490, 200}});
    ASSERT_THAT(where(0), IsAt(55 - 10 + 270, 200));
    swipe({{100, 900}});
    EXPECT_THAT(where(0), IsAt(55, 200));
}

TEST_F(ScrollStrip, TouchOffStopsTapsAndDragsButOffScrollingOnlyDrags) {
    build();
    strip->touchOff(true);
    swipe({where(1)});
    swipe({{500, 200}, {300, 200}});
    strip->touchOff(false);
    strip->offScrolling(true);
    swipe({where(2)});
    swipe({{500, 200}, {300, 200}});
    EXPECT_THAT(tapped, ElementsAre(2));
    EXPECT_THAT(where(0), IsAt(55, 200));
}

TEST_F(ScrollStrip, LocksKeepToTheItemsThatExist) {
    build(250);
    // addLock() counts from 1 and includes both ends, so this locks indices 247 to 249.
    // removeLock() counts from 0 and takes 248 out again.
    strip->addLock(248, 250);
    strip->removeLock(248);
    // Indices outside the strip are passed over without a message: the errors checked below come
    // from addLock(-3, 2) alone.
    for (const int index : {-1, 250}) strip->removeLock(index);
    EXPECT_THAT(locked(), ElementsAre(247, 249));

    strip->removeLocks();
    // The range is reported as invalid, yet the part of it that exists, items 1 and 2, is still
    // locked.
    strip->addLock(-3, 2);
    EXPECT_THAT(locked(), ElementsAre(0, 1));
    EXPECT_THAT(std::exchange(game.happened.errors, {}),
                ElementsAre("Invalid Number - Please enter valid range",
                            StartsWith("Classes/ZubScrollview function:addLock line:")));
}

TEST_F(ScrollStrip, AnEmptyStripIsHarmless) {
    build(0);
    swipe({{500, 200}, {300, 200}});
    strip->removeLock(0);
    strip->removeLocks();
    strip->addLock(1, 1);
    EXPECT_EQ(strip->fetchCount(), 0);
    // Both messages come from addLock(); the calls that remove locks stay silent on an empty
    // strip.
    EXPECT_THAT(std::exchange(game.happened.errors, {}),
                ElementsAre(StartsWith("Invalid Number"), testing::_));
}

TEST_F(ScrollStrip, AMenusItemListEndsAtTheFirstNull) {
    const auto item = [] { return MenuItem::create("eraser.png"); };
    // The item after the null is dropped, which leaves two children.
    EXPECT_EQ(ZubScrollingMenu::create(item(), item(), nullptr, item())->children().size(), 2U);
    EXPECT_THAT(ZubScrollingMenu::create()->children(), IsEmpty());
}

}  // namespace
