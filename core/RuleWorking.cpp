#include "core/RuleWorking.h"

#include "core/BoundTexts.h"
#include "numbers/Errors.h"
#include "numbers/FloatEnvironment.h"
#include "numbers/NumberText.h"
#include "numbers/Sine.h"

namespace kelmora {

namespace {

Decimal Read(std::string_view text, const ArithmeticRule& rule, char mark) {
    const auto value = Decimal::Parse(text, mark);
    if (!value)
        throw ConversionError(text);
    return value->Rounded(rule);
}

} // namespace

RuleWorking WorkUnderRule(const ArithmeticRule& rule, std::string_view xText,
                          const std::vector<std::string>& xTexts,
                          const std::vector<std::string>& yTexts, char mark) {
    RuleWorking w;
    const Decimal x = Read(xText, rule, mark);
    for (std::size_t i = 0; i < xTexts.size() && i < yTexts.size(); ++i) {
        w.xs.push_back(Read(xTexts[i], rule, mark));
        w.ys.push_back(Read(yTexts[i], rule, mark));
    }
    const std::size_t n = w.xs.size();
    const Decimal one = *Decimal::Parse("1");
    Decimal sum;
    try {
        for (std::size_t i = 0; i < n; ++i) {
            w.numerators.emplace_back();
            w.denominators.emplace_back();
            w.terms.emplace_back();
            w.sums.emplace_back();
            Decimal numerator = one;
            for (std::size_t j = 0; j < n; ++j)
                if (j != i)
                    numerator = ((x - w.xs[j]).Rounded(rule) * numerator).Rounded(rule);
            w.numerators.back() = numerator;
            Decimal denominator = one;
            for (std::size_t k = 0; k < n; ++k)
                if (k != i)
                    denominator = ((w.xs[i] - w.xs[k]).Rounded(rule) * denominator).Rounded(rule);
            w.denominators.back() = denominator;
            const Decimal term =
                (Decimal::Divide(numerator, denominator, rule) * w.ys[i]).Rounded(rule);
            w.terms.back() = term;
            sum = (term + sum).Rounded(rule);
            w.sums.back() = sum;
        }
        w.estimate = sum;
    } catch (const ArithmeticFault& fault) {
        w.stop = ReportText(fault.message());
    }
    return w;
}

std::vector<std::array<std::string, WorkingColumns.size()>>
RuleWorkingRows(const RuleWorking& w, const ArithmeticRule& rule, std::int32_t first, char mark) {
    const auto shown = [&](const std::optional<Decimal>& value) {
        return value ? value->Text(rule, mark) : std::string();
    };
    std::vector<std::array<std::string, WorkingColumns.size()>> rows;
    for (std::size_t i = 0; i < w.xs.size(); ++i) {
        const auto at = [&](const std::vector<std::optional<Decimal>>& values) {
            return i < values.size() ? shown(values[i]) : std::string();
        };
        rows.push_back({FormatNumber("%d", first + static_cast<std::int32_t>(i)),
                        w.xs[i].Text(rule, mark), w.ys[i].Text(rule, mark), at(w.numerators),
                        at(w.denominators), at(w.terms), at(w.sums)});
    }
    return rows;
}

WorkingTexts DescribeRuleWorking(const WorkingTexts& exact, std::optional<double> estimate,
                                 const RuleWorking& working, const ArithmeticRule& rule,
                                 std::span<const double> xs, std::span<const double> ys, double x,
                                 std::int32_t first, char mark) {
    WorkingTexts texts = exact;
    texts.rows = RuleWorkingRows(working, rule, first, mark);
    texts.exactRows = texts.rows; // decimal texts already: copied as shown
    const std::string name = ArithmeticRuleName(rule);
    if (!working.estimate) {
        texts.sum = "Stopped: " + working.stop + " (" + name + ")";
        texts.ledger.clear();
        return texts;
    }
    texts.sum = "Sum = " + working.estimate->Text(rule, mark) + " in " + name;
    if (estimate)
        texts.sum += "; " + FormatNumber("%8.6f", *estimate, mark) + " in the extended format";
    const StandardFloatEnvironment environment;
    const BoundTexts bound = DescribeBound(xs, ys, x, mark);
    double ruled = 0;
    try {
        ruled = working.estimate->ToDouble();
    } catch (const ArithmeticFault&) {
        texts.ledger = "Error ledger: the estimate lies beyond the range of numbers";
        return texts;
    }
    const auto percent = [mark](double value) {
        return FormatWorkingNumber(Extended(value) * 100, mark) + " %";
    };
    texts.ledger = "Error ledger:";
    if (bound.holds && !bound.total.empty())
        texts.ledger +=
            " interpolation " + bound.interpolation + ", table " + bound.tableRounding + ",";
    if (estimate)
        texts.ledger += " arithmetic " + percent(ruled - *estimate) + ";";
    texts.ledger +=
        " this estimate's error " + percent((Extended(ruled) - SineOfDegrees(x)).ToDouble());
    return texts;
}

} // namespace kelmora
