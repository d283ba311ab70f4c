/*
 * Carries extended values in the processor's own long double, so the operators are single machine
 * operations. Sums, differences and products are left unchecked and may become an infinity or a
 * NaN, which is the mark for overflow. Division, comparison, the sign and zero queries, the
 * encoding and the narrowing to double test for that mark and raise the fault.
 */
#pragma once

// Extended on an x87 unit: long double is the format itself. Included by Extended.h only.
#include <cmath>
#include <cstring>

namespace kelmora {

inline Extended::Extended(double value) : value_(value) {}

inline void Extended::RequireFinite() const {
    if (!std::isfinite(value_)) [[unlikely]]
        RaiseArithmeticFault(ArithmeticFault::Kind::Overflow);
}

inline Extended operator+(const Extended& a, const Extended& b) {
    return Extended::Of(a.value_ + b.value_);
}
// Two marked operands can give infinity - infinity, a NaN, which still counts as marked.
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
    // Matches -0 as well. So 1/0 raises division by zero and 0/0 an invalid operation, while a
    // quotient beyond the range is only marked.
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
// With both sides finite the result is never unordered.
inline std::partial_ordering operator<=>(const Extended& a, const Extended& b) {
    a.RequireFinite();
    b.RequireFinite();
    return a.value_ <=> b.value_;
}
inline double Extended::ToDouble() const {
    // A marked value narrows to an infinity or a NaN as well: one check covers both.
    const double stored = static_cast<double>(value_);
    // Also catches finite extended values too large for a double, such as 1e400.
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
// Copies the 8 significand bytes, then the 2 of sign and exponent, the x87 memory order; padding
// after these 10 bytes is not written.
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

} // namespace kelmora
