#pragma once

namespace engine {

/// A PNG states its density in pixels a metre. The design space, 768 points across, counts as 20 cm.
inline constexpr int pointsPerMetre = 3840;

}  // namespace engine
