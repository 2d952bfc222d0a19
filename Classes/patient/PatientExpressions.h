#pragma once

#include <array>
#include <vector>

#include "Classes/patient/Recipe.h"

/// A recipe, and how long after its start the patient recovers from it.
struct Expression {
    recipe::Recipe recipe;
    float neutralAfter = 0.6f;
    float readyAfter = 0.6f;
};

/// The faces that all four patients make, with the mouth closed or open.
namespace PatientExpressions {

// The frames of a face at rest.
inline constexpr int restingLips = 14;
inline constexpr int restingEyebrow = 5;

/// A glance comes in three variants.
using Glance = std::array<Expression, 3>;

extern const Expression normal;
extern const Expression happy;
extern const Expression sad;
extern const Expression tired;
extern const Expression hit;
extern const Expression confused;
extern const Expression blink;
extern const Glance leftGlance;
extern const Glance rightGlance;
// A wink is named after the patient's own eye, so the left one shuts the eye on the screen's right.
extern const Expression leftWink;
extern const Expression rightWink;

std::vector<const Expression*> all();

}  // namespace PatientExpressions
