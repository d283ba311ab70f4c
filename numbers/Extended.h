#pragma once

#include "numbers/Errors.h"
#include "numbers/SoftExtended.h"

#include <cfloat>
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<double>::is_iec559, "double must be IEEE 754 binary64");

// Every intermediate of the calculation is carried in the 80-bit extended format. Where the
// compiler's long double is that format on an x87 unit, it carries the value; everywhere else
// (or with KELMORA_SOFT_EXTENDED) the integer implementation does, with the same bits.
#if !defined(KELMORA_SOFT_EXTENDED) && LDBL_MANT_DIG == 64 &&                                      \
    (defined(__x86_64__) || defined(__i386__) || defined(_M_X64) || defined(_M_IX86))
#define KELMORA_HARDWARE_EXTENDED 1
#else
#define KELMORA_HARDWARE_EXTENDED 0
#endif

namespace kelmora {

// Clears the sticky floating-point flags (faults are detected by value, not trapped, so none
// may linger) and throws.
[[noreturn]] void RaiseArithmeticFault(ArithmeticFault::Kind kind);

// An exact description of an extended value: (-1)^negative x significand x 2^exponent.
struct ExtendedParts {
    bool negative = false;
    std::int32_t exponent = 0;
    std::uint64_t significand = 0;

    friend constexpr bool operator==(const ExtendedParts&, const ExtendedParts&) = default;
};

// A value of the 80-bit extended format: 64-bit significand, 15-bit exponent, every
// operation rounded to nearest with ties to even. No infinity or NaN is ever seen: a sum,
// difference or product beyond the range is only marked (so that a chain of operations that
// ends in a store costs one check, not one per operation), and any look at a marked value, or
// a division with one, raises the overflow fault. Once marked, a value stays marked through
// every further operation, so the fault cannot be lost.
class Extended {
public:
    constexpr Extended() = default; // +0

    // Exact: every double is an extended value.
    Extended(double value); // NOLINT(google-explicit-constructor): widening is exact

    // The value the parts describe. Throws std::invalid_argument when it is not exactly an
    // extended value (too many significant bits, or beyond the range).
    static Extended FromParts(const ExtendedParts& parts);
    // Canonical parts: zero has significand 0 and exponent 0; otherwise the significand is
    // normalised (bit 63 set), except for subnormals, whose exponent is -16445.
    ExtendedParts Parts() const;

    // The encoding itself; an infinity or NaN encoding gives a marked value.
    static Extended FromBits(soft::ExtendedBits bits);
    soft::ExtendedBits Bits() const;

    // The largest finite value, about 1.19e4932.
    static Extended Max();

    // Rounded to the nearest double, ties to even; raises the overflow fault beyond the
    // double range, and gives a subnormal or a signed zero below it.
    double ToDouble() const;

    // Raises the overflow fault for a value marked by an operation beyond the range.
    void RequireFinite() const;

    bool IsZero() const;
    bool IsNegative() const; // the sign bit: true for -0 too
    Extended Abs() const;

    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a, const Extended& b);
    friend Extended operator*(const Extended& a, const Extended& b);
    // Raises the division-by-zero fault, or the invalid-operation fault for 0/0.
    friend Extended operator/(const Extended& a, const Extended& b);
    Extended operator-() const;

    friend bool operator==(const Extended& a, const Extended& b);
    friend std::partial_ordering operator<=>(const Extended& a, const Extended& b);

private:
#if KELMORA_HARDWARE_EXTENDED
    static Extended Of(long double value) {
        Extended result;
        result.value_ = value;
        return result;
    }
    long double value_ = 0.0L;
#else
    static Extended Of(soft::ExtendedBits bits) {
        Extended result;
        result.value_ = bits;
        return result;
    }
    soft::ExtendedBits value_{};
#endif
};

} // namespace kelmora

#if KELMORA_HARDWARE_EXTENDED
#include "numbers/ExtendedHardware.h"
#else
#include "numbers/ExtendedSoftware.h"
#endif

namespace kelmora {

inline Extended Extended::Abs() const {
    return IsNegative() ? -*this : *this;
}

} // namespace kelmora
