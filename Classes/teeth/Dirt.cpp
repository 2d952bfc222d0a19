/*
 * Covers teeth with plaque or stains, which are rubbed off little by little. Both kinds share this
 * code and differ in their Kind: pictures, teeth and patterns. create lays an overlay on each
 * listed tooth and shows those of one random pattern. An overlay's tag is its tooth number, by
 * which rub finds the flake's starting point and removeFrom the overlay.
 */
#include "Classes/teeth/Dirt.h"

#include <algorithm>
#include <iterator>

#include "Classes/patient/ToothPositions.h"

using namespace engine;

namespace teeth {

const Dirt::Kind Dirt::plaque{
    .image = [](int tooth) { return formatted("green_teeth%d.png", tooth); },
    .flakeImage = "greenparticalTexture.png",
    .overlaidTeeth = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
    .patterns = {{
        {3, 5, 11, 12},
        {2, 6, 7, 15},
        {1, 3, 7, 8, 10, 16},
        {4, 9, 11, 12, 14, 19},
        {1, 4, 14, 18},
    }},
};

// Patterns may name just the teeth listed in overlaidTeeth; another number would have no overlay
// to show. Numbers are padded here, so tooth 5 uses black_teeth05.png.
const Dirt::Kind Dirt::stains{
    .image = [](int tooth) { return formatted("black_teeth%02d.png", tooth); },
    .flakeImage = "black_partical.png",
    .overlaidTeeth = {1, 2, 3, 5, 7, 8, 11, 12, 14, 15, 17, 18},
    .patterns = {{
        {1, 8, 15},
        {1, 5, 11, 14, 17},
        {2, 8, 12, 14, 15, 18},
        {1, 7, 8, 15, 17},
        {1, 5},
    }},
};

int Dirt::create(Node& patientLayer) {
    // Patterns are numbered from 1, so five of them give 1 to 5.
    const int pattern = static_cast<int>(chance().arc4random() % kind.patterns.size()) + 1;
    const ToothNumbers& dirtyTeeth = kind.patterns.at(pattern - 1);
    for (const int tooth : kind.overlaidTeeth) {
        Sprite* overlay =
            addSprite(patientLayer, kind.image(tooth), toothPositions.at(tooth - 1), toothDepth);
        overlay->setTag(tooth);
        overlay->setVisible(std::ranges::count(dirtyTeeth, tooth) > 0);
        overlays.push_back(overlay);
    }
    return pattern;
}

// An overlay counts as clean when hidden or rubbed down to opacity 0. With no overlays the answer
// is true.
bool Dirt::isClean() const {
    return std::ranges::none_of(
        overlays, [](const Sprite* overlay) { return overlay->isVisible() && overlay->opacity() > 0; });
}

std::vector<Sprite*> Dirt::under(const Box& tip) const {
    std::vector<Sprite*> touched;
    std::ranges::copy_if(overlays, std::back_inserter(touched), [&tip](const Sprite* overlay) {
        return overlay->isVisible() && overlay->box().intersects(tip);
    });
    return touched;
}

void Dirt::rub(Sprite& overlay) const {
    // From a full opacity of 255, it takes 51 rubs to reach 0.
    overlay.setOpacity(overlay.opacity() - 5);

    Sprite* flake =
        addSprite(*overlay.parent(), kind.flakeImage, toothPositions.at(overlay.tag() - 1), toothDepth);
    const Vec2 landing{static_cast<float>(chance().arc4random() % 768), -200};
    const Hops arc{.height = static_cast<float>(chance().arc4random() % 300)};
    flake->setOpacity(0);
    flake->run(fadeIn(0.2f));
    // A mouthful sheds hundreds, so each goes once it has fallen off the screen.
    flake->run(sequence({jumpTo(1.5f, at(landing), arc), call([flake] { flake->removeFromParent(); })}));
}

// Returns true just when this removal took away the last dirt, and false if all was clean already,
// so a finished step isn't completed again. The tooth must have an overlay, since the search
// result is used unchecked; tooth 1 has one in both kinds.
bool Dirt::removeFrom(int tooth) {
    const bool wasClean = isClean();
    Sprite& overlay = **std::ranges::find(overlays, tooth, &Node::tag);
    overlay.setOpacity(0);
    overlay.setVisible(false);
    park(overlay);
    return !wasClean && isClean();
}

}  // namespace teeth
