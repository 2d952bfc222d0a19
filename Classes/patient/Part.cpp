/*
 * Composes the file names of a patient's pictures and pairs left parts with right ones, both from
 * small tables. `partImage` is the way in; headwear is named by patient, while the other parts
 * share one name among the patients.
 */
#include "Classes/patient/Part.h"

#include <array>
#include <map>
#include <utility>

#include "engine/core/Log.h"

using namespace engine;
using enum Part;

namespace {

constexpr std::array pairs{
    std::pair{leftEar, rightEar},         std::pair{leftEyeWhite, rightEyeWhite},
    std::pair{leftEyeball, rightEyeball}, std::pair{leftEyelid, rightEyelid},
    std::pair{leftEyebrow, rightEyebrow},
};

// Indexed by patient minus 1, so patients 2 and 4 both wear a "cap".
constexpr std::array<const char*, patientCount> headwearNames{"crown", "cap", "eanky", "cap"};

const std::map<Part, std::string> imageNames{
    {body, "body"},
    {bodyShadow, "body_shadow"},
    {face, "face"},
    {injury, "injury"},
    {nose, "nose"},
    {lips, "lips"},
    {mustache1, "mustache_1"},
    {mustache1Shadow, "mustache_1_shadow"},
    {mustache2, "mustache_2"},
    {leftEar, "ear_L"},
    {rightEar, "ear_R"},
    {leftEyeWhite, "eye_whitepart_L"},
    {rightEyeWhite, "eye_whitepart_R"},
    {leftEyeball, "eyeball_L"},
    {rightEyeball, "eyeball_R"},
    {leftEyelid, "eye_ani_L"},
    {rightEyelid, "eye_ani_R"},
    {leftEyebrow, "eyebrow_L"},
    {rightEyebrow, "eyebrow_R"},
};

std::string imageName(int patient, Part part) {
    // The shadow takes its name from the hat, so it needs no table entry: for patient 1 this gives
    // "crown_shadow".
    if (part == headwearShadow) return imageName(patient, headwear) + "_shadow";
    return part == headwear ? headwearNames.at(patient - 1) : imageNames.at(part);
}

}  // namespace

Part opposite(Part part) {
    for (const auto& [left, right] : pairs) {
        if (part == left) return right;
        if (part == right) return left;
    }
    return part;
}

std::string partImage(int patient, Part part, int frame) {
    const std::string stem = formatted("char%d_", patient) + imageName(patient, part);
    // Frame 0 stands for a picture without a number. Patient 2's left eyelid at frame 5 is
    // "char2_eye_ani_L_5.png", and the hat is "char2_cap.png".
    return stem + (frame > 0 ? formatted("_%d.png", frame) : ".png");
}
