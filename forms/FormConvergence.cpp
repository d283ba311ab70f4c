#include "forms/FormConvergence.h"

#include "core/Lagrange.h"
#include "forms/Tableau.h"
#include "numbers/Errors.h"
#include "numbers/FloatEnvironment.h"

#include <algorithm>

namespace kelmora {

void AddFormColumns(ConvergenceTexts& texts, const ArithmeticRule& rule, std::string_view x,
                    const std::vector<std::string>& xTexts, const std::vector<std::string>& yTexts,
                    const SampleArray& xs, std::int32_t sampleCount, double angle, char mark) {
    if (rule.IsExact())
        return;
    const StandardFloatEnvironment environment;
    texts.columns.emplace_back(NewtonEstimateColumn);
    texts.columns.emplace_back(NevilleEstimateColumn);
    const auto samples = std::clamp<std::int32_t>(sampleCount, 0, SampleCapacity);
    const std::size_t rows = std::min(xTexts.size(), yTexts.size());
    for (ConvergenceRow& row : texts.rows) {
        const std::size_t first = std::min(
            rows, static_cast<std::size_t>(LagrangeWindowStart(row.points, xs, angle, samples)));
        const std::size_t last = std::min(rows, first + static_cast<std::size_t>(row.points));
        const std::vector<std::string> windowXs(xTexts.begin() + first, xTexts.begin() + last);
        const std::vector<std::string> windowYs(yTexts.begin() + first, yTexts.begin() + last);
        for (const FormKind kind : {FormKind::Newton, FormKind::Neville}) {
            std::string cell;
            try {
                const Tableau<Decimal> table =
                    kind == FormKind::Newton ? NewtonTableau(rule, x, windowXs, windowYs, mark)
                                             : NevilleTableau(rule, x, windowXs, windowYs, mark);
                cell = table.estimate ? table.estimate->Text(rule, mark) : "Stopped: " + table.stop;
            } catch (const Error& fault) {
                cell = "Stopped: " + ReportText(fault.message());
            }
            row.cells.push_back(std::move(cell));
        }
    }
}

} // namespace kelmora
