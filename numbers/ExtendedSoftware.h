#pragma once

// Extended in integer arithmetic (SoftExtended.h). Included by Extended.h only.
#include <cmath>

namespace kelmora {

inline Extended::Extended(double value) : value_(soft::FromDouble(value)) {}

// Infinities and NaNs share the largest biased exponent, so one test catches both, and both are
// reported as Overflow.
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
    // With both operands known to be finite, 0 / 0 is InvalidOperation and 5 / 0 is
    // DivisionByZero.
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
    // A finite extended value can still exceed the double range: 1E400 passes RequireFinite and
    // turns infinite only in the conversion.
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
// Accepts the bits without a finiteness check here, unlike Bits().
inline Extended Extended::FromBits(soft::ExtendedBits bits) {
    return Of(bits);
}
inline soft::ExtendedBits Extended::Bits() const {
    RequireFinite();
    return value_;
}

} // namespace kelmora
