#pragma once

#include "numbers/Arithmetic.h"

#include <optional>

namespace kelmora {

// The double nearest to the extended value of (a - b) x c, each step rounded to the extended
// format: the inner step of the interpolation's products. Where the extended format is in
// integer arithmetic, most operands take a short exact path in doubles instead.
#if KELMORA_HARDWARE_EXTENDED
inline double StoreDifferenceProduct(double a, double b, double c) {
    return StoreDouble((Extended(a) - b) * c); // the x87 unit is quick enough as it is
}
#else
double StoreDifferenceProduct(double a, double b, double c);
#endif

// The short path alone: the same double, or nothing where doubles cannot tell it exactly (an
// inexact difference, magnitudes near either end of the range, a product within a hair of the
// middle between two doubles, where rounding twice may differ from rounding once).
std::optional<double> DifferenceProductByDoubles(double a, double b, double c);

} // namespace kelmora
