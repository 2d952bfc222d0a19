#pragma once

#include <string>

/// The sprites a patient is made of. Left and right are the screen's.
enum class Part {
    body,
    bodyShadow,
    face,
    injury,
    nose,
    lips,
    mustache1,
    mustache1Shadow,
    mustache2,
    headwear,
    headwearShadow,
    leftEar,
    rightEar,
    leftEyeWhite,
    rightEyeWhite,
    leftEyeball,
    rightEyeball,
    leftEyelid,
    rightEyelid,
    leftEyebrow,
    rightEyebrow,
};

inline constexpr int patientCount = 4;

/// The same part on the other side of the face; the part itself if there is only one.
Part opposite(Part part);

/// The file of a part's picture for patient 1 to 4. Lips, eyelids and eyebrows have numbered frames.
std::string partImage(int patient, Part part, int frame = 0);
