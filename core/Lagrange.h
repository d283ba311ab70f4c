#pragma once

#include "core/CalcState.h"

namespace kelmora {

// Evaluates at x the Lagrange polynomial through `points` consecutive samples, starting at
// the last sample below x among the first SampleCount (moved left to fit). Counts every loop
// step in StepCount. The caller keeps 1 <= SampleCount <= SampleCapacity and
// points <= SampleCount. Raises ArithmeticFault for equal abscissae in the window or overflow.
double LagrangeInterpolate(std::int32_t points, const SampleArray& xs, double x,
                           const SampleArray& ys);

// First sample of the window that an evaluation at x uses, as the search and the move to the
// left find it (0 when points exceed the samples). Counts nothing, touches no state.
std::int32_t LagrangeWindowStart(std::int32_t points, const SampleArray& xs, double x,
                                 std::int32_t sampleCount);

// The same evaluation with the searched sample count as an argument, touching no program-wide
// state: the value, with every loop step counted into `steps` (set to 0 first; on a fault it
// holds the steps taken so far). 1 <= sampleCount <= SampleCapacity is the caller's to keep.
double LagrangeEvaluate(std::int32_t points, const SampleArray& xs, double x, const SampleArray& ys,
                        std::int32_t sampleCount, std::int32_t& steps);

} // namespace kelmora
