#pragma once

#include "CalcState.h"

namespace kelmora {

// Evaluates at x the Lagrange polynomial through `points` consecutive samples, starting at
// the last sample below x among the first SampleCount (moved left to fit). Counts every loop
// step in StepCount. The caller keeps 1 <= SampleCount <= SampleCapacity and
// points <= SampleCount. Raises ArithmeticFault for equal abscissae in the window or overflow.
double LagrangeInterpolate(std::int32_t points, const SampleArray& xs, double x,
                           const SampleArray& ys);

} // namespace kelmora
