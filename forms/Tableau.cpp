#include "forms/Tableau.h"

#include "numbers/Arithmetic.h"
#include "numbers/Errors.h"
#include "numbers/FloatEnvironment.h"
#include "numbers/NumberText.h"

namespace kelmora {

namespace {

// The table's entries order by order, each from the two before it by `entry(k, i)`; a fault
// stops the table where it struck.
template <typename Number, typename Entry>
void FillTable(Tableau<Number>& table, std::size_t n, const Entry& entry) {
    for (std::size_t k = 1; k < n; ++k) {
        table.entries.emplace_back();
        for (std::size_t i = 0; i + k < n; ++i)
            table.entries[k].push_back(entry(k, i));
    }
}

Decimal Read(std::string_view text, const ArithmeticRule& rule, char mark) {
    const auto value = Decimal::Parse(text, mark);
    if (!value)
        throw ConversionError(text);
    return value->Rounded(rule);
}

// The window's texts as the rule holds them, the angle last.
struct RuledInputs {
    Decimal x;
    std::vector<Decimal> ys;
};

RuledInputs ReadUnderRule(Tableau<Decimal>& table, const ArithmeticRule& rule,
                          std::string_view xText, const std::vector<std::string>& xTexts,
                          const std::vector<std::string>& yTexts, char mark) {
    RuledInputs in{Read(xText, rule, mark), {}};
    for (std::size_t i = 0; i < xTexts.size() && i < yTexts.size(); ++i) {
        table.xs.push_back(Read(xTexts[i], rule, mark));
        in.ys.push_back(Read(yTexts[i], rule, mark));
    }
    return in;
}

} // namespace

std::optional<FormKind> ParseFormKind(std::string_view text) {
    for (std::size_t k = 0; k < std::size(FormKinds); ++k)
        if (text == FormKindNames[k])
            return FormKinds[k];
    return std::nullopt;
}

std::string_view FormKindName(FormKind kind) {
    return FormKindNames[static_cast<std::size_t>(kind)];
}

std::string_view FormTitle(FormKind kind) {
    return FormTitles[static_cast<std::size_t>(kind)];
}

Tableau<double> NewtonTableau(std::span<const double> xs, std::span<const double> ys, double x) {
    const StandardFloatEnvironment environment;
    Tableau<double> table;
    table.xs.assign(xs.begin(), xs.end());
    table.entries.emplace_back(ys.begin(), ys.end());
    const std::size_t n = std::min(xs.size(), ys.size());
    try {
        FillTable(table, n, [&](std::size_t k, std::size_t i) {
            const std::vector<double>& before = table.entries[k - 1];
            return StoreDouble((Extended(before[i + 1]) - before[i]) /
                               (Extended(xs[i + k]) - xs[i]));
        });
        if (n == 0)
            return table;
        double p = table.entries[n - 1][0];
        for (std::size_t k = n - 1; k-- > 0;) {
            p = StoreDouble(Extended(p) * (Extended(x) - xs[k]) + table.entries[k][0]);
            table.nested.push_back(p);
        }
        table.estimate = p;
    } catch (const ArithmeticFault& fault) {
        table.stop = ReportText(fault.message());
    }
    return table;
}

Tableau<double> NevilleTableau(std::span<const double> xs, std::span<const double> ys, double x) {
    const StandardFloatEnvironment environment;
    Tableau<double> table;
    table.xs.assign(xs.begin(), xs.end());
    table.entries.emplace_back(ys.begin(), ys.end());
    const std::size_t n = std::min(xs.size(), ys.size());
    try {
        FillTable(table, n, [&](std::size_t k, std::size_t i) {
            const std::vector<double>& before = table.entries[k - 1];
            const std::size_t j = i + k;
            return StoreDouble(
                ((Extended(x) - xs[i]) * before[i + 1] - (Extended(x) - xs[j]) * before[i]) /
                (Extended(xs[j]) - xs[i]));
        });
        if (n > 0)
            table.estimate = table.entries[n - 1][0];
    } catch (const ArithmeticFault& fault) {
        table.stop = ReportText(fault.message());
    }
    return table;
}

Tableau<Decimal> NewtonTableau(const ArithmeticRule& rule, std::string_view xText,
                               const std::vector<std::string>& xTexts,
                               const std::vector<std::string>& yTexts, char mark) {
    Tableau<Decimal> table;
    RuledInputs in = ReadUnderRule(table, rule, xText, xTexts, yTexts, mark);
    const std::vector<Decimal>& xs = table.xs;
    const std::size_t n = xs.size();
    table.entries.push_back(std::move(in.ys));
    try {
        FillTable(table, n, [&](std::size_t k, std::size_t i) {
            const std::vector<Decimal>& before = table.entries[k - 1];
            const Decimal rise = (before[i + 1] - before[i]).Rounded(rule);
            const Decimal run = (xs[i + k] - xs[i]).Rounded(rule);
            return Decimal::Divide(rise, run, rule);
        });
        if (n == 0)
            return table;
        Decimal p = table.entries[n - 1][0];
        for (std::size_t k = n - 1; k-- > 0;) {
            const Decimal from = (in.x - xs[k]).Rounded(rule);
            p = ((p * from).Rounded(rule) + table.entries[k][0]).Rounded(rule);
            table.nested.push_back(p);
        }
        table.estimate = p;
    } catch (const ArithmeticFault& fault) {
        table.stop = ReportText(fault.message());
    }
    return table;
}

Tableau<Decimal> NevilleTableau(const ArithmeticRule& rule, std::string_view xText,
                                const std::vector<std::string>& xTexts,
                                const std::vector<std::string>& yTexts, char mark) {
    Tableau<Decimal> table;
    RuledInputs in = ReadUnderRule(table, rule, xText, xTexts, yTexts, mark);
    const std::vector<Decimal>& xs = table.xs;
    const std::size_t n = xs.size();
    table.entries.push_back(std::move(in.ys));
    try {
        FillTable(table, n, [&](std::size_t k, std::size_t i) {
            const std::vector<Decimal>& before = table.entries[k - 1];
            const std::size_t j = i + k;
            const Decimal upper = ((in.x - xs[i]).Rounded(rule) * before[i + 1]).Rounded(rule);
            const Decimal lower = ((in.x - xs[j]).Rounded(rule) * before[i]).Rounded(rule);
            return Decimal::Divide((upper - lower).Rounded(rule), (xs[j] - xs[i]).Rounded(rule),
                                   rule);
        });
        if (n > 0)
            table.estimate = table.entries[n - 1][0];
    } catch (const ArithmeticFault& fault) {
        table.stop = ReportText(fault.message());
    }
    return table;
}

} // namespace kelmora
