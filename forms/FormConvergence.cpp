/*
 * Extends a convergence table with Newton's and Neville's estimates under a rounding rule. For
 * each row it picks the window for that row's points count, builds both tableaus from the decimal
 * texts and appends one cell per form.
 */
#include "forms/FormConvergence.h"

#include "core/RuleConvergence.h"
#include "forms/Tableau.h"
#include "numbers/Errors.h"
#include "numbers/FloatEnvironment.h"

namespace kelmora {

void AddFormColumns(ConvergenceTexts& texts, const ArithmeticRule& rule, std::string_view x,
                    const std::vector<std::string>& xTexts, const std::vector<std::string>& yTexts,
                    const SampleArray& xs, std::int32_t sampleCount, double angle, char mark) {
    if (rule.IsExact())
        return;
    const StandardFloatEnvironment environment;
    texts.columns.emplace_back(NewtonEstimateColumn);
    texts.columns.emplace_back(NevilleEstimateColumn);
    for (ConvergenceRow& row : texts.rows) {
        const WindowRowTexts window =
            WindowTexts(row.points, xTexts, yTexts, xs, sampleCount, angle);
        // The kinds must run in the order in which the two captions were added above, or the
        // estimates would appear under the wrong heading.
        for (const FormKind kind : {FormKind::Newton, FormKind::Neville}) {
            std::string cell;
            try {
                const Tableau<Decimal> table =
                    FormTableau(kind, rule, x, window.xs, window.ys, mark);
                // A form can fail by returning a tableau without an estimate or by throwing. Both
                // end up as text in the cell, so one failure does not lose the other form or the
                // remaining rows.
                cell = table.estimate ? table.estimate->Text(rule, mark) : "Stopped: " + table.stop;
            } catch (const Error& fault) {
                cell = "Stopped: " + ReportText(fault.message());
            }
            row.cells.push_back(std::move(cell));
        }
    }
}

} // namespace kelmora
