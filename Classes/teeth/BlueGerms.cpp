/*
 * Hangs two germs from the gum and runs them through resting, held, plucked and gone. grab fixes
 * heldGermIndex, which drag and release then rely on, so each gesture must start with it. drag
 * stretches the germ until it breaks loose and then carries it; release either springs it back or
 * sends it flying. The treatment counts as done once both hung germs have been plucked and let go.
 */
#include "Classes/teeth/BlueGerms.h"

#include <algorithm>

using namespace engine;

namespace teeth {
namespace {

constexpr const char* blinkingImage = "new_blue_germ_1.png";
constexpr const char* staringImage = "new_blue_germ_2.png";

/// A germ blinks for one frame, and then stares for several.
struct Idle {
    float secondsPerFrame;
    int stares;
};
// One entry for each germ. The first shows one blink and five stares at 0.3 seconds each, a loop
// of 1.8 seconds.
constexpr std::array<Idle, BlueGerms::count> idles{
    {{0.3f, 5}, {0.3f, 6}, {0.2f, 4}, {0.5f, 6}, {0.3f, 3}, {0.6f, 5}}};

// Only the last two germs are ever hung up.
constexpr int hungCount = 2;
constexpr std::array<float, hungCount> hungDegrees{180, -180};
constexpr std::array<std::array<Vec2, hungCount>, 4> layouts{{
    {{{281, 519}, {470, 522}}},
    {{{281, 519}, {400, 522}}},
    {{{450, 519}, {280, 522}}},
    {{{350, 519}, {400, 522}}},
}};

struct Band {
    float below;
    float scale;
};
/// How big a germ gets, by how far the finger has come since it grabbed it.
constexpr std::array<Band, 19> stretchBands{{
    {30, 0.425f}, {45, 0.45f},   {60, 0.475f}, {75, 0.5f},    {90, 0.525f}, {105, 0.55f},  {120, 0.575f},
    {135, 0.6f},  {150, 0.625f}, {165, 0.65f}, {180, 0.675f}, {195, 0.7f},  {210, 0.725f}, {225, 0.75f},
    {240, 0.8f},  {255, 0.825f}, {270, 0.85f}, {285, 0.875f}, {300, 0.9f},
}};

constexpr float restScale = 0.3f;
// Passed when the pull reaches 195 design units: at 194 the band gives exactly 0.7 and the germ
// holds, at 195 it gives 0.725 and pluck runs.
constexpr float breakingScale = 0.7f;
/// In degrees from straight down. Any further, and the germ is hidden by the teeth or the cheek.
constexpr float widestLean = 30;
constexpr float degreesPerRadian = 57.29578f;

}  // namespace

void BlueGerms::BlueGemsCreate() {
    for (Sprite*& germ : blueGerms) {
        germ = addUnstretched(*bench.rig.patientLayer, blinkingImage, parkingSpot);
        // The anchor lies at the germ's root, so scaling and turning leave that end fixed to the
        // gum.
        germ->setAnchor({0.55f, 0});
    }
    const int layout = static_cast<int>(chance().arc4random() % layouts.size()) + 1;
    log("%d", layout);
    for (int hung = 0; hung < hungCount; ++hung) {
        // With six germs and two hung, this picks indexes 4 and 5; the others stay parked.
        Sprite& germ = *blueGerms.at(count - hungCount + hung);
        germ.setRotation(hungDegrees.at(hung));
        germ.setScale(restScale * S());
        germ.setPosition(at(layouts.at(layout - 1).at(hung)));
    }
}

void BlueGerms::BlueGemsAnimation() {
    for (int index = 0; index < count; ++index) {
        const bool selected = germAnimationSelector == index || germAnimationSelector == everyGerm;
        // A germ that hasn't been created yet is passed over.
        if (!selected || !blueGerms.at(index)) continue;
        std::vector<std::string> frames{blinkingImage};
        frames.insert(frames.end(), idles.at(index).stares, staringImage);
        blueGerms.at(index)->run(forever(animate(frames, idles.at(index).secondsPerFrame)));
    }
}

std::optional<int> BlueGerms::germAt(Vec2 point) const {
    if (blueGermHeld) return std::nullopt;
    for (int index = 0; index < count; ++index) {
        const Sprite* germ = blueGerms.at(index);
        if (germ && blueGermStates.at(index) == State::resting && germ->box().contains(point)) return index;
    }
    return std::nullopt;
}

void BlueGerms::grab(int index, Vec2 point) {
    blueGermHeld = true;
    heldGermIndex = index;
    // heldState looks the germ up through heldGermIndex, so the index must be set before this.
    heldState() = State::held;
    grabPoints.at(index) = point;

    Sprite& germ = heldGerm();
    // The idle loop would otherwise go on swapping the picture and bring the blink back.
    germ.stopActions();
    germ.setTexture(staringImage);
    germ.run(scaleTo(0.3f, germ.scale().x + 0.1f * S()));
    audio().stopAllEffects();
    audio().playEffect("germ.mp3");
}

void BlueGerms::drag(Vec2 point) {
    if (heldState() == State::held) stretch(point);
    // Checked after stretch, not as an else, because stretch may have just plucked the germ; it
    // then jumps to the finger in the same move.
    if (heldState() == State::plucked) heldGerm().setPosition(point);
}

float BlueGerms::changingAngleAccordingToCoordinateSystem1(Vec2, Vec2, float angle) {
    return angle >= -180 && angle < 0 ? angle + 360 : angle;
}

void BlueGerms::stretch(Vec2 point) {
    Sprite& germ = heldGerm();
    const Vec2 pull = point - germ.position();
    const float heading = std::atan2(pull.y, pull.x) * degreesPerRadian;
    // A pull straight down has a heading of -90, which becomes 270 and gives a rotation of -180,
    // the germ hanging upside down.
    germ.setRotation(90 - changingAngleAccordingToCoordinateSystem1(germ.position(), point, heading));

    const float pulled = std::floor(distance(grabPoints.at(heldGermIndex), point));
    log("Diff : %d", static_cast<int>(pulled));
    const auto band =
        std::ranges::find_if(stretchBands, [&](Band each) { return pulled < each.below * S(); });
    if (band != stretchBands.end()) germ.setScale(band->scale * S());
    if (germ.scale().y > breakingScale * S()) pluck();
}

void BlueGerms::pluck() {
    ++pluckedCount;
    log("germsselect=%d", heldGermIndex);
    heldState() = State::plucked;

    Sprite& germ = heldGerm();
    germ.setZOrder(500);
    germ.stopActions();
    // Moves the anchor from the root to the far end, so that drag now carries the germ by the end
    // that followed the finger.
    germ.setAnchor({0.5f, 1});
    germ.run(sequence(
        {scaleTo(0.2f, S()), scaleTo(0.2f, 1.1f * S()), scaleTo(0.2f, 0.9f * S()), scaleTo(0.1f, S())}));
}

void BlueGerms::release() {
    bench.rig.startRandomExpressions();
    blueGermHeld = false;
    heldState() == State::plucked ? flyOff() : springBack();
}

void BlueGerms::springBack() {
    heldState() = State::resting;
    Sprite& germ = heldGerm();
    germ.stopActions();
    germ.run(scaleTo(0.3f, restScale * S()));
    // The lean is measured from hanging straight down, wrapped to at most half a turn either way.
    // A germ at 90 degrees leans by -90, which is clamped to -30, so it turns by 60 and rests at
    // 150.
    const float lean = std::remainder(germ.rotation() - 180, 360.0f);
    germ.run(rotateBy(0.3f, std::clamp(lean, -widestLean, widestLean) - lean));
    // Narrows the selector to this germ, so that the other one's idle loop isn't started a second
    // time.
    germAnimationSelector = heldGermIndex;
    BlueGemsAnimation();
}

void BlueGerms::flyOff() {
    heldState() = State::gone;
    blueGermsDone = pluckedCount == hungCount;
    if (blueGermsDone) log("bluecolorvar=%d", 1);

    Sprite& germ = heldGerm();
    germ.run(moveTo(0.5f, at({170, 350})));
    germ.run(forever(rotateBy(0.4f, 60)));
    germ.run(scaleTo(0.8f, S()));
    // Runs beside the actions above; the delay lets the first flight finish before this second leg
    // begins.
    germ.run(sequence({delay(0.5f), moveTo(0.5f, at({170, 47})), hide()}));
    germ.run(sequence({delay(0.5f), scaleTo(0.5f, 0.4f * S()), hide()}));
}

}  // namespace teeth
