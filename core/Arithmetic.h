#pragma once

#include "Errors.h"
#include "Extended.h"

#include <cmath>

namespace kelmora {

// Clears the sticky floating-point flags (faults are detected by value, not trapped, so none
// may linger) and throws.
[[noreturn]] void RaiseArithmeticFault(ArithmeticFault::Kind kind);

// Rounds an extended value into a double; overflow raises instead of storing an infinity,
// and the caller's variable keeps its old value because nothing is assigned.
inline double StoreDouble(long double value) {
    const double stored = static_cast<double>(value);
    if (!std::isfinite(stored)) [[unlikely]]
        RaiseArithmeticFault(std::isnan(stored) ? ArithmeticFault::Kind::InvalidOperation
                                                : ArithmeticFault::Kind::Overflow);
    return stored;
}

// Extended quotient with the division faults raised instead of an infinity or a NaN.
inline long double Divide(long double numerator, long double denominator) {
    if (denominator == 0.0L) [[unlikely]]
        RaiseArithmeticFault(numerator == 0.0L ? ArithmeticFault::Kind::InvalidOperation
                                               : ArithmeticFault::Kind::DivisionByZero);
    const long double quotient = numerator / denominator;
    if (std::isinf(quotient)) [[unlikely]]
        RaiseArithmeticFault(ArithmeticFault::Kind::Overflow);
    return quotient;
}

} // namespace kelmora
