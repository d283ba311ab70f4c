#pragma once

#include "numbers/Extended.h"

namespace kelmora {

// pi/180 rounded to the nearest extended value: 0x8efa351294e9c8ae x 2^-69.
inline const Extended DegreesToRadians =
    Extended::FromBits({0x8efa351294e9c8aeu, soft::kExponentBias - 6});

// The sine of an angle in degrees, in extended precision: within one unit in the last place
// of the true sine of the extended product, the same bits on every processor. Products of
// 2^63 radians or more give 0, where no reduction is attempted.
Extended SineOfDegrees(double degrees);

// The sine of an extended number of radians below 2^63 in magnitude, as above.
Extended SineOfRadians(const Extended& radians);

} // namespace kelmora
