/*
 * Drops chosen stickers onto the painting and lets fingers drag, flip and pinch them. A sticker's
 * tag is its index in stickers plus a base, so the vector must not be reordered or shortened;
 * clearing moves stickers far away instead. pickSticker stores the tag under lastTouch, and
 * handleSticker turns it back into an index, so it needs a selected sticker.
 */
#include <algorithm>

#include "Classes/reward/Design.h"

using namespace engine;

namespace {

constexpr int stickerTagBase = 999999;
constexpr Vec2 landingPoint{370, 450};
constexpr Vec2 clearedSpot{54665464.0f, 6465465856.0f};
// Keeps a dragged sticker off the strips.
constexpr float lowestDragY = 300;
constexpr float largestScale = 3;

}  // namespace

void Design::addSticker(const Series& series, const MenuItem& item) {
    click();
    Sprite* sticker = addChild(Sprite::create(series.image(series.numberOf(item))));
    sticker->setPosition({getposX, getposY});
    sticker->setScale(axes());
    // Tag before push_back, while the count still equals the new index: the third sticker gets
    // 1000001, which handleSticker turns back into 2.
    sticker->setTag(stickerTagBase + stickerCount());
    sticker->run(moveTo(0.5f, at(landingPoint)));
    stickers.push_back(sticker);
}

// The last match is the newest, which is drawn on top.
void Design::pickSticker() {
    for (const Sprite* sticker : stickers) {
        if (sticker->box().contains(lastTouch)) selectedStickerTag = sticker->tag();
    }
}

void Design::handleSticker(Touches touches) {
    Sprite& sticker = *stickers[selectedStickerTag - stickerTagBase];
    if (touches.size() == 2 && sticker.box().contains(lastTouch)) {
        // The grip stays on two fingers for the later moves, so a finger left behind after a pinch
        // doesn't drag the sticker.
        touchMode = Grip::twoFingers;
        pinch(sticker, touches[0], touches[1]);
    }
    if (touchMode == Grip::oneFinger && lastTouch.y >= lowestDragY * sy) {
        sticker.setPosition(lastTouch);
        sticker.setFlipX(touches.front().location.x > touches.front().previous.x);
    }
}

void Design::pinch(Sprite& sticker, const Touch& first, const Touch& second) const {
    const float spread = distance(first.location, second.location);
    const float oldSpread = distance(first.previous, second.previous);
    const float oldScale = sticker.scale().x;
    const float factor = spread > 0 && oldSpread > 0 ? spread / oldSpread : 1;
    // With S() at 1, a scale of 2 and fingers spreading from 100 to 200, 4 is cut to 3. carriedBy
    // uses the clamped ratio of 1.5, so the sticker doesn't drift at the limit.
    const float scale = std::clamp(oldScale * factor, S(), largestScale * S());

    // Each finger would keep its spot of the sticker under it; the sticker goes halfway between the two.
    const auto carriedBy = [&](const Touch& finger) {
        return finger.location + (sticker.position() - finger.previous) * (scale / oldScale);
    };
    sticker.setPosition(lerp(carriedBy(first), carriedBy(second), 0.5f));
    sticker.setScale(scale);
}

void Design::clearStickers() {
    for (Sprite* sticker : stickers) sticker->setPosition(clearedSpot);
}
