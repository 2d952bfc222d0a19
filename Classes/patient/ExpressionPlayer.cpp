/*
 * Turns recipes into changes and actions on a patient's sprites. `addPart` fills the table of
 * sprites, `prepare` loads the pictures the steps name, and `play` goes through the steps in order
 * and hands each gesture to the matching overload of `Performance`. Steps without a sprite are
 * passed over in both.
 */
#include "Classes/patient/ExpressionPlayer.h"

using namespace engine;
using namespace recipe;

namespace {

Action eased(Ease ease, Action action) {
    return ease == Ease::backInOut ? easeBackInOut(std::move(action)) : std::move(action);
}

std::vector<std::string> picturesOf(const Step& step, int patient) {
    std::vector<int> numbers;
    // Gestures other than these two leave the list empty, and a `Picture` yields exactly one file,
    // which is what lets its overload take `front()`.
    if (const auto* still = std::get_if<Picture>(&step.gesture)) numbers = {still->frame};
    if (const auto* run = std::get_if<Frames>(&step.gesture)) numbers = run->frames;

    std::vector<std::string> files;
    files.reserve(numbers.size());
    for (const int number : numbers) files.push_back(partImage(patient, step.part, number));
    return files;
}

/// What each gesture does to a sprite.
struct Performance {
    Sprite& sprite;
    Vec2 origin;
    float S;
    std::vector<std::string> pictures;

    void operator()(const Stop&) const { sprite.stopActions(); }
    void operator()(const Place& place) const { sprite.setPosition(origin + place.offset); }
    void operator()(const SetScale& scale) const { sprite.setScale(scale.factors * S); }
    void operator()(const Picture&) const { sprite.setTexture(pictures.front()); }
    void operator()(const Flip& flip) const { sprite.setFlipX(flip.flipped); }
    void operator()(const Frames& frames) const { sprite.run(animate(pictures, frames.secondsPerFrame)); }

    void operator()(const Move& move) const {
        std::vector<Action> legs;
        // Each leg is measured from the origin, not from the end of the leg before: {-3, -16} then
        // {-18, -14} ends at -18, not -21. The easing then spans the whole sequence.
        for (const Vec2 offset : move.path) legs.push_back(moveTo(move.secondsPerLeg, origin + offset));
        sprite.run(eased(move.ease, sequence(std::move(legs))));
    }
    void operator()(const Hop& hop) const {
        sprite.run(jumpTo(hop.bounce.seconds, origin + hop.offset, {hop.bounce.height, hop.bounce.count}));
    }
    void operator()(const Scale& scale) const {
        sprite.run(eased(scale.ease, scaleTo(scale.seconds, scale.factors * S)));
    }
};

}  // namespace

void ExpressionPlayer::addPart(Part part, Sprite& sprite, Vec2 origin) {
    // The origin is converted once here, so the gestures can add their offsets to it directly. A
    // second call for the same part changes nothing, since `insert` keeps the first entry.
    actors.insert({part, {&sprite, at(origin)}});
}

void ExpressionPlayer::prepare(const Recipe& recipe, int patient) {
    for (const Step& step : recipe.steps) {
        if (!actors.contains(step.part)) continue;
        // Conditions are ignored here, because the situation may have changed by the time the
        // recipe is played.
        for (const std::string& file : picturesOf(step, patient)) heldPictures.insert(textures().get(file));
    }
}

void ExpressionPlayer::play(const Recipe& recipe, const Situation& situation) const {
    for (const Step& step : recipe.steps) {
        if (!actors.contains(step.part) || !step.appliesIn(situation)) continue;
        const Actor& actor = actors.at(step.part);
        std::visit(Performance{*actor.sprite, actor.origin, S(), picturesOf(step, situation.patient)},
                   step.gesture);
    }
}
