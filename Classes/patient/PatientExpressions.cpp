/*
 * Holds the patient's expressions as constant recipes, whose conditions are tested when they are
 * played. Small functions build phrases for the hat, the face, the lips and the brows, and the
 * expressions string these together with steps of their own. Steps run in list order, so a
 * starting value has to be set before the action that leaves from it. The constants are also
 * initialised from top to bottom, so a shared phrase must stay above the expressions that use it.
 */
#include "Classes/patient/PatientExpressions.h"

using namespace engine;
using namespace recipe;
using enum Part;

namespace PatientExpressions {
namespace {

const Parts ears{leftEar, rightEar};
const Parts eyeWhites{leftEyeWhite, rightEyeWhite};
const Parts eyeballs{leftEyeball, rightEyeball};
const Parts eyelids{leftEyelid, rightEyelid};
const Parts eyebrows{leftEyebrow, rightEyebrow};
// Lids and whites are placed together; the eyeballs are left out because they have moves of their
// own.
const Parts sockets{leftEyelid, rightEyelid, leftEyeWhite, rightEyeWhite};
const Parts muzzle{nose, mustache1, mustache1Shadow, mustache2};

constexpr Vec2 rest{0, 0};
constexpr Vec2 fullSize{1, 1};
constexpr Ease springy = Ease::backInOut;

// These are frame numbers in the part's series of pictures: for patient 1, 15 is
// "char1_lips_15.png".
constexpr int thermometerLips = 15;
constexpr int brushLips = 17;
constexpr int frowningEyebrow = 3;

constexpr Bounce lipBounce{.height = 5, .count = 2, .seconds = 0.3f};
constexpr Bounce browFlick{.height = 10, .seconds = 0.1f};
constexpr Bounce quickQuiver{.height = 2, .count = 2, .seconds = 0.1f};
constexpr Bounce slowQuiver{.height = 2, .count = 2, .seconds = 0.3f};

// Runs of eyelid frames. The neutral pose ends on frame 5, so `eyeWidens` sets out from there,
// while `eyeOpens` arrives there.
const std::vector<int> eyeWidens{5, 4, 3, 2, 1};
const std::vector<int> eyeScrewsShut{13, 14, 15};
const std::vector<int> eyeHalfOpens{10, 9, 8};
const std::vector<int> eyeOpens{10, 9, 8, 7, 6, 5};

constexpr Question openMouth = [](const Situation& now) { return now.openMouth; };
constexpr Question toolBusy = [](const Situation& now) { return now.toolBusy; };
constexpr Question brushInUse = [](const Situation& now) { return now.brushInUse; };
constexpr Question thermometerInUse = [](const Situation& now) { return now.thermometerInUse; };

// With the patient as a template argument, each instance is a plain function with the same
// signature as the questions above. `openMouthOf<3>` holds for patient 3, and only with the mouth
// open.
template <int patient>
bool openMouthOf(const Situation& now) {
    return now.openMouth && now.patient == patient;
}

// Phrases that many expressions use.

/// Over an open mouth the shadow never takes longer than a tenth of a second, so a slow hat trails it.
Recipe hat(float rise, float seconds) {
    // A glance asks for 0.2 seconds: over an open mouth the shadow arrives after 0.1 and the hat
    // after 0.2, while on the full face both take 0.2.
    return {
        when(openMouth, move(headwearShadow, {0, rise}, 0.1f), move(headwearShadow, {0, rise}, seconds)),
        move(headwear, {0, rise}, seconds),
    };
}

Recipe stretchFace(float height, float seconds) {
    // The height is a factor of the normal size, not of the current one, so repeated expressions
    // don't add up. The width stays at 1.
    return scale(face, {1, height}, seconds, springy);
}

// An expression names only what differs: `{.frames = {11}}` shows one picture at full size and
// hops on the spot with `lipBounce`.
struct Mouthing {
    std::vector<int> frames;
    float secondsPerFrame = 0.1f;
    float size = 1;
    Vec2 from = rest;
    Bounce bounce = lipBounce;
};

/// The lips run through their frames while they bounce to rest.
Recipe mouth(const Mouthing& mouthing) {
    // Size and starting point apply at once, and the hop then leaves from that point. In `happy`
    // the lips jump to 5 above their place and bounce down to it.
    return {
        setScale(lips, fullSize * mouthing.size),
        place(lips, mouthing.from),
        frames(lips, mouthing.frames, mouthing.secondsPerFrame),
        hop(lips, rest, mouthing.bounce),
    };
}

Recipe brows(const Parts& parts, int frame, Vec2 offset, Bounce bounce = browFlick) {
    // The picture changes at once and the hop goes to an offset from the rest position, so brows
    // moved by one expression are placed afresh by the next.
    return {picture(parts, frame), hop(parts, offset, bounce)};
}

// The placing is immediate, while the whites take a tenth of a second to regain their size.
const Recipe settleSockets{scale(eyeWhites, fullSize, 0.1f), place(sockets, rest)};
// Undoes what a glance leaves behind: its pupils may be narrowed and moved aside. The size is
// reset at once and the pupils then slide back.
const Recipe lookAhead{settleSockets, setScale(eyeballs, fullSize), move(eyeballs, rest, 0.2f)};

// Glances.

struct Look {
    // What one glance does differently from another. The pupils' offsets count from their rest
    // positions, and the brows move only up or down.
    Mouthing lips;
    std::vector<int> leftLid;
    std::vector<int> rightLid;
    Vec2 pupilSize = fullSize;
    Vec2 leftPupil;
    Vec2 rightPupil;
    float leftBrow = 0;
    float rightBrow = 0;
    Bounce browBounce = quickQuiver;
};

// Pupils that look sideways are drawn a tenth narrower and slightly taller.
constexpr Vec2 seenAskance{0.9f, 1.05f};

// The lids and whites go to rest before the lids run their frames, so a glance begins from the
// same place whatever came before. Both brows keep the resting picture and differ in height alone.
Expression glance(float hatRise, const Look& look) {
    return {{
        hat(hatRise, 0.2f),
        stretchFace(1.05f, 0.2f),
        move(ears, rest, 0.2f, springy),
        place(muzzle, rest),
        place(sockets, rest),
        mouth(look.lips),
        frames(leftEyelid, look.leftLid, 0.05f),
        frames(rightEyelid, look.rightLid, 0.05f),
        setScale(eyeballs, look.pupilSize),
        move(leftEyeball, look.leftPupil, 0.1f),
        move(rightEyeball, look.rightPupil, 0.1f),
        brows(leftEyebrow, restingEyebrow, {0, look.leftBrow}, look.browBounce),
        brows(rightEyebrow, restingEyebrow, {0, look.rightBrow}, look.browBounce),
    }};
}

// All of a wink that the other wink mirrors.
const Recipe wink{
    move(ears, {0, -25}, 0.1f, springy),
    flip(lips, false),
    mouth({.frames = {12}, .size = 0.8f, .from = {0, -10}}),
    move(muzzle, {0, -10}, 0.1f),
    lookAhead,
    frames(leftEyelid, eyeWidens, 0.01f),
    frames(rightEyelid, eyeScrewsShut, 0.01f),
    brows(leftEyebrow, restingEyebrow, {5, -10}),
    brows(rightEyebrow, frowningEyebrow, {-20, -20}),
};

// The points are offsets from each pupil's rest position, not from the point before. Five legs of
// 0.2 seconds take one second, which fits within the 1.2 that `confused` waits for the neutral
// pose.
const Recipe rollEyes{
    wander(leftEyeball, {{-3, -16}, {-18, -14}, {-3, -16}, {15, -15}, {-16, -1}}, 0.2f),
    wander(rightEyeball, {{-1, -16}, {-18, -14}, {-3, -16}, {15, -15}, {-16, -1}}, 0.2f),
};

// The same path with wider swings: the left pupil reaches 25 to the right instead of 15, and the
// right one 28 to the left instead of 18. `confused` uses it for patient 3 with the mouth open.
const Recipe rollEyesWildly{
    wander(leftEyeball, {{-3, -16}, {-18, -14}, {-3, -16}, {25, -15}, {-16, -1}}, 0.2f),
    wander(rightEyeball, {{-1, -16}, {-28, -24}, {-3, -16}, {25, -25}, {-26, -1}}, 0.2f),
};

}  // namespace

// The pose that the others return to, so it sets each group of parts again. The ear offsets bring
// back the places where the open-mouthed patients 2 and 3 have their ears. For the lips the brush
// is asked about before the thermometer, so it wins if both are in use; the lips bounce only if
// neither is. The flip is cleared because a sprite keeps it until told otherwise.
const Expression normal{{
    hat(0, 0.1f),
    stretchFace(1, 0.1f),
    when(openMouthOf<3>, move(leftEar, {2, 0}, 0.1f, springy), move(leftEar, rest, 0.1f, springy)),
    when(openMouthOf<2>, move(rightEar, {5, 0}, 0.1f, springy), move(rightEar, rest, 0.1f, springy)),
    flip(lips, false),
    when(brushInUse, picture(lips, brushLips),
         when(thermometerInUse, picture(lips, thermometerLips), mouth({.frames = {restingLips}}))),
    move(muzzle, rest, 0.1f),
    lookAhead,
    frames(eyelids, {2, 3, 4, 5}, 0.01f),
    brows(eyebrows, restingEyebrow, rest),
}};

// The muzzle, lids, whites, pupils, ears and hat rise by 5 together, so the face keeps its
// proportions. The right brow goes to 15, which makes the look uneven.
const Expression happy{{
    hat(5, 0.1f),
    stretchFace(1.05f, 0.1f),
    move(ears, {0, 5}, 0.2f, springy),
    mouth({.frames = {15, 16, 17},
           .secondsPerFrame = 0.05f,
           .size = 0.9f,
           .from = {0, 5},
           .bounce = {.height = 2, .seconds = 0.3f}}),
    place(muzzle, {0, 5}),
    place(sockets, {0, 5}),
    frames(eyelids, eyeWidens, 0.01f),
    setScale(eyeballs, fullSize),
    place(eyeballs, {0, 5}),
    brows(leftEyebrow, restingEyebrow, {0, 5}, {.height = 5, .seconds = 0.05f}),
    brows(rightEyebrow, restingEyebrow, {0, 15}, {.height = 5, .seconds = 0.05f}),
}};

// The longest action here lasts 0.3 seconds, so the pose is held for about half a second before
// the neutral one follows at 0.8.
const Expression sad{
    .recipe{
        hat(0, 0.2f),
        stretchFace(1.02f, 0.2f),
        move(muzzle, rest, 0.1f),
        move(ears, {0, -5}, 0.2f, springy),
        mouth({.frames = {5, 6}}),
        place(sockets, rest),
        frames(eyelids, {1, 2, 3, 4, 5, 6}, 0.01f),
        setScale(eyeballs, fullSize),
        stop(leftEyeball),
        move(eyeballs, {0, -10}, 0.1f),
        brows(eyebrows, restingEyebrow, rest, slowQuiver),
    },
    .neutralAfter = 0.8f,
    .readyAfter = 0.8f,
};

// The lids run to frame 10 and back in 11 steps of 0.03 seconds, about a third of a second. The
// brows' picture depends on the mouth but their hop doesn't, so the two are written out instead of
// using `brows`.
const Expression tired{{
    hat(-5, 0.2f),
    stretchFace(0.95f, 0.2f),
    move(ears, {0, -5}, 0.2f, springy),
    mouth({.frames = {7, 8, 9, 10}, .secondsPerFrame = 0.05f, .bounce = slowQuiver}),
    place(muzzle, rest),
    place(sockets, rest),
    frames(eyelids, {6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5}, 0.03f),
    setScale(eyeballs, fullSize),
    place(eyeballs, {0, -5}),
    when(openMouth, picture(eyebrows, 6), picture(eyebrows, restingEyebrow)),
    hop(eyebrows, {0, -5}, {.height = 5, .count = 2, .seconds = 0.3f}),
}};

// The stops must stay first. They end what those parts were still doing over an open mouth, and
// further down they would cancel the flinch's own moves. With a tool busy the lips only change
// their picture and don't bounce.
const Expression hit{{
    when(openMouth, {stop({headwear, nose}), stop(ears), stop(eyeballs), stop(sockets), stop(eyebrows)}),
    hat(-30, 0.1f),
    stretchFace(0.95f, 0.1f),
    move(ears, {0, -25}, 0.1f, springy),
    flip(lips, false),
    when(toolBusy, picture(lips, brushLips), mouth({.frames = {12, 13}, .from = {0, -10}})),
    move(muzzle, {0, -5}, 0.1f),
    lookAhead,
    frames(eyelids, eyeScrewsShut, 0.01f),
    brows(leftEyebrow, frowningEyebrow, {2, -10}),
    brows(rightEyebrow, frowningEyebrow, {-10, -10}),
}};

// The whites get their full size at once, so the slower scaling in `settleSockets` has nothing
// left to change. The lids hold the single frame 16 while the pupils roll. Only the full face
// raises the question with a different right brow, frame 1.
const Expression confused{
    .recipe{
        hat(-5, 0.1f),
        stretchFace(0.95f, 0.1f),
        move(ears, rest, 0.1f, springy),
        flip(lips, false),
        mouth({.frames = {11}}),
        move(muzzle, rest, 0.1f),
        setScale(eyeWhites, fullSize),
        settleSockets,
        frames(eyelids, {16}, 0.05f),
        setScale(eyeballs, fullSize),
        when(openMouthOf<3>, rollEyesWildly, rollEyes),
        brows(leftEyebrow, restingEyebrow, rest),
        when(openMouth, brows(rightEyebrow, restingEyebrow, rest), brows(rightEyebrow, 1, rest)),
    },
    .neutralAfter = 1.2f,
};

// The lids go to frame 10 and back twice: 22 steps of 0.03 seconds, about two thirds of a second.
const Expression blink{{
    hat(-5, 0.1f),
    stretchFace(0.95f, 0.1f),
    move(ears, rest, 0.1f, springy),
    flip(lips, false),
    when(toolBusy, picture(lips, thermometerLips), mouth({.frames = {restingLips}})),
    move(muzzle, rest, 0.1f),
    lookAhead,
    frames(eyelids, {6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5, 6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5}, 0.03f),
    brows(eyebrows, restingEyebrow, rest),
}};

// Three variants that look to the screen's left, hence the negative x offsets. Values left out
// keep the defaults of `Look`: the first has level brows and only the second and third set one up
// and one down by 10.
const Glance leftGlance{
    glance(0, {.lips = {.frames = {5}},
               .leftLid = eyeHalfOpens,
               .rightLid = eyeHalfOpens,
               .pupilSize = seenAskance,
               .leftPupil = {-20, 0},
               .rightPupil = {-25, 0},
               .browBounce = slowQuiver}),
    glance(0, {.lips = {.frames = {10, 9, 8}},
               .leftLid = eyeOpens,
               .rightLid = eyeOpens,
               .leftPupil = {-15, 8},
               .rightPupil = {-15, 8},
               .leftBrow = 10,
               .rightBrow = -10}),
    glance(0, {.lips = {.frames = {5}},
               .leftLid = eyeWidens,
               .rightLid = {5, 4, 3},
               .leftPupil = {-15, -20},
               .rightPupil = {-15, -20},
               .leftBrow = 10,
               .rightBrow = -10}),
};

// The counterpart to the right is written out, not mirrored, because its numbers differ: the hat
// rises by 5, the left brow drops by 15 in each variant, and the pupils are narrowed in all three.
const Glance rightGlance{
    glance(5, {.lips = {.frames = {5}},
               .leftLid = eyeHalfOpens,
               .rightLid = eyeHalfOpens,
               .pupilSize = seenAskance,
               .leftPupil = {25, 0},
               .rightPupil = {20, 0},
               .leftBrow = -15,
               .rightBrow = -15,
               .browBounce = slowQuiver}),
    glance(5, {.lips = {.frames = {8, 9, 10}},
               .leftLid = eyeOpens,
               .rightLid = eyeOpens,
               .pupilSize = seenAskance,
               .leftPupil = {25, -15},
               .rightPupil = {20, -15},
               .leftBrow = -15,
               .rightBrow = 15}),
    glance(5, {.lips = {.frames = {11}, .bounce = {.height = 5, .count = 2, .seconds = 0.1f}},
               .leftLid = eyeWidens,
               .rightLid = eyeWidens,
               .pupilSize = seenAskance,
               .leftPupil = {25, 0},
               .rightPupil = {25, 0},
               .leftBrow = -15,
               .rightBrow = 15}),
};

const Expression leftWink{{hat(-15, 0.1f), stretchFace(0.95f, 0.1f), wink}};
// The hat and the face stay outside the mirrored part because their numbers differ: here the hat
// drops by 10 and the face keeps 0.98 of its height, against 15 and 0.95 for the left wink.
const Expression rightWink{{hat(-10, 0.1f), stretchFace(0.98f, 0.1f), mirrored(wink)}};

std::vector<const Expression*> all() {
    std::vector expressions{&normal, &happy, &sad, &tired, &hit, &confused, &blink, &leftWink, &rightWink};
    for (const Glance* variants : {&leftGlance, &rightGlance}) {
        // The loop variable has to be a reference, since the address of a copy would be worthless
        // after the loop. Nine single expressions and two sets of three glances make fifteen
        // pointers, which stay valid because they point to constants of the namespace.
        for (const Expression& variant : *variants) expressions.push_back(&variant);
    }
    return expressions;
}

}  // namespace PatientExpressions
