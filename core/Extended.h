#pragma once

#include "Errors.h"
#include "SoftExtended.h"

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
#include <cstring>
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

#if KELMORA_HARDWARE_EXTENDED

inline Extended::Extended(double value) : value_(value) {}

inline void Extended::RequireFinite() const {
    if (!std::isfinite(value_)) [[unlikely]]
        RaiseArithmeticFault(ArithmeticFault::Kind::Overflow);
}

inline Extended operator+(const Extended& a, const Extended& b) {
    return Extended::Of(a.value_ + b.value_);
}
inline Extended operator-(const Extended& a, const Extended& b) {
    return Extended::Of(a.value_ - b.value_);
}
inline Extended operator*(const Extended& a, const Extended& b) {
    return Extended::Of(a.value_ * b.value_);
}
inline Extended operator/(const Extended& a, const Extended& b) {
    // A division looks at both: a marked divisor would hide its overflow in a zero quotient.
    a.RequireFinite();
    b.RequireFinite();
    if (b.value_ == 0.0L) [[unlikely]] {
        RaiseArithmeticFault(a.value_ == 0.0L ? ArithmeticFault::Kind::InvalidOperation
                                              : ArithmeticFault::Kind::DivisionByZero);
    }
    return Extended::Of(a.value_ / b.value_);
}
inline Extended Extended::operator-() const {
    return Of(-value_);
}
inline bool operator==(const Extended& a, const Extended& b) {
    a.RequireFinite();
    b.RequireFinite();
    return a.value_ == b.value_;
}
inline std::partial_ordering operator<=>(const Extended& a, const Extended& b) {
    a.RequireFinite();
    b.RequireFinite();
    return a.value_ <=> b.value_;
}
inline double Extended::ToDouble() const {
    // A marked value narrows to an infinity or a NaN as well: one check covers both.
    const double stored = static_cast<double>(value_);
    if (!std::isfinite(stored)) [[unlikely]]
        RaiseArithmeticFault(ArithmeticFault::Kind::Overflow);
    return stored;
}
inline bool Extended::IsZero() const {
    RequireFinite();
    return value_ == 0.0L;
}
inline bool Extended::IsNegative() const {
    RequireFinite();
    return std::signbit(value_);
}
inline Extended Extended::FromBits(soft::ExtendedBits bits) {
    Extended result;
    std::memcpy(&result.value_, &bits.significand, sizeof bits.significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&result.value_) + sizeof bits.significand,
                &bits.signExponent, sizeof bits.signExponent);
    return result;
}
inline soft::ExtendedBits Extended::Bits() const {
    RequireFinite();
    soft::ExtendedBits bits;
    std::memcpy(&bits.significand, &value_, sizeof bits.significand);
    std::memcpy(&bits.signExponent,
                reinterpret_cast<const unsigned char*>(&value_) + sizeof bits.significand,
                sizeof bits.signExponent);
    return bits;
}

#else

inline Extended::Extended(double value) : value_(soft::FromDouble(value)) {}

inline void Extended::RequireFinite() const {
    if (soft::BiasedExponent(value_) == soft::kMaxBiasedExponent) [[unlikely]]
        RaiseArithmeticFault(ArithmeticFault::Kind::Overflow);
}

inline Extended operator+(const Extended& a, const Extended& b) {
    return Extended::Of(soft::Add(a.value_, b.value_));
}
inline Extended operator-(const Extended& a, const Extended& b) {
    return Extended::Of(soft::Subtract(a.value_, b.value_));
}
inline Extended operator*(const Extended& a, const Extended& b) {
    return Extended::Of(soft::Multiply(a.value_, b.value_));
}
inline Extended operator/(const Extended& a, const Extended& b) {
    // A division looks at both: a marked divisor would hide its overflow in a zero quotient.
    a.RequireFinite();
    b.RequireFinite();
    if (soft::IsZero(b.value_)) [[unlikely]] {
        RaiseArithmeticFault(soft::IsZero(a.value_) ? ArithmeticFault::Kind::InvalidOperation
                                                    : ArithmeticFault::Kind::DivisionByZero);
    }
    return Extended::Of(soft::Divide(a.value_, b.value_));
}
inline Extended Extended::operator-() const {
    return Of(soft::Negate(value_));
}
inline bool operator==(const Extended& a, const Extended& b) {
    a.RequireFinite();
    b.RequireFinite();
    return soft::Compare(a.value_, b.value_) == 0;
}
inline std::partial_ordering operator<=>(const Extended& a, const Extended& b) {
    a.RequireFinite();
    b.RequireFinite();
    const int order = soft::Compare(a.value_, b.value_); // never unordered: both are finite
    if (order < 0)
        return std::partial_ordering::less;
    return order == 0 ? std::partial_ordering::equivalent : std::partial_ordering::greater;
}
inline double Extended::ToDouble() const {
    RequireFinite();
    const double stored = soft::ToDouble(value_);
    if (std::isinf(stored)) [[unlikely]]
        RaiseArithmeticFault(ArithmeticFault::Kind::Overflow);
    return stored;
}
inline bool Extended::IsZero() const {
    RequireFinite();
    return soft::IsZero(value_);
}
inline bool Extended::IsNegative() const {
    RequireFinite();
    return soft::IsNegative(value_);
}
inline Extended Extended::FromBits(soft::ExtendedBits bits) {
    return Of(bits);
}
inline soft::ExtendedBits Extended::Bits() const {
    RequireFinite();
    return value_;
}

#endif

inline Extended Extended::Abs() const {
    return IsNegative() ? -*this : *this;
}

} // namespace kelmora
