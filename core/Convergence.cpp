#include "core/Convergence.h"

#include "core/BoundTexts.h"
#include "core/Lagrange.h"
#include "core/ResultTexts.h"
#include "numbers/Errors.h"
#include "numbers/FloatEnvironment.h"
#include "numbers/NumberText.h"
#include "numbers/Sine.h"
#include "numbers/TabSeparated.h"

#include <algorithm>
#include <span>

namespace kelmora {

ConvergenceTexts DescribeConvergence(const SampleArray& xs, const SampleArray& ys,
                                     std::int32_t sampleCount, double x, std::int32_t pointsInUse,
                                     char mark) {
    const StandardFloatEnvironment environment;
    ConvergenceTexts texts;
    const std::int32_t samples = std::clamp(sampleCount, 0, SampleCapacity);
    texts.caption = "At x = " + FormatAngle(x, mark) + " over the first " +
                    FormatNumber("%d", samples) + " rows: points 2 to " +
                    FormatNumber("%d", samples - 1);
    const Extended sine = SineOfDegrees(x);
    for (std::int32_t points = 2; points <= samples - 1; ++points) {
        ConvergenceRow row;
        row.cells.resize(ConvergenceColumns.size());
        row.points = points;
        row.inUse = points == pointsInUse;
        row.cells[0] = FormatNumber("%d", points) + (row.inUse ? " (in use)" : "");
        std::int32_t steps = 0;
        try {
            const double estimate = LagrangeEvaluate(points, xs, x, ys, samples, steps);
            row.cells[1] = FormatResults(x, estimate, steps, mark).estimate;
            row.cells[2] = FormatWorkingNumber((Extended(estimate) - sine) * 100.0, mark) + " %";
            const auto first =
                static_cast<std::size_t>(LagrangeWindowStart(points, xs, x, samples));
            const auto count = static_cast<std::size_t>(points);
            const BoundTexts bound = DescribeBound(std::span(xs).subspan(first, count),
                                                   std::span(ys).subspan(first, count), x, mark);
            row.cells[3] = bound.cell;
            if (bound.total.empty())
                texts.note = bound.line;
        } catch (const Error& error) {
            row.cells[1] = "Stopped: " + ReportText(error.message());
        }
        row.cells[4] = FormatNumber("%d", steps);
        texts.rows.push_back(std::move(row));
    }
    return texts;
}

std::string ConvergenceCopyText(const ConvergenceTexts& texts) {
    std::string copy = texts.caption;
    AppendTabSeparatedLine(copy, texts.columns);
    for (const ConvergenceRow& row : texts.rows)
        AppendTabSeparatedLine(copy, row.cells);
    if (!texts.note.empty())
        copy.append("\n").append(texts.note);
    return copy;
}

TextTable ConvergenceTable(const ConvergenceTexts& texts) {
    TextTable table{{texts.caption}, texts.columns, {}, {}};
    for (const ConvergenceRow& row : texts.rows)
        table.rows.push_back(row.cells);
    if (!texts.note.empty())
        table.after.push_back(texts.note);
    return table;
}

} // namespace kelmora
