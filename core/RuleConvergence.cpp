/*
 * Adds two columns to a finished convergence table, showing each row's estimate and error when
 * recomputed under an arithmetic rule. For each row, WindowTexts picks the sample texts that the
 * double evaluation would use, WorkUnderRule calculates from them, and ErrorCell compares the
 * outcome with one shared sine.
 */
#include "core/RuleConvergence.h"

#include "core/Lagrange.h"
#include "core/RuleWorking.h"
#include "numbers/Errors.h"
#include "numbers/FloatEnvironment.h"
#include "numbers/NumberText.h"
#include "numbers/Sine.h"

#include <algorithm>

namespace kelmora {

namespace {

// The rule's estimate against the sine, as the error column shows it; an estimate beyond the
// doubles' range has no such figure, as a bound that overflows has none.
std::string ErrorCell(const Decimal& estimate, const Extended& sine, char mark) {
    // Caught here so that an overflow costs only the error cell and the estimate beside it stays.
    try {
        return FormatWorkingNumber((Extended(estimate.ToDouble()) - sine) * 100.0, mark) + " %";
    } catch (const ArithmeticFault&) {
        return "overflow";
    }
}

} // namespace

WindowRowTexts WindowTexts(std::int32_t points, const std::vector<std::string>& xTexts,
                           const std::vector<std::string>& yTexts, const SampleArray& xs,
                           std::int32_t sampleCount, double angle) {
    const auto samples = std::clamp<std::int32_t>(sampleCount, 0, SampleCapacity);
    const std::size_t rows = std::min(xTexts.size(), yTexts.size());
    // Both ends are capped at the rows that have an x and a y text, so short lists give a smaller
    // or empty window. With 5 rows, 3 points and a start of 2, rows 2 to 4 are copied.
    const std::size_t first =
        std::min(rows, static_cast<std::size_t>(LagrangeWindowStart(points, xs, angle, samples)));
    const std::size_t last = std::min(rows, first + static_cast<std::size_t>(std::max(points, 0)));
    return {{xTexts.begin() + first, xTexts.begin() + last},
            {yTexts.begin() + first, yTexts.begin() + last}};
}

void AddRuleColumns(ConvergenceTexts& texts, const ArithmeticRule& rule, std::string_view x,
                    const std::vector<std::string>& xTexts, const std::vector<std::string>& yTexts,
                    const SampleArray& xs, std::int32_t sampleCount, double angle, char mark) {
    if (rule.IsExact())
        return;
    const StandardFloatEnvironment environment;
    texts.caption += "; the rule's columns in " + ArithmeticRuleName(rule);
    texts.columns.emplace_back(RuleEstimateColumn);
    texts.columns.emplace_back(RuleErrorColumn);
    const Extended sine = SineOfDegrees(angle);
    for (ConvergenceRow& row : texts.rows) {
        std::string estimate, error;
        // A fault becomes this row's estimate text, and the remaining rows are still worked.
        try {
            const WindowRowTexts window =
                WindowTexts(row.points, xTexts, yTexts, xs, sampleCount, angle);
            const RuleWorking working = WorkUnderRule(rule, x, window.xs, window.ys, mark);
            if (working.estimate) {
                estimate = working.estimate->Text(rule, mark);
                error = ErrorCell(*working.estimate, sine, mark);
            } else {
                estimate = "Stopped: " + working.stop;
            }
        } catch (const Error& fault) {
            estimate = "Stopped: " + ReportText(fault.message());
        }
        // Both cells are added even when the error is empty, keeping the row in step with the two
        // new headings.
        row.cells.push_back(std::move(estimate));
        row.cells.push_back(std::move(error));
    }
}

} // namespace kelmora
