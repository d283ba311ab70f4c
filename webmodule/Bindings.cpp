// The program's texts and the plot as the page sees them; the window's behaviour is the session's
// (SessionBindings.cpp) and its controls' (ControlBindings.cpp).
#include "core/CalcState.h"
#include "core/Convergence.h"
#include "core/ResultTexts.h"
#include "core/WorkingTexts.h"
#include "numbers/NumberText.h"
#include "plot/PlotBasis.h"
#include "plot/PlotData.h"
#include "session/ViewTexts.h"
#include "webmodule/JsValues.h"
#include "webmodule/Methods.h"

#include <limits>
#include <vector>

using namespace kelmora;
using namespace kelmora::web;

namespace {

// A curve as one Float64Array of x, y, x, y, ...
void WritePoints(TapeWriter& out, const PlotRun& run) {
    std::vector<double> flat;
    flat.reserve(run.size() * 2);
    for (const PlotPoint& p : run) {
        flat.push_back(p.x);
        flat.push_back(p.y);
    }
    out.Numbers(flat);
}

void WriteRuns(TapeWriter& out, const std::vector<PlotRun>& runs) {
    out.BeginList();
    for (const PlotRun& run : runs)
        WritePoints(out, run);
    out.End();
}

// The window's basis polynomials as the page draws them: {curves: [[run, ...] per Li], rows:
// run of (xi, 1), colours, description}.
void WriteBasis(TapeWriter& out, const PlotBasis& basis) {
    out.BeginRecord();
    out.Key("curves");
    out.BeginList();
    for (const std::vector<PlotRun>& runs : basis.curves)
        WriteRuns(out, runs);
    out.End();
    out.Key("rows");
    WritePoints(out, basis.rows);
    out.Field("colours", basis.colours);
    out.Field("description", basis.description);
    out.End();
}

// The plot's curves for a copy of a calculation (x and estimate null before any), sampled over
// `columns` pixel columns, and its description for screen readers; with `withBasis`, the
// window's basis polynomials too.
void Plot(void*, TapeReader& in, TapeWriter& out) {
    PlotInput input;
    input.xs.fill(std::numeric_limits<double>::quiet_NaN());
    input.ys.fill(std::numeric_limits<double>::quiet_NaN());
    in.Numbers(input.xs);
    in.Numbers(input.ys);
    input.sampleCount = in.Int();
    input.points = in.Int();
    if (!in.TakeNull())
        input.x = in.Number();
    if (!in.TakeNull())
        input.estimate = in.Number();
    const std::int32_t columns = in.Int();
    input.decimalMark = DecimalMarkOf(in.Text());
    const bool withBasis = in.Bool();
    input.note = in.Text();
    const PlotData data = ComputePlot(input, columns);

    out.BeginRecord();
    out.Field("xMin", data.xMin);
    out.Field("xMax", data.xMax);
    out.Key("estimate");
    WriteRuns(out, data.estimate);
    out.Key("sine");
    WritePoints(out, data.sine);
    out.Key("error");
    WriteRuns(out, data.error);
    out.Key("inWindow");
    out.BeginList();
    for (bool in : data.inWindow) // a vector<bool> hands out proxies, not bools
        out.Bool(in);
    out.End();
    out.Field("faultReason", data.faultReason);
    out.Field("notice", data.notice);
    out.Field("description", DescribePlot(input, data));
    out.Key("basis");
    WriteBasis(out, withBasis ? ComputeBasis(input, data, columns) : PlotBasis{});
    out.End();
}

const Method methods[] = {
    Bound<&FormatDecimals>(MethodKind::Function, "", "formatDecimals"),
    Bound<&UsableDecimalMark>(MethodKind::Function, "", "usableDecimalMark"),
    {MethodKind::Function, "", "plot", &Plot,
     Written<"(number[], number[], number, number, number | null, number | null, number, string, "
             "boolean, string) => PlotData">},
    Constant<SampleCapacity>("sampleCapacity"),
    Giving<BasisToggleCaption>("basisToggleCaption"),
    // The working table's captions, the row's own first.
    Giving<WorkingColumns>("workingColumns"),
    // The convergence table's captions, the row's own first.
    Giving<ConvergenceColumns>("convergenceColumns"),
    // The captions of the angle and the four results, as Copy Results writes them.
    Giving<ResultCaptions>("resultCaptions"),
    // The result fields' menu item and their hint.
    Giving<CopyResultsCaption>("copyResultsCaption"),
    Giving<CopyResultsHint>("copyResultsHint"),
};

} // namespace

std::span<const Method> kelmora::web::CoreMethods() {
    return methods;
}
