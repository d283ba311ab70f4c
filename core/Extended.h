#pragma once

#include <limits>

// Every intermediate of the calculation is carried in the x87 80-bit format;
// a narrower long double would change shown digits.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format (64-bit significand)");
static_assert(std::numeric_limits<double>::is_iec559, "double must be IEEE 754 binary64");
