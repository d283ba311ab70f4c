#pragma once

// The interpolating polynomial through the window Calculate takes, in Newton's and Neville's
// forms: every entry of the form's table and how the estimate comes from it, in the extended
// format as Calculate computes (each entry carried in the extended format, rounded to a double
// when it is stored) or under an arithmetic rule (each operation's exact result rounded by the
// rule, in the order each function states).
#include "core/ArithmeticRule.h"
#include "core/Decimal.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora {

enum class FormKind { Lagrange, Newton, Neville };
inline constexpr FormKind FormKinds[] = {FormKind::Lagrange, FormKind::Newton, FormKind::Neville};
// Their names and titles in that order, for a view's choice.
inline constexpr std::string_view FormKindNames[] = {"lagrange", "newton", "neville"};
inline constexpr std::string_view FormTitles[] = {"Lagrange's form", "Newton's form",
                                                  "Neville's tableau"};

// "lagrange", "newton", "neville" as options and files spell them; nothing for another text.
std::optional<FormKind> ParseFormKind(std::string_view text);
std::string_view FormKindName(FormKind kind);
// "Lagrange's form", "Newton's form", "Neville's tableau".
std::string_view FormTitle(FormKind kind);

// A form's table over the window's n rows: entries[k][i] is the entry of order k from row i
// (over rows i to i + k): Newton's divided difference f[xi, ..., xi+k], Neville's P(i..i+k)(x);
// entries[0] holds the ys. Newton's coefficients are entries[k][0]; its nested evaluation keeps
// the value after each step, from the highest coefficient down. A fault (two equal x's, a
// value beyond the range) ends the table where it struck: the entries reached stay.
template <typename Number> struct Tableau {
    std::vector<Number> xs;
    std::vector<std::vector<Number>> entries;
    std::vector<Number> nested; // Newton's: after each step, p = p (x - xk) + ck
    std::optional<Number> estimate;
    std::string stop; // the fault's message
};

// In the extended format: Newton's entry (f[xi+1..xi+k] - f[xi..xi+k-1]) / (xi+k - xi), the
// nested step p (x - xk) + ck, Neville's ((x - xi) P(i+1..j) - (x - xj) P(i..j-1)) / (xj - xi),
// each carried whole in the extended format and stored as a double. `kind` is Newton's or
// Neville's (Lagrange's form has no such table: std::invalid_argument).
Tableau<double> FormTableau(FormKind kind, std::span<const double> xs, std::span<const double> ys,
                            double x);

// One entry from the two it comes from and the x's it divides by (its own pair is xi and xj, its
// first and last row: a check tries other pairs), and Newton's nested step, as FormTableau works
// them: in the extended format, or under a rule in the stated order.
struct ExtendedEntries {
    double x; // the angle
    double Newton(double upper, double lower, double xa, double xb) const;
    double Neville(double upper, double lower, double xi, double xj, double xa, double xb) const;
    double Nested(double p, double xk, double ck) const;
};
struct RuleEntries {
    ArithmeticRule rule;
    Decimal x; // the angle as the rule holds it
    Decimal Newton(const Decimal& upper, const Decimal& lower, const Decimal& xa,
                   const Decimal& xb) const;
    Decimal Neville(const Decimal& upper, const Decimal& lower, const Decimal& xi,
                    const Decimal& xj, const Decimal& xa, const Decimal& xb) const;
    Decimal Nested(const Decimal& p, const Decimal& xk, const Decimal& ck) const;
};

// Under a rule that is not the exact one, from the texts as Calculate reads them (each input
// rounded by the rule first). Newton's entry: the difference of the two entries, the difference
// of the two x's, then the quotient; the nested step: (x - xk), its product with p, then the sum
// with ck. Neville's entry: (x - xi), its product with P(i+1..j), (x - xj), its product with
// P(i..j-1), their difference, (xj - xi), then the quotient. Each result rounded by the rule. A
// text that is not a number is a ConversionError, as Calculate reports it.
Tableau<Decimal> FormTableau(FormKind kind, const ArithmeticRule& rule, std::string_view x,
                             const std::vector<std::string>& xs, const std::vector<std::string>& ys,
                             char mark = '.');

// An entry's name in the window's indices: "f[x0, x1]", "f[x1..x3]", "P[0, 1]", "P[1..3]".
std::string TableauEntryName(FormKind kind, std::int32_t order, std::int32_t from);

} // namespace kelmora
