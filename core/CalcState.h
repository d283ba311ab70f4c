#pragma once

#include <array>
#include <cstdint>

namespace kelmora {

// The sample table's size and shape. The calculation state itself (the samples read from the
// grid, the counts, the last angle, estimate and step count) belongs to each window's session.
inline constexpr std::int32_t SampleCapacity = 19;
using SampleArray = std::array<double, SampleCapacity>;

// Default sample k: the angle 20 x k degrees and its sine, stored as doubles.
struct DefaultSample {
    double x;
    double y;
};
DefaultSample DefaultSampleAt(std::int32_t k);

// The whole default table: every 20 degrees from 0 to 360.
void FillDefaultSamples(SampleArray& xs, SampleArray& ys);

} // namespace kelmora
