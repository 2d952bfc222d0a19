#pragma once

#include <array>

#include "engine/core/Geometry.h"

// The open mouth, in design points of the patient layer. It is the same for every patient.

/// Where the lip stack stands, and the lip that a screen lays over the teeth.
inline constexpr engine::Vec2 mouthCentre{394, 438};

inline constexpr int toothCount = 19;
using ToothPositions = std::array<engine::Vec2, toothCount>;

/// Tooth n is at index n - 1: the lower arch from the screen's right to its left, then the upper arch.
inline constexpr ToothPositions toothPositions{{
    {491, 407}, {471, 373}, {445, 364}, {417, 357}, {386, 357}, {355, 363}, {329, 368},
    {307, 383}, {290, 402}, {513, 499}, {503, 513}, {484, 517}, {454, 518}, {419, 512},
    {381, 510}, {345, 515}, {315, 517}, {294, 517}, {276, 505},
}};

/// By the braces screen a sound molar has taken the bad tooth's place, and it sits a little lower.
inline constexpr ToothPositions bracesToothPositions = [] {
    ToothPositions positions = toothPositions;
    positions.front() = {496, 400};
    return positions;
}();
