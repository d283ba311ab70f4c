// The core as the page sees it: each function a step of the window's handlers, taking and giving
// texts and numbers. Errors come back as the error box's text, never as exceptions.
#include "core/BlockText.h"
#include "core/CalcState.h"
#include "core/Errors.h"
#include "core/Lagrange.h"
#include "core/NumberText.h"
#include "core/ResultTexts.h"
#include "core/WorkingTexts.h"
#include "plot/PlotData.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>

using emscripten::val;
using namespace kelmora;

namespace {

val Failure(const Error& error) {
    val result = val::object();
    result.set("ok", false);
    result.set("message", ReportText(error.message()));
    return result;
}

// The page's decimal mark, given once at start-up: the only state the bindings keep.
char pageMark = '.';

void SetDecimalMark(const std::string& mark) {
    pageMark = mark == "," ? ',' : '.';
}

// {ok, value} or {ok: false, message}.
val ReadNumber(const std::string& text) {
    try {
        val result = val::object();
        result.set("ok", true);
        result.set("value", ParseNumber(text, pageMark));
        return result;
    } catch (const Error& error) {
        return Failure(error);
    }
}

// The whole number a spin box's text stands for, or null.
val ReadWholeNumber(const std::string& text) {
    const auto value = ParseWholeNumber(text);
    return value ? val(*value) : val::null();
}

std::string WriteWholeNumber(std::int32_t value) {
    return FormatNumber("%d", value);
}

// Row k of the start-up table: the stored values and the texts the grid shows,
// {x, y, xText, yText}.
val DefaultRow(std::int32_t k) {
    const DefaultSample sample = DefaultSampleAt(k);
    val row = val::object();
    row.set("x", sample.x);
    row.set("y", sample.y);
    row.set("xText", FormatNumber("%3.0f", sample.x, pageMark));
    row.set("yText", FormatNumber("%8.6f", sample.y, pageMark));
    return row;
}

val TextArray(const std::array<std::string, WorkingColumns.size()>& cells) {
    val array = val::array();
    for (const std::string& cell : cells)
        array.call<void>("push", cell);
    return array;
}

template <std::size_t N> val TextList(const std::array<std::string_view, N>& texts) {
    val list = val::array();
    for (std::string_view text : texts)
        list.call<void>("push", std::string(text));
    return list;
}

// The working table's captions, the row's own first.
val WorkingColumnNames() {
    return TextList(WorkingColumns);
}

// The captions of the angle and the four results, as Copy Results writes them.
val ResultCaptionList() {
    return TextList(ResultCaptions);
}

// The working as the page shows it: {reason, rows: [[Row, x, y, ...]], sum, copyText}.
val Working(const LagrangeWorking& working, double x, const std::string& stop) {
    const WorkingTexts texts = DescribeWorking(working, x, stop, pageMark);
    val rows = val::array();
    for (const auto& row : texts.rows)
        rows.call<void>("push", TextArray(row));
    val result = val::object();
    result.set("reason", texts.reason);
    result.set("rows", rows);
    result.set("sum", texts.sum);
    result.set("copyText", WorkingCopyText(texts));
    return result;
}

// The interpolation at x over the first sampleCount of xs/ys with the four result texts and
// the working, written by the same evaluation: {ok, estimate, steps, texts: {estimate, sine,
// error, steps}, working} or {ok: false, message, working} (the working up to the fault).
val Interpolate(std::int32_t points, const val& xs, double x, const val& ys,
                std::int32_t sampleCount) {
    sampleCount = std::clamp(sampleCount, 1, SampleCapacity);
    SampleArray sx{}, sy{};
    for (std::int32_t i = 0; i < sampleCount; ++i) {
        sx.at(static_cast<std::size_t>(i)) = xs[i].as<double>();
        sy.at(static_cast<std::size_t>(i)) = ys[i].as<double>();
    }
    LagrangeWorking working;
    try {
        std::int32_t steps = 0;
        const double estimate = LagrangeEvaluate(points, sx, x, sy, sampleCount, steps, &working);
        const ResultTexts shown = FormatResults(x, estimate, steps, pageMark);
        val texts = val::object();
        texts.set("estimate", shown.estimate);
        texts.set("sine", shown.sine);
        texts.set("error", shown.error);
        texts.set("steps", shown.steps);
        val result = val::object();
        result.set("ok", true);
        result.set("estimate", estimate);
        result.set("steps", steps);
        result.set("texts", texts);
        result.set("working", Working(working, x, ""));
        return result;
    } catch (const Error& error) {
        val result = Failure(error);
        result.set("working", Working(working, x, ReportText(error.message())));
        return result;
    }
}

// A pasted block as the grid takes it, under the current decimal mark: lines of cells.
val ReadBlock(const std::string& text, std::int32_t maxRows, std::int32_t maxColumns) {
    val lines = val::array();
    if (maxRows < 1 || maxColumns < 1)
        return lines;
    for (const std::vector<std::string>& line :
         BlockFromText(text, static_cast<std::size_t>(maxRows),
                       static_cast<std::size_t>(maxColumns), pageMark)) {
        val cells = val::array();
        for (const std::string& cell : line)
            cells.call<void>("push", cell);
        lines.call<void>("push", cells);
    }
    return lines;
}

std::string WriteDecimals(double value, std::int32_t decimals) {
    return FormatDecimals(value, decimals, pageMark);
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

// The plot's curves for a copy of a calculation (x and estimate null before any), sampled over
// `columns` pixel columns, and its description for screen readers.
val Plot(const val& xs, const val& ys, std::int32_t sampleCount, std::int32_t points, const val& x,
         const val& estimate, std::int32_t columns) {
    PlotInput input;
    for (std::int32_t i = 0; i < SampleCapacity; ++i) {
        input.xs.at(static_cast<std::size_t>(i)) = xs[i].as<double>();
        input.ys.at(static_cast<std::size_t>(i)) = ys[i].as<double>();
    }
    input.sampleCount = sampleCount;
    input.points = points;
    input.decimalMark = pageMark;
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
    return result;
}

} // namespace

EMSCRIPTEN_BINDINGS(kelmora_core) {
    emscripten::function("setDecimalMark", &SetDecimalMark);
    emscripten::function("readNumber", &ReadNumber);
    emscripten::function("readWholeNumber", &ReadWholeNumber);
    emscripten::function("writeWholeNumber", &WriteWholeNumber);
    emscripten::function("defaultRow", &DefaultRow);
    emscripten::function("interpolate", &Interpolate);
    emscripten::function("formatDecimals", &WriteDecimals);
    emscripten::function("blockFromText", &ReadBlock);
    emscripten::function("plot", &Plot);
    emscripten::constant("sampleCapacity", SampleCapacity);
    emscripten::function("workingColumns", &WorkingColumnNames);
    emscripten::function("resultCaptions", &ResultCaptionList);
}
