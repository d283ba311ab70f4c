#pragma once

#include "Extended.h"

namespace kelmora {

// pi/180 rounded to the nearest extended value.
inline constexpr long double DegreesToRadians = 0.017453292519943295769236907684886127134L;

// The sine of an angle in degrees, in extended precision. Products of 2^63 radians or more
// give 0, where no accurate reduction is attempted.
long double SineOfDegrees(double degrees);

} // namespace kelmora
