#pragma once

#include "core/CalcState.h"

#include <cstdint>
#include <span>

namespace kelmora {

// How far an estimate of the sine in degrees, f(x) = sin(pi x / 180), made from a window of n
// table rows x0 ... x(n-1), can lie from the sine at x, inside the window or outside it:
//   interpolation  (pi/180)^n / n! * |(x - x0)(x - x1)...(x - x(n-1))|,
//                  since every derivative of f is at most (pi/180)^n;
//   tableRounding  (1/2 * 10^-6 + 2^-48) * sum over i of |Li(x)|  (Li the window's basis
//                  polynomials): the rows hold the sine rounded to six decimals, and each
//                  row's error reaches the estimate weighted by its Li(x); 2^-48 also covers
//                  the roundings of the evaluation itself.
// Computed in double with basic operations only (the same bits on every processor), each
// part rounded up a little so that the computed bound is never below the true one.
struct ErrorBound {
    double interpolation = 0;
    double tableRounding = 0;
    double Total() const;
};

ErrorBound SineErrorBound(std::span<const double> window, double x);
ErrorBound SineErrorBound(const SampleArray& xs, std::int32_t first, std::int32_t points, double x);

// Whether rows first ... first + points - 1 hold the sine of their angles to within half a
// unit of the sixth decimal, as the start-up table does: what the bound assumes.
bool RowsHoldTheSine(std::span<const double> xs, std::span<const double> ys);
bool RowsHoldTheSine(const SampleArray& xs, const SampleArray& ys, std::int32_t first,
                     std::int32_t points);

} // namespace kelmora
