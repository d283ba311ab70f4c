#pragma once

#include "core/ArithmeticRule.h"
#include "core/Limbs.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora {

// A decimal number held exactly: (-1)^negative x coefficient x 10^exponent, the coefficient a
// natural number of any size in base 10^9 limbs, least significant first. Zero has no sign.
class Decimal {
public:
    Decimal() = default;

    // A number text as the window reads one (blanks, sign, digits with the decimal mark, an
    // exponent), held exactly; nothing for any other text or an exponent beyond +-100000.
    static std::optional<Decimal> Parse(std::string_view text, char mark = '.');

    // A double's value, every digit of it (a double is a dyadic fraction: a finite decimal).
    static Decimal Exactly(double value) noexcept;

    bool IsZero() const noexcept { return limbs_.empty(); }
    bool IsNegative() const noexcept { return negative_; }

    // Exact sums, differences and products.
    friend Decimal operator+(const Decimal& a, const Decimal& b) noexcept;
    friend Decimal operator-(const Decimal& a, const Decimal& b) noexcept;
    friend Decimal operator*(const Decimal& a, const Decimal& b) noexcept;
    Decimal operator-() const noexcept;

    // The value as the rule holds it; an exact rule leaves it as it is.
    Decimal Rounded(const ArithmeticRule& rule) const noexcept;
    // a / b rounded by the rule from its exact value. Throws ArithmeticFault: division by
    // zero, or an invalid operation for 0 / 0; an exact rule is a programming error
    // (std::invalid_argument): a quotient such as 1/3 has no exact decimal.
    static Decimal Divide(const Decimal& a, const Decimal& b, const ArithmeticRule& rule);

    // The value as the rule shows it: exactly k significant digits (trailing zeros kept) or
    // exactly d decimals; plain, or in the exponent form ("5.021E-9", "1.235E20") for a k-digit
    // value below 0.0001 or at 10^k and above.
    std::string Text(const ArithmeticRule& rule, char mark = '.') const;
    // Every digit, plain, with the decimal mark: for tests and the exact comparisons.
    std::string ExactText(char mark = '.') const;

    // The nearest double (for the estimate's error against the sine).
    double ToDouble() const;
    // The value to about 15 significant digits, quickly and with the same bits everywhere (by
    // exact powers of ten): for weighing, never for a result; infinite beyond the doubles.
    double Approximate() const noexcept;

    friend bool operator==(const Decimal& a, const Decimal& b) noexcept;

private:
    Decimal(bool negative, Limbs limbs, std::int64_t exponent) noexcept;
    int DigitCount() const noexcept;
    Decimal Quantized(std::int64_t exponent,
                      bool chop) const noexcept; // to a multiple of 10^exponent

    bool negative_ = false;
    Limbs limbs_;
    std::int64_t exponent_ = 0;
};

} // namespace kelmora
