#pragma once

#include <array>
#include <cstdint>
#include <string>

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

// Default sample k as the grid first shows it: the row's number ("%d" of k), x ("%3.0f") and
// y ("%8.6f"), written with `decimalMark`.
struct DefaultSampleTexts {
    std::string row;
    std::string x;
    std::string y;
};
DefaultSampleTexts DefaultSampleTextsAt(std::int32_t k, char decimalMark);

// The whole default table: every 20 degrees from 0 to 360.
void FillDefaultSamples(SampleArray& xs, SampleArray& ys);

} // namespace kelmora
