#pragma once

#include "numbers/UInt128.h"

#include <cstdint>

// The 80-bit extended format (sign, 15-bit exponent, 64-bit significand with an explicit
// leading bit) in integer arithmetic, bit for bit as an x87 unit with 64-bit precision and
// round-to-nearest-even gives it: subnormals of its own range, infinities on overflow and the
// x87 default NaN (negative, quiet) for an invalid operation. Nothing here raises or touches the
// floating-point environment; callers decide what a special result means.
namespace kelmora::soft {

struct ExtendedBits {
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0; // sign in bit 15, biased exponent below

    friend constexpr bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

inline constexpr int kExponentBias = 16383;
inline constexpr int kMaxBiasedExponent = 0x7fff; // infinities and NaNs
// Value of the lowest significand bit of a subnormal: 2^-16445.
inline constexpr int kSubnormalUnitExponent = 1 - kExponentBias - 63;

constexpr bool IsNegative(ExtendedBits x) {
    return (x.signExponent & 0x8000) != 0;
}
constexpr int BiasedExponent(ExtendedBits x) {
    return x.signExponent & 0x7fff;
}
constexpr bool IsNaN(ExtendedBits x) {
    return BiasedExponent(x) == kMaxBiasedExponent && (x.significand << 1) != 0;
}
constexpr bool IsInfinite(ExtendedBits x) {
    return BiasedExponent(x) == kMaxBiasedExponent && (x.significand << 1) == 0;
}
constexpr bool IsZero(ExtendedBits x) {
    return BiasedExponent(x) == 0 && x.significand == 0;
}

ExtendedBits Add(ExtendedBits a, ExtendedBits b);
ExtendedBits Subtract(ExtendedBits a, ExtendedBits b);
ExtendedBits Multiply(ExtendedBits a, ExtendedBits b);
ExtendedBits Divide(ExtendedBits a, ExtendedBits b);
ExtendedBits Negate(ExtendedBits a);

// Exact: every double is an extended value.
ExtendedBits FromDouble(double value);
// Rounded to nearest, ties to even; subnormal or signed zero below the double range, an
// infinity above it.
double ToDouble(ExtendedBits value);

// -1, 0 or 1; 2 when either is a NaN. Zeros of both signs compare equal.
int Compare(ExtendedBits a, ExtendedBits b);

// The extended value nearest to (-1)^negative x (significand + sticky) x 2^exponent, where a
// set sticky flag stands for a nonzero amount below the lowest bit: ties to even, subnormals,
// an infinity beyond the range.
ExtendedBits RoundToExtended(bool negative, int exponent, UInt128 significand, bool sticky);

} // namespace kelmora::soft
