#include "plot/PlotData.h"

#include "core/Lagrange.h"
#include "numbers/Errors.h"
#include "numbers/NumberText.h"
#include "numbers/Sine.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace kelmora;

namespace {

// The samples in use and the calculation's angle, with a margin of a twentieth each side.
void ChooseRange(const PlotInput& input, PlotData& data) {
    const auto count = static_cast<std::size_t>(std::clamp(input.sampleCount, 1, SampleCapacity));
    double low = input.xs[0], high = input.xs[0];
    for (std::size_t k = 0; k < count; ++k) {
        low = std::min(low, input.xs[k]);
        high = std::max(high, input.xs[k]);
    }
    if (input.x && std::isfinite(*input.x)) {
        low = std::min(low, *input.x);
        high = std::max(high, *input.x);
    }
    data.spanLow = low;
    data.spanHigh = high;
    // In halves, and kept finite: any two finite samples give a range the plot can place.
    const double halfSpan = high / 2 - low / 2;
    const double margin = halfSpan > 0 ? halfSpan / 10 : 1.0;
    const double most = std::numeric_limits<double>::max();
    data.xMin = std::max(low - margin, -most);
    data.xMax = std::min(high + margin, most);
}

} // namespace

std::vector<double> PlotAbscissae(const PlotInput& input, const PlotData& data, int columns) {
    std::vector<double> xs;
    const int n = std::max(columns, 2);
    // Measured from the nearer end, in halves of the span: finite for any finite range.
    const double halfSpan = data.xMax / 2 - data.xMin / 2;
    for (int i = 0; i < n; ++i)
        xs.push_back(2 * i < n ? data.xMin + halfSpan * (2.0 * i / (n - 1))
                               : data.xMax - halfSpan * (2.0 * (n - 1 - i) / (n - 1)));
    for (std::int32_t k = 0; k < std::clamp(input.sampleCount, 1, SampleCapacity); ++k)
        xs.push_back(input.xs[static_cast<std::size_t>(k)]);
    if (input.x)
        xs.push_back(*input.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

namespace {

void AddToRun(std::vector<PlotRun>& runs, bool startNew, PlotPoint point) {
    if (startNew || runs.empty())
        runs.emplace_back();
    runs.back().push_back(point);
}

std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

} // namespace

PlotData ComputePlot(const PlotInput& input, int columns) {
    PlotData data;
    ChooseRange(input, data);
    const std::int32_t count = std::clamp(input.sampleCount, 1, SampleCapacity);
    const std::int32_t points = std::min(input.points, count);
    bool broken = true;
    std::int32_t lastWindow = -1;
    for (double x : PlotAbscissae(input, data, columns)) {
        Extended sine;
        try {
            sine = SineOfDegrees(x);
            data.sine.push_back({x, sine.ToDouble()});
        } catch (const Error&) {
            continue; // beyond the double range: nothing to draw here
        }
        const std::int32_t window = LagrangeWindowStart(points, input.xs, x, count);
        try {
            std::int32_t steps = 0;
            const double y = LagrangeEvaluate(points, input.xs, x, input.ys, count, steps);
            const double error = ((y - sine) * 100.0).ToDouble();
            const bool startNew = broken || window != lastWindow;
            AddToRun(data.estimate, startNew, {x, y});
            AddToRun(data.error, startNew, {x, error});
            if (x >= data.spanLow && x <= data.spanHigh)
                data.largestError = std::max(data.largestError, std::fabs(error));
            broken = false;
        } catch (const ArithmeticFault& fault) {
            broken = true;
            if (data.faultReason.empty())
                data.faultReason = std::string("Left out where the interpolation fails: ") +
                                   (fault.kind() == ArithmeticFault::Kind::Overflow
                                        ? "the numbers overflow"
                                        : "two abscissae in the window are equal");
        }
        lastWindow = window;
    }
    data.inWindow.assign(static_cast<std::size_t>(count), false);
    if (input.x) {
        const std::int32_t h = LagrangeWindowStart(points, input.xs, *input.x, count);
        for (std::int32_t k = h; k < std::min(h + std::max(points, 0), count); ++k)
            data.inWindow[static_cast<std::size_t>(k)] = true;
    }
    data.notice = input.note;
    if (!data.faultReason.empty())
        data.notice += (data.notice.empty() ? "" : " ") + data.faultReason;
    return data;
}

std::string DescribePlot(const PlotInput& input, const PlotData& data) {
    const char mark = input.decimalMark;
    std::string text;
    if (input.x && input.estimate)
        text = "Estimate " + Trimmed(FormatNumber("%8.6f", *input.estimate, mark)) + " at " +
               FormatTrimmed(*input.x, 6, mark) + "; ";
    text += "largest error over " + FormatTrimmed(data.spanLow, 6, mark) + " to " +
            FormatTrimmed(data.spanHigh, 6, mark) + ": " +
            Trimmed(FormatNumber("%6.4f %%", data.largestError, mark));
    if (!data.faultReason.empty())
        text += ". " + data.faultReason;
    if (!input.note.empty())
        text += ". " + input.note;
    return text;
}
