#pragma once

#include <array>
#include <cstdint>

namespace kelmora {

inline constexpr std::int32_t SampleCapacity = 19;
using SampleArray = std::array<double, SampleCapacity>;

// Program-wide calculation state. Only the GUI thread touches it.
extern SampleArray SampleX;      // abscissae: angles in degrees
extern SampleArray SampleY;      // ordinates
extern std::int32_t SampleCount; // leading samples the interpolation searches and may use
extern std::int32_t PointsUsed;  // points of the interpolating polynomial
extern double XValue;            // angle of the last calculation
extern double YEstimate;         // estimate of the last calculation
extern std::int32_t StepCount;   // loop steps of the last interpolation

// Default sample k: the angle 20 x k degrees and its sine, stored as doubles.
void FillDefaultSample(std::int32_t k);

// The whole default table: every 20 degrees from 0 to 360.
void FillDefaultSamples();

} // namespace kelmora
