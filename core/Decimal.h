#pragma once

#include "core/Limbs.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora {

// The textbooks' arithmetic rules: every input and every operation's exact result rounded to k
// significant digits or to d decimal places, half-way cases away from zero ("rounding") or
// toward zero ("chopping"). Exact is the program's own arithmetic (the extended format).
struct ArithmeticRule {
    enum class Kind { Exact, DigitsRounded, DigitsChopped, PlacesRounded, PlacesChopped };
    Kind kind = Kind::Exact;
    int count = 0; // k (2 to 15) or d (0 to 12)

    bool IsExact() const { return kind == Kind::Exact; }
    bool Chops() const { return kind == Kind::DigitsChopped || kind == Kind::PlacesChopped; }
    bool ByDigits() const { return kind == Kind::DigitsRounded || kind == Kind::DigitsChopped; }
    friend bool operator==(const ArithmeticRule&, const ArithmeticRule&) = default;
};

inline constexpr int FewestDigits = 2, MostDigits = 15, MostPlaces = 12;

// The rules as a view offers them and the command line spells them, a kind at a time: its
// caption, its name ("round" in "round:4"), and the counts it takes (none for Exact), with the
// count a view starts from.
struct ArithmeticRuleKind {
    ArithmeticRule::Kind kind;
    std::string_view caption;
    std::string_view name;
    int fewest, most, usual;
};
inline constexpr ArithmeticRuleKind ArithmeticRuleKinds[] = {
    {ArithmeticRule::Kind::Exact, "Exact (extended format)", "exact", 0, 0, 0},
    {ArithmeticRule::Kind::DigitsRounded, "Significant digits, rounded", "round", FewestDigits,
     MostDigits, 4},
    {ArithmeticRule::Kind::DigitsChopped, "Significant digits, chopped", "chop", FewestDigits,
     MostDigits, 4},
    {ArithmeticRule::Kind::PlacesRounded, "Decimal places, rounded", "decimals", 0, MostPlaces, 6},
    {ArithmeticRule::Kind::PlacesChopped, "Decimal places, chopped", "decimals-chop", 0, MostPlaces,
     6},
};
inline constexpr std::string_view ArithmeticRuleCaption = "Arithmetic";
inline constexpr std::string_view ArithmeticRuleHint =
    "The arithmetic the working and the convergence follow: the extended format, as "
    "Calculate, or an exercise's "
    "rule, every input and every step rounded or chopped to so many significant digits or "
    "decimal places; the results never change";

// "exact", "round:K", "chop:K", "decimals:D" or "decimals-chop:D"; nothing for any other text
// or a count out of its range.
std::optional<ArithmeticRule> ParseArithmeticRule(std::string_view text);
// The rule as ParseArithmeticRule reads it.
std::string ArithmeticRuleSpelling(const ArithmeticRule& rule);
// "4 significant digits, rounded after every operation", "Exact (the 80-bit extended format)".
std::string ArithmeticRuleName(const ArithmeticRule& rule);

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
