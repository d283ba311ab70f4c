// The core as the page sees it: each function a step of the window's handlers, taking and giving
// texts and numbers. Errors come back as the error box's text, never as exceptions.
#include "core/CalcState.h"
#include "core/Errors.h"
#include "core/Lagrange.h"
#include "core/NumberText.h"
#include "core/ResultTexts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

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

void SetDecimalMark(const std::string& mark) {
    DecimalMark = mark == "," ? ',' : '.';
}

// {ok, value} or {ok: false, message}.
val ReadNumber(const std::string& text) {
    try {
        val result = val::object();
        result.set("ok", true);
        result.set("value", ParseNumber(text));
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

// Row k of the start-up table, as the grid shows it: {x, y}.
val DefaultRow(std::int32_t k) {
    FillDefaultSample(k);
    val row = val::object();
    row.set("x", FormatNumber("%3.0f", SampleX.at(static_cast<std::size_t>(k))));
    row.set("y", FormatNumber("%8.6f", SampleY.at(static_cast<std::size_t>(k))));
    return row;
}

// The interpolation at x over the first sampleCount of xs/ys with the four result texts:
// {ok, estimate, steps, texts: {estimate, sine, error, steps}} or {ok: false, message}.
val Interpolate(std::int32_t points, const val& xs, double x, const val& ys,
                std::int32_t sampleCount) {
    SampleArray sx{}, sy{};
    for (std::int32_t i = 0; i < sampleCount && i < SampleCapacity; ++i) {
        sx.at(static_cast<std::size_t>(i)) = xs[i].as<double>();
        sy.at(static_cast<std::size_t>(i)) = ys[i].as<double>();
    }
    try {
        std::int32_t steps = 0;
        const double estimate = LagrangeEvaluate(points, sx, x, sy, sampleCount, steps);
        const ResultTexts shown = FormatResults(x, estimate, steps);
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
        return result;
    } catch (const Error& error) {
        return Failure(error);
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(kelmora_core) {
    emscripten::function("setDecimalMark", &SetDecimalMark);
    emscripten::function("readNumber", &ReadNumber);
    emscripten::function("readWholeNumber", &ReadWholeNumber);
    emscripten::function("writeWholeNumber", &WriteWholeNumber);
    emscripten::function("defaultRow", &DefaultRow);
    emscripten::function("interpolate", &Interpolate);
    emscripten::constant("sampleCapacity", SampleCapacity);
}
