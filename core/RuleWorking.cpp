/*
 * Works a Lagrange estimate in decimal arithmetic, rounding after each operation, and turns the
 * result into table rows, an error ledger and the texts a view shows. WorkUnderRule reads its
 * inputs through ReadUnderRule and fills a RuleWorking, which RuleWorkingRows and
 * MeasureRuleLedger then read; DescribeRuleWorking joins their results with the exact working's
 * reason and bound. An arithmetic fault inside the term loop is recorded rather than thrown, so
 * readers of a RuleWorking must test its estimate before using it.
 */
#include "core/RuleWorking.h"

#include "core/BoundTexts.h"
#include "numbers/Errors.h"
#include "numbers/FloatEnvironment.h"
#include "numbers/NumberText.h"
#include "numbers/Sine.h"

namespace kelmora {

Decimal ReadUnderRule(std::string_view text, const ArithmeticRule& rule, char mark) {
    const auto value = Decimal::Parse(text, mark);
    // A text that does not parse throws here. WorkUnderRule calls this before its try block, so
    // the conversion error reaches its caller instead of becoming a stop message.
    if (!value)
        throw ConversionError(text);
    return value->Rounded(rule);
}

RuleWorking WorkUnderRule(const ArithmeticRule& rule, std::string_view xText,
                          const std::vector<std::string>& xTexts,
                          const std::vector<std::string>& yTexts, char mark) {
    RuleWorking w;
    const Decimal x = ReadUnderRule(xText, rule, mark);
    // Rows are taken in pairs up to the shorter list, so xs and ys end with equal lengths and the
    // loops below can index both by n.
    for (std::size_t i = 0; i < xTexts.size() && i < yTexts.size(); ++i) {
        w.xs.push_back(ReadUnderRule(xTexts[i], rule, mark));
        w.ys.push_back(ReadUnderRule(yTexts[i], rule, mark));
    }
    const std::size_t n = w.xs.size();
    const Decimal one = *Decimal::Parse("1");
    // Each difference (x - xj) as the rule holds it: the same in every term's numerator.
    std::vector<Decimal> fromX;
    for (std::size_t j = 0; j < n; ++j)
        fromX.push_back((x - w.xs[j]).Rounded(rule));
    Decimal sum;
    try {
        // The four columns get an empty entry before the row's arithmetic starts. A fault halfway
        // therefore leaves the finished figures in place and the rest of that row blank.
        for (std::size_t i = 0; i < n; ++i) {
            w.numerators.emplace_back();
            w.denominators.emplace_back();
            w.terms.emplace_back();
            w.sums.emplace_back();
            Decimal numerator = one;
            // For x = 30 and rows at 0, 20 and 40, row 0 skips its own difference and takes 1,
            // then 10, then 10 * -10 = -100. Each product is rounded before the next one, so the
            // order of the factors can change the last digit. With a single row no factor is taken
            // and the numerator stays 1.
            for (std::size_t j = 0; j < n; ++j)
                if (j != i)
                    numerator = (fromX[j] * numerator).Rounded(rule);
            w.numerators.back() = numerator;
            Decimal denominator = one;
            // These differences depend on i as well as k, so they are formed and rounded here. In
            // the same example row 0 gives -20, then -40 * -20 = 800. Two rows whose x values are
            // equal once rounded make the denominator zero.
            for (std::size_t k = 0; k < n; ++k)
                if (k != i)
                    denominator = ((w.xs[i] - w.xs[k]).Rounded(rule) * denominator).Rounded(rule);
            w.denominators.back() = denominator;
            // The quotient is rounded before it meets yi: -100 / 800 = -0.125 is multiplied by y0,
            // and that product is rounded again. Multiplying by yi first would round at other
            // steps and could give another estimate.
            const Decimal term =
                (Decimal::Divide(numerator, denominator, rule) * w.ys[i]).Rounded(rule);
            w.terms.back() = term;
            sum = (term + sum).Rounded(rule);
            w.sums.back() = sum;
        }
        // Reached only when the loop has run to its end, so a set estimate means that each row's
        // figures are complete.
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
        // Covers two kinds of gap. If row 1 of three faults in its division, terms has two
        // entries, the second one empty, and row 2 has no entry at all; both cells come out blank
        // and the table keeps one line for each x.
        const auto at = [&](const std::vector<std::optional<Decimal>>& values) {
            return i < values.size() ? shown(values[i]) : std::string();
        };
        rows.push_back({FormatNumber("%d", first + static_cast<std::int32_t>(i)),
                        w.xs[i].Text(rule, mark), w.ys[i].Text(rule, mark), at(w.numerators),
                        at(w.denominators), at(w.terms), at(w.sums)});
    }
    return rows;
}

RuleLedger MeasureRuleLedger(const RuleWorking& working, const ArithmeticRule& rule,
                             std::optional<double> estimate, std::span<const double> xs,
                             std::span<const double> ys, double x, char mark) {
    RuleLedger ledger;
    // The estimate text stays empty here, which is how RuleLedgerLine recognises a stopped loop.
    if (!working.estimate) {
        ledger.stop = working.stop;
        return ledger;
    }
    ledger.estimate = working.estimate->Text(rule, mark);
    // Declared ahead of the bound and the figures below, and alive until the function returns, so
    // they are all computed while it is in force.
    const StandardFloatEnvironment environment;
    // The two parts are set together or not at all. RuleLedgerLine relies on this: it tests the
    // interpolation part and then prints both.
    if (const BoundTexts bound = DescribeBound(xs, ys, x, mark);
        bound.holds && !bound.total.empty()) {
        ledger.interpolation = bound.interpolation;
        ledger.table = bound.tableRounding;
    }
    double ruled = 0;
    try {
        // A decimal estimate can be too large for a double. The fault then sets beyondRange and
        // ends the ledger without the arithmetic and error figures.
        ruled = working.estimate->ToDouble();
    } catch (const ArithmeticFault&) {
        ledger.beyondRange = true;
        return ledger;
    }
    const auto percent = [mark](Extended value) {
        return FormatWorkingNumber(value * 100, mark) + " %";
    };
    // An estimate of 0.5021 against 0.502095 differs by 0.000005, which is shown times 100, as
    // 0.0005 %.
    if (estimate)
        ledger.arithmetic = percent(Extended(ruled - *estimate));
    // At 30 degrees the sine is 0.5, so an estimate of 0.5021 has an error of 0.0021, or 0.21 %.
    ledger.error = percent(Extended(ruled) - SineOfDegrees(x));
    return ledger;
}

std::string RuleLedgerLine(const RuleLedger& ledger) {
    if (ledger.estimate.empty())
        return {};
    // Must come before the figures are joined, since a ledger beyond the range may already hold
    // the bound's parts but has no error to print.
    if (ledger.beyondRange)
        return "Error ledger: the estimate lies beyond the range of numbers";
    // Optional parts are appended with their own punctuation. With neither the bound nor the
    // arithmetic figure the line reads "Error ledger: this estimate's error ...".
    std::string line = "Error ledger:";
    if (!ledger.interpolation.empty())
        line += " interpolation " + ledger.interpolation + ", table " + ledger.table + ",";
    if (!ledger.arithmetic.empty())
        line += " arithmetic " + ledger.arithmetic + ";";
    return line + " this estimate's error " + ledger.error;
}

WorkingTexts DescribeRuleWorking(const WorkingTexts& exact, std::optional<double> estimate,
                                 const RuleWorking& working, const ArithmeticRule& rule,
                                 std::span<const double> xs, std::span<const double> ys, double x,
                                 std::int32_t first, char mark) {
    // Starts from a copy so that the reason and the bound line carry over; the rows, the sum and
    // the ledger are replaced below.
    WorkingTexts texts = exact;
    texts.rows = RuleWorkingRows(working, rule, first, mark);
    texts.exactRows = texts.rows; // decimal texts already: copied as shown
    const std::string name = ArithmeticRuleName(rule);
    const RuleLedger ledger = MeasureRuleLedger(working, rule, estimate, xs, ys, x, mark);
    // For a stopped loop this is an empty text, which also clears any ledger that came with the
    // copy.
    texts.ledger = RuleLedgerLine(ledger);
    if (!working.estimate) {
        texts.sum = "Stopped: " + working.stop + " (" + name + ")";
        return texts;
    }
    texts.sum = "Sum = " + ledger.estimate + " in " + name;
    if (estimate)
        texts.sum += "; " + FormatNumber("%8.6f", *estimate, mark) + " in the extended format";
    return texts;
}

} // namespace kelmora
