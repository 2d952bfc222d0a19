/*
 * Shows nine coloured lights and records the one picked. init() adds the shade, the board and then
 * the lights with the close button. A pick stores its colour in Light_Color_Tag and closes the
 * panel; the close button leaves the colour as it was. Closing shrinks the pieces, and half a
 * second later HideLayer() hides the layer and reports through LightSelectionCheck.
 */
#include "Classes/frame/LightGlobalView.h"

#include <utility>

using namespace engine;

namespace {

constexpr std::array<float, 3> buttonColumns{200, 400, 600};
constexpr std::array<float, 3> buttonRows{735, 525, 325};
constexpr std::array<float, 3> glowColumns{170, 370, 570};
constexpr std::array<float, 3> glowRows{725, 475, 290};
constexpr float popSeconds = 0.2f;

}  // namespace

bool LightGlobalView::init() {
    overlayShade = addSheet({"playarea_injury_complete_bg.png", "playarea_injury_complete_bg_iphone5.png"},
                            &LightGlobalView::mainbgAction);
    overlayPanel =
        addSheet({"Light_Board.png", "board change_iphone5.png"}, &LightGlobalView::LightPlateAction);
    LightCreate();
    return true;
}

MenuItem* LightGlobalView::addSheet(const Backdrop& image, void (LightGlobalView::*selector)()) {
    MenuItem* sheet =
        addButton(*this, MenuItem::create(isTall() ? image.tall : image.usual, {this, selector}),
                  isTall() ? Vec2{386, 512} : designSize.centre());
    // Replaces the even scale that addButton() set. The tall picture is shown at its own size, the
    // usual one is stretched to the window.
    sheet->setScale(isTall() ? Vec2{1, 1} : axes());
    return sheet;
}

void LightGlobalView::LightCreate() {
    for (int index = 0; index < colourCount; ++index) {
        // The lights fill rows of three. Index 5 gives column 2 and row 1: its glow stands at
        // (570, 475), its button at (600, 525), and its colour is 6.
        const int column = index % 3;
        const int row = index / 3;

        ParticleSystem* glow =
            addAt(*this, ParticleSystem::create(glowFile), {glowColumns[column], glowRows[row]});
        glow->setScale(0.5f * S());
        glow->setTexture(glowImage(index + 1));
        colourParticles[index] = glow;

        MenuItem* button = addButton(
            *this, MenuItem::create("Light_Menu.png", [this](MenuItem& item) { LightColorAction(item); }),
            {buttonColumns[column], buttonRows[row]});
        // Tags run from 2001 to 2009, in step with the glow pictures; LightColorAction() subtracts
        // 2000 to get colours 1 to 9.
        button->setTag(nextColourTag++);
        button->setScale(0);
        button->run(scaleTo(popSeconds, axes()));
        colourButtons[index] = button;
    }

    overlayCloseButton = addButton(
        *this,
        MenuItem::create("playarea_injury_complete_close.png", {this, &LightGlobalView::LightCloseAction}),
        {690, 90});
    overlayCloseButton->run(
        sequence({delay(0.5f), rotateTo(0.2f, 10), rotateTo(0.2f, -10), rotateTo(0.2f, 0)}));
}

void LightGlobalView::LightColorAction(const MenuItem& item) {
    click();
    Light_Color_Tag = item.tag() - colourTagBase;
    LightCloseAction();
}

void LightGlobalView::LightCloseAction() {
    // A finger that was down while the panel closed can still be lifted afterwards.
    if (!isVisible()) return;
    click();
    for (int index = 0; index < colourCount; ++index) {
        for (Node* piece : std::array<Node*, 2>{colourButtons[index], colourParticles[index]}) {
            // A button may still be growing from LightCreate(), and that action would work against
            // the shrinking.
            piece->stopActions();
            piece->run(scaleTo(popSeconds, 0));
        }
    }
    overlayCloseButton->run(scaleTo(0.4f, 0));
    overlayPanel->run(scaleTo(0.4f, 0));
    log("%d", Light_Color_Tag);
    // Just longer than the slowest shrink of 0.4 seconds, so nothing vanishes at part size.
    scheduleOnce(&LightGlobalView::HideLayer, 0.5f);
}

void LightGlobalView::HideLayer() {
    // The parent owns the glows, so each pointer is cleared as its glow is removed.
    for (ParticleSystem*& glow : colourParticles) std::exchange(glow, nullptr)->removeFromParent();
    LightSelectionCheck = true;
    setVisible(false);
}

void LightGlobalView::touchesBegan(Touches touches) {
    rememberTouch(touches);
    textures().removeUnused();
}

void LightGlobalView::touchesEnded(Touches touches) {
    rememberTouch(touches);
    logLastTouch();
}
