#include "core/BoundTexts.h"

#include "core/ErrorBound.h"
#include "numbers/FloatEnvironment.h"
#include "numbers/NumberText.h"

#include <cmath>

namespace kelmora {

namespace {

std::string Percent(double bound, char mark) {
    return FormatWorkingNumber(Extended(bound) * 100.0, mark) + " %";
}

} // namespace

BoundTexts DescribeBound(std::span<const double> xs, std::span<const double> ys, double x,
                         char mark) {
    const StandardFloatEnvironment environment;
    BoundTexts texts;
    texts.holds = !xs.empty() && RowsHoldTheSine(xs, ys);
    if (!texts.holds) {
        texts.line = NoBoundLine;
        texts.cell = "none";
        return texts;
    }
    const ErrorBound bound = SineErrorBound(xs, x);
    if (!std::isfinite(bound.Total())) {
        texts.line = BoundOverflowLine;
        texts.cell = "overflow";
        return texts;
    }
    texts.total = Percent(bound.Total(), mark);
    texts.interpolation = Percent(bound.interpolation, mark);
    texts.tableRounding = Percent(bound.tableRounding, mark);
    texts.line = "Error bound " + texts.total + ": " + texts.interpolation +
                 " from interpolating, " + texts.tableRounding + " from the table's six decimals";
    texts.cell = texts.total;
    return texts;
}

} // namespace kelmora
