/*
 * Builds the triangular table of an interpolating polynomial, in doubles or in decimals under a
 * rounding rule, and takes the estimate from it. Both FormTableau overloads refuse Lagrange's
 * form, fill xs and order 0, then hand the table to Work, which is written once and gets its
 * arithmetic from ExtendedEntries or RuleEntries. A fault inside Work becomes the table's stop
 * text, while an exception from reading the inputs goes to the caller.
 */
#include "forms/Tableau.h"

#include "core/RuleWorking.h"

#include "numbers/Arithmetic.h"
#include "numbers/Errors.h"
#include "numbers/FloatEnvironment.h"
#include "numbers/NumberText.h"

#include <stdexcept>

namespace kelmora {

namespace {

// The table from its rows (table.xs, entries[0]) in the form's arithmetic: order by order, each
// entry from the two before it, then Newton's nested evaluation or Neville's apex. A fault stops
// the table where it struck.
template <typename Number, typename Entries>
void Work(FormKind kind, const Entries& arithmetic, Tableau<Number>& table) {
    const std::vector<Number>& xs = table.xs;
    const std::size_t n = std::min(xs.size(), table.entries[0].size());
    try {
        for (std::size_t k = 1; k < n; ++k) {
            table.entries.emplace_back();
            // Order k has n - k entries: four rows give 4, 3, 2 and 1. The references below stay
            // valid during push_back because only the inner vector of order k grows; the outer one
            // grew before they were taken.
            for (std::size_t i = 0; i + k < n; ++i) {
                const Number& upper = table.entries[k - 1][i + 1];
                const Number& lower = table.entries[k - 1][i];
                const std::size_t j = i + k;
                table.entries[k].push_back(
                    kind == FormKind::Newton
                        ? arithmetic.Newton(upper, lower, xs[i], xs[j])
                        : arithmetic.Neville(upper, lower, xs[i], xs[j], xs[i], xs[j]));
            }
        }
        if (n == 0)
            return;
        // Anything but Newton is worked as Neville here, which is why RequireTable has to turn
        // Lagrange away first.
        if (kind != FormKind::Newton) {
            table.estimate = table.entries[n - 1][0];
            return;
        }
        Number p = table.entries[n - 1][0];
        // Starts at k = n - 2, so three rows give two nested values, and a single row gives none
        // and leaves its y as the estimate.
        for (std::size_t k = n - 1; k-- > 0;) {
            p = arithmetic.Nested(p, xs[k], table.entries[k][0]);
            table.nested.push_back(p);
        }
        table.estimate = p;
    } catch (const ArithmeticFault& fault) {
        // The estimate is set last, so it stays empty after a fault. The last order may then be
        // short or even empty, since it is added before its first entry is worked.
        table.stop = ReportText(fault.message());
    }
}

void RequireTable(FormKind kind) {
    if (kind == FormKind::Lagrange)
        throw std::invalid_argument("Lagrange's form has no table");
}

} // namespace

Tableau<double> FormTableau(FormKind kind, std::span<const double> xs, std::span<const double> ys,
                            double x) {
    RequireTable(kind);
    // Lives until the return, so it spans all the arithmetic in Work.
    const StandardFloatEnvironment environment;
    Tableau<double> table;
    table.xs.assign(xs.begin(), xs.end());
    table.entries.emplace_back(ys.begin(), ys.end());
    Work(kind, ExtendedEntries{x}, table);
    return table;
}

Tableau<Decimal> FormTableau(FormKind kind, const ArithmeticRule& rule, std::string_view x,
                             const std::vector<std::string>& xTexts,
                             const std::vector<std::string>& yTexts, char mark) {
    RequireTable(kind);
    Tableau<Decimal> table;
    const RuleEntries arithmetic{rule, ReadUnderRule(x, rule, mark)};
    table.entries.emplace_back();
    // Rows beyond the shorter list are not read, so a bad text there raises nothing.
    for (std::size_t i = 0; i < xTexts.size() && i < yTexts.size(); ++i) {
        table.xs.push_back(ReadUnderRule(xTexts[i], rule, mark));
        table.entries[0].push_back(ReadUnderRule(yTexts[i], rule, mark));
    }
    Work(kind, arithmetic, table);
    return table;
}

double ExtendedEntries::Newton(double upper, double lower, double xa, double xb) const {
    return StoreDouble((Extended(upper) - lower) / (Extended(xb) - xa));
}

double ExtendedEntries::Neville(double upper, double lower, double xi, double xj, double xa,
                                double xb) const {
    // The weights cross over: at x = xi the upper term vanishes and the quotient is lower. With xi
    // = 0, xj = 2, x = 1, lower = 10 and upper = 20 it is (20 + 10) / 2 = 15.
    return StoreDouble(((Extended(x) - xi) * upper - (Extended(x) - xj) * lower) /
                       (Extended(xb) - xa));
}

double ExtendedEntries::Nested(double p, double xk, double ck) const {
    return StoreDouble(Extended(p) * (Extended(x) - xk) + ck);
}

Decimal RuleEntries::Newton(const Decimal& upper, const Decimal& lower, const Decimal& xa,
                            const Decimal& xb) const {
    return Decimal::Divide((upper - lower).Rounded(rule), (xb - xa).Rounded(rule), rule);
}

Decimal RuleEntries::Neville(const Decimal& upper, const Decimal& lower, const Decimal& xi,
                             const Decimal& xj, const Decimal& xa, const Decimal& xb) const {
    const Decimal top = ((x - xi).Rounded(rule) * upper).Rounded(rule);
    const Decimal bottom = ((x - xj).Rounded(rule) * lower).Rounded(rule);
    return Decimal::Divide((top - bottom).Rounded(rule), (xb - xa).Rounded(rule), rule);
}

Decimal RuleEntries::Nested(const Decimal& p, const Decimal& xk, const Decimal& ck) const {
    // Rounding after each operation changes digits: chopping to two digits, p = 1.5, x - xk = 2.5
    // and ck = 0.26 give 3.75, cut to 3.7, then 3.96, cut to 3.9; one cut at the end would give
    // 4.0.
    return ((p * (x - xk).Rounded(rule)).Rounded(rule) + ck).Rounded(rule);
}

std::optional<FormKind> ParseFormKind(std::string_view text) {
    // The match is exact, case included.
    for (std::size_t k = 0; k < std::size(FormKinds); ++k)
        if (text == FormKindNames[k])
            return FormKinds[k];
    return std::nullopt;
}

std::string_view FormKindName(FormKind kind) {
    // The enumerator's value is the index, so the name and title arrays must keep the enum's
    // order.
    return FormKindNames[static_cast<std::size_t>(kind)];
}

std::string_view FormTitle(FormKind kind) {
    return FormTitles[static_cast<std::size_t>(kind)];
}

std::string TableauEntryName(FormKind kind, std::int32_t order, std::int32_t from) {
    const bool newton = kind != FormKind::Neville;
    const auto at = [&](std::int32_t i) { return (newton ? "x" : "") + std::to_string(i); };
    const std::int32_t to = from + order;
    // Order 0 names a single row: from = 2 gives "f[x2]" or "P[2]".
    const std::string inside = order == 0   ? at(from)
                               : order == 1 ? at(from) + ", " + at(to)
                                            : at(from) + ".." + at(to);
    return (newton ? "f[" : "P[") + inside + "]";
}

} // namespace kelmora
