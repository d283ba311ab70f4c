#pragma once

#include "core/CalcState.h"
#include "numbers/Extended.h"

#include <optional>
#include <vector>

namespace kelmora {

struct LagrangeWorking;

// First sample of the window that an evaluation at x uses, as the search and the move to the
// left find it (0 when points exceed the samples). Counts nothing, touches no state.
std::int32_t LagrangeWindowStart(std::int32_t points, const SampleArray& xs, double x,
                                 std::int32_t sampleCount);

// One term of the sum as the loop computes it: the products as stored after each factor, the
// term added (in extended, never stored) and the running sum as stored. A fault leaves the
// values it did not reach empty.
struct LagrangeTerm {
    std::optional<double> numerator;
    std::optional<double> denominator;
    std::optional<Extended> term;
    std::optional<double> sum;
};

// The working of one evaluation, written by the loop that computes the result: the window's
// first sample and its rows, each term begun, and the step count, up to a fault where there is
// one.
struct LagrangeWorking {
    // Where the search stopped: the last sample below x (0 when x is at or below the first,
    // the sample count when x is above every one); the window starts there, moved left to fit.
    std::int32_t searchStop = 0;
    std::int32_t first = 0;
    std::vector<double> xs;
    std::vector<double> ys;
    std::vector<LagrangeTerm> terms;
    std::int32_t steps = 0;
};

// Evaluates at x the Lagrange polynomial through `points` consecutive samples, starting at
// the last sample below x among the first `sampleCount` (moved left to fit): the value, with
// every loop step counted into `steps` (set to 0 first; on a fault it holds the steps taken so
// far), and the working written into `working` when one is given (emptied first). The caller
// keeps 1 <= sampleCount <= SampleCapacity and points <= sampleCount (a broken contract throws
// std::out_of_range, never reads outside the table). Raises ArithmeticFault for equal
// abscissae in the window or overflow.
double LagrangeEvaluate(std::int32_t points, const SampleArray& xs, double x, const SampleArray& ys,
                        std::int32_t sampleCount, std::int32_t& steps,
                        LagrangeWorking* working = nullptr);

} // namespace kelmora
