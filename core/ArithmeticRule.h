#pragma once

// The exercises' arithmetic rules, their spellings and their names, apart from the arithmetic
// that follows them (core/Decimal.h).
#include <optional>
#include <string>
#include <string_view>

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

} // namespace kelmora
