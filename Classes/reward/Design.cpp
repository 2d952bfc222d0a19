/*
 * Lets the player decorate the patient by painting on a canvas and placing stickers. The screen is
 * built once in init; after that the category bar chooses what shows, by hiding all the strips and
 * revealing one, or two for the palette. A touch first looks for a sticker: while
 * selectedStickerTag is 0 the finger paints, otherwise its moves go to the sticker until the touch
 * ends.
 */
#include "Classes/reward/Design.h"

using namespace engine;

namespace {

// The values follow the places of the items in the category bar, counted from 1, because a tapped
// item's number is cast straight to this type.
enum class Category { palette = 1, brushes, clipArt1, clipArt2, clear };

void reveal(ZubScroll* strip) {
    strip->applyHidden(false);
    strip->touchOff(false);
}

void revealPalette() {
    reveal(Paint1_Button_Panel_Menu);
    reveal(Paint2_Button_Panel_Menu);
}

}  // namespace

bool Design::init() {
    if (!Screen::init()) return false;
    addSprite(*this, surgery.usual, designSize.centre());
    rig.Character_Set();
    addCanvas();
    addPanels();
    addPalette();
    addCategoryBar();
    Brush_Button_Panel_Menu = addStrip(makeItems(brushes, &Design::Brush_Menu_Touch));
    Buttons_Button_Panel_Menu = addStrip(makeItems(clipArt1, &Design::Buttons_Menu_Touch));
    Stickers_Button_Panel_Menu = addStrip(makeItems(clipArt2, &Design::Stickers_Menu_Touch));
    // Hiding goes through all five strips, so they must all exist by now.
    Hide_All_Panel();
    revealPalette();
    return true;
}

void Design::addCanvas() {
    canvas =
        addChild(RenderTexture::create(static_cast<int>(winSize.width), static_cast<int>(winSize.height)));
    canvas->setPosition(winSize.centre());
    // Behind the background, the brush shows only through its stamps.
    brush = addSprite(*this, brushes.image(1), {}, -1);
    brush->setColour({255, 0, 0});
}

void Design::addPanels() {
    const Vec2 panelScale = axes() * Vec2{1.2f, 1.15f};
    addSprite(*this, "Mainpanel.png", {384, 64})->setScale(panelScale);
    addSprite(*this, "panel_down.png", {384, 189})->setScale(panelScale);

    homeImage = ZubImage::imageAdd(*this, "home.png", 700 * sx, 850 * sy);
    homeImage->applyScaleX(sx);
    homeImage->applyScaleY(sy);
    homeImage->setZOrder(100);
}

void Design::addCategoryBar() {
    Menu* categoryBar =
        addChild(ZubScrollingMenu::createWithArray(makeItems(categories, &Design::Scrolling_Menu_Touch)));
    categoryBar->alignInRow(35);
    categoryBar->setPosition(at({384, 65}));
}

// Each strip made here lands on the same spot, so one has to be hidden before another is shown.
ZubScroll* Design::addStrip(const MenuItems& items) {
    return addChild(
        ZubScroll::create(items, static_cast<int>(10 * sx), at({100, 190}), SlideDirection::slideHorizontal));
}

Ref<MenuItem> Design::makeItem(const std::string& image, int tag, Selector selector) {
    // The callback holds a bare pointer to this screen, so the item must not be tapped after the
    // screen is gone.
    Ref<MenuItem> item =
        MenuItem::create(image, [this, selector](MenuItem& sender) { (this->*selector)(sender); });
    item->setTag(tag);
    item->setScale(axes());
    return item;
}

// With a tagBase of 100, the third item gets image 3 and tag 103.
MenuItems Design::makeItems(const Series& series, Selector selector) {
    MenuItems items;
    for (int number = 1; number <= series.count; ++number) {
        items.push_back(makeItem(series.image(number), series.tagBase + number, selector));
    }
    return items;
}

void Design::Scrolling_Menu_Touch(MenuItem& item) {
    click();
    const auto category = static_cast<Category>(categories.numberOf(item));
    // Clearing leaves the open strip as it is.
    if (category != Category::clear) Hide_All_Panel();
    switch (category) {
    case Category::palette:
        revealPalette();
        break;
    case Category::brushes:
        reveal(Brush_Button_Panel_Menu);
        break;
    case Category::clipArt1:
        reveal(Buttons_Button_Panel_Menu);
        break;
    case Category::clipArt2:
        reveal(Stickers_Button_Panel_Menu);
        break;
    case Category::clear:
        canvas->clear();
        clearStickers();
        break;
    }
}

void Design::Hide_All_Panel() {
    for (ZubScroll* strip : {Brush_Button_Panel_Menu, Paint1_Button_Panel_Menu, Paint2_Button_Panel_Menu,
                             Buttons_Button_Panel_Menu, Stickers_Button_Panel_Menu}) {
        strip->applyHidden(true);
        strip->touchOff(true);
        strip->resetPosition();
    }
}

void Design::touchesBegan(Touches touches) {
    rememberTouch(touches);
    if (homeImage->box().contains(lastTouch)) {
        click();
        goToMainMenu();
    }
    // This has to come before the test of selectedStickerTag below, which decides between sticker
    // and paint.
    pickSticker();
    if (touches.size() == 2) {
        touchMode = Grip::twoFingers;
    } else if (selectedStickerTag == 0) {
        paintDab(lastTouch);
    }
}

void Design::touchesMoved(Touches touches) {
    rememberTouch(touches);
    // Only the first finger paints, but a sticker is given all of them.
    selectedStickerTag == 0 ? paintStroke(touches.front()) : handleSticker(touches);
}

void Design::touchesEnded(Touches touches) {
    rememberTouch(touches);
    log("X==%f ,%f", lastTouch.x, lastTouch.y);
    // Whichever finger was lifted, the sticker is let go and the grip starts afresh.
    selectedStickerTag = 0;
    touchMode = Grip::oneFinger;
}
