/*
 * Converts the angle to radians in long double and takes its sine below a cutoff.
 */
#include "Sine.h"

#include <cmath>

namespace kelmora {

long double SineOfDegrees(double degrees) {
    const long double radians = static_cast<long double>(degrees) * DegreesToRadians;
    // A NaN angle fails this comparison and goes on to std::sin, which returns NaN.
    if (std::fabs(radians) >= 0x1p63L)
        return 0.0L;
    return std::sin(radians);
}

} // namespace kelmora
