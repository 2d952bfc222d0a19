#pragma once

#include <array>

// Which teeth get what, as indices into `bracesToothPositions`. Left and right are the screen's.

inline constexpr int rightMolar = 0;
inline constexpr int leftMolar = 8;

/// All but the two banded molars.
inline constexpr std::array bondedTeeth{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

/// The lower arch between the molars, and the six upper front teeth.
inline constexpr std::array bracketedTeeth{1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16};
/// Those of them that are too narrow for a full-sized bracket.
inline constexpr std::array narrowTeeth{1, 2, 3, 4, 5, 6, 7, 11, 16};
inline constexpr float narrowFit = 0.8f;
