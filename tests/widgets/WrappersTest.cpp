/*
 * Checks the Zub wrappers around sprites and menus against what the game really draws. Images are
 * placed, scaled and looked up by frame name, and a button is taken through its normal, pressed
 * and disabled pictures with its callback counted.
 */
#include "Classes/widgets/ZubButton.h"
#include "Classes/widgets/ZubButtonImage.h"
#include "Classes/widgets/ZubImage.h"
#include "tests/support/Game.h"

using namespace engine;
using testing::ElementsAre;
using testing::StartsWith;

// Has the compiler check every operation, also those that nothing calls.
template class ZubNode<Sprite>;
template class ZubNode<Menu>;
template class ZubNode<MenuItem>;

namespace {

TEST(Wrappers, AnImageChangesOnlyWhatItIsAskedTo) {
    Game game;
    ZubImage* image = ZubImage::imageAdd(game.show(Layer::create()), "eraser.png", 700, 850);
    // Setting one coordinate must leave the other alone: y is still 850 below.
    image->applyPositionX(300);
    image->applyScaleX(2);
    image->applyScaleY(3);
    EXPECT_THAT(game.whereDrawn("eraser.png"), IsAt(300, 850));
    EXPECT_THAT(image->scale(), IsAt(2, 3));

    // The two that mean the opposite of their names.
    image->applyHidden(true);
    EXPECT_FALSE(image->fetchHidden());
    image->applyIgnoreAnchorePoint(false);
    EXPECT_TRUE(image->fetchIgnoreAnchorePoint());
}

TEST(Wrappers, AFrameIsFoundByNameOrReported) {
    Game game;
    const Ref<Texture> frame = textures().get("eraser.png");
    // Comparing with the cached texture shows that the lookup by name shares it.
    EXPECT_EQ(ZubImage::imageAddWithSpriteFrameName("eraser.png")->texture(), frame);
    // An unknown name gives null and two messages, one with the name and one with the place.
    EXPECT_EQ(ZubImage::imageAddWithSpriteFrameName("nothing"), nullptr);
    EXPECT_THAT(std::exchange(game.happened.errors, {}),
                ElementsAre("Invalid spriteFrameName: nothing", StartsWith("Classes/ZubImage function:")));
}

TEST(Wrappers, AButtonHoldsItsFirstItemOnlyAndShowsItsThreeStates) {
    Game game;
    int presses = 0;
    const auto item = ZubButtonImage::imageAdd("eraser.png", "multicolor.png", "pencil-icon01.png",
                                               [&](MenuItem&) { ++presses; });
    const auto ignored = ZubButtonImage::imageAdd("Icon-Small.png", "Icon-Small.png");
    // The null ends the list of items. The second item is accepted as an argument but never shown.
    ZubButton::btnAdd(item, game.show(Layer::create()), 110, 220, ignored, nullptr);
    EXPECT_FALSE(game.isDrawn("Icon-Small.png"));

    EXPECT_THAT(game.whereDrawn("eraser.png"), IsAt(110, 220));
    game.down({110, 220});
    EXPECT_TRUE(game.isDrawn("multicolor.png"));
    game.up();
    item->applyEnabled(false);
    // The third picture appears once the item is disabled, and tapping it must not add to the one
    // press made above.
    game.tapOn("pencil-icon01.png");
    EXPECT_EQ(presses, 1);
}

}  // namespace
