// The program's texts and the plot as the page sees them; the window's behaviour is the session's
// (SessionBindings.cpp) and its controls' (ControlBindings.cpp).
#include "core/CalcState.h"
#include "core/Convergence.h"
#include "core/NumberText.h"
#include "core/ResultTexts.h"
#include "core/WorkingTexts.h"
#include "plot/PlotBasis.h"
#include "plot/PlotData.h"
#include "web/JsValues.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

using emscripten::val;
using namespace kelmora;

namespace {

char MarkOf(const std::string& mark) {
    return mark == "," ? ',' : '.';
}

std::string WriteDecimals(double value, std::int32_t decimals, const std::string& mark) {
    return FormatDecimals(value, decimals, MarkOf(mark));
}

// A curve as one Float64Array of x, y, x, y, ...: one copy instead of a call per number.
val Points(const PlotRun& run) {
    std::vector<double> flat;
    flat.reserve(run.size() * 2);
    for (const PlotPoint& p : run) {
        flat.push_back(p.x);
        flat.push_back(p.y);
    }
    return val::global("Float64Array")
        .new_(val(emscripten::typed_memory_view(flat.size(), flat.data())));
}

val Runs(const std::vector<PlotRun>& runs) {
    val all = val::array();
    for (const PlotRun& run : runs)
        all.call<void>("push", Points(run));
    return all;
}

// The window's basis polynomials as the page draws them: {curves: [[run, ...] per Li], rows:
// run of (xi, 1), colours, description}.
val BasisValue(const PlotBasis& basis) {
    val curves = val::array();
    for (const std::vector<PlotRun>& runs : basis.curves)
        curves.call<void>("push", Runs(runs));
    val result = val::object();
    result.set("curves", curves);
    result.set("rows", Points(basis.rows));
    result.set("colours", web::TextList(basis.colours));
    result.set("description", basis.description);
    return result;
}

// The plot's curves for a copy of a calculation (x and estimate null before any), sampled over
// `columns` pixel columns, and its description for screen readers; with `withBasis`, the
// window's basis polynomials too.
val Plot(const val& xs, const val& ys, std::int32_t sampleCount, std::int32_t points, const val& x,
         const val& estimate, std::int32_t columns, const std::string& mark, bool withBasis) {
    PlotInput input;
    for (std::int32_t i = 0; i < SampleCapacity; ++i) {
        input.xs.at(static_cast<std::size_t>(i)) = xs[i].as<double>();
        input.ys.at(static_cast<std::size_t>(i)) = ys[i].as<double>();
    }
    input.sampleCount = sampleCount;
    input.points = points;
    input.decimalMark = MarkOf(mark);
    if (!x.isNull())
        input.x = x.as<double>();
    if (!estimate.isNull())
        input.estimate = estimate.as<double>();
    const PlotData data = ComputePlot(input, columns);
    val result = val::object();
    result.set("xMin", data.xMin);
    result.set("xMax", data.xMax);
    result.set("estimate", Runs(data.estimate));
    result.set("sine", Points(data.sine));
    result.set("error", Runs(data.error));
    val inWindow = val::array();
    for (bool in : data.inWindow)
        inWindow.call<void>("push", in);
    result.set("inWindow", inWindow);
    result.set("faultReason", data.faultReason);
    result.set("description", DescribePlot(input, data));
    result.set("basis", BasisValue(withBasis ? ComputeBasis(input, data, columns) : PlotBasis{}));
    return result;
}

} // namespace

EMSCRIPTEN_BINDINGS(kelmora_core) {
    emscripten::function("formatDecimals", &WriteDecimals);
    emscripten::function("plot", &Plot);
    emscripten::constant("sampleCapacity", SampleCapacity);
    emscripten::function("basisToggleCaption", emscripten::optional_override(
                                                   [] { return std::string(BasisToggleCaption); }));
    // The working table's captions, the row's own first.
    emscripten::function("workingColumns", emscripten::optional_override(
                                               [] { return web::TextList(WorkingColumns); }));
    // The convergence table's captions, the row's own first.
    emscripten::function("convergenceColumns", emscripten::optional_override([] {
                             return web::TextList(ConvergenceColumns);
                         }));
    // The captions of the angle and the four results, as Copy Results writes them.
    emscripten::function("resultCaptions", emscripten::optional_override(
                                               [] { return web::TextList(ResultCaptions); }));
}
