// Core speed: the interpolation at the sizes the window allows, the number conversions and the
// sine. Built once with each carrier of the extended format (see KELMORA_SOFT_EXTENDED).
#include "check/Check.h"
#include "check/TableauCheck.h"
#include "core/CalcState.h"
#include "core/Lagrange.h"
#include "core/RuleWorking.h"
#include "forms/FormTexts.h"
#include "numbers/NumberText.h"
#include "numbers/Sine.h"

#include <benchmark/benchmark.h>

using namespace kelmora;

// The samples are filled before the loop, so only LagrangeEvaluate is timed. The argument is the
// points count: 3, then 16, one less than the 17 samples passed.
static void BM_LagrangeInterpolate(benchmark::State& state) {
    SampleArray xs{}, ys{};
    FillDefaultSamples(xs, ys);
    const auto points = static_cast<std::int32_t>(state.range(0));
    std::int32_t steps = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(LagrangeEvaluate(points, xs, 170.0, ys, 17, steps));
}
BENCHMARK(BM_LagrangeInterpolate)->Arg(3)->Arg(16);

// The start-up table's rows `from` to `to` as the grid holds their texts.
static void RowTexts(std::int32_t from, std::int32_t to, std::vector<std::string>& xs,
                     std::vector<std::string>& ys) {
    for (std::int32_t k = from; k <= to; ++k) {
        const DefaultSampleTexts texts = DefaultSampleTextsAt(k, '.');
        xs.push_back(texts.x);
        ys.push_back(texts.y);
    }
}

// k significant digits, rounded (k > 0), or -k decimal places (k <= 0).
static ArithmeticRule RuleOf(int count) {
    return *ParseArithmeticRule(count > 0 ? "round:" + std::to_string(count)
                                          : "decimals:" + std::to_string(-count));
}

// An exercise over the whole start-up table, 17 rows, 16 points, at 170 degrees.
static Exercise At170() {
    Exercise exercise;
    RowTexts(0, 18, exercise.xs, exercise.ys);
    exercise.samples = 17;
    exercise.points = 16;
    exercise.angle = "170";
    return exercise;
}

// The 16-point working at 170 degrees over 17 rows under an exercise's rule: k significant
// digits (state.range(0)), or with a negative range, that many decimal places.
static void BM_WorkUnderRule16(benchmark::State& state) {
    const ArithmeticRule rule = RuleOf(static_cast<int>(state.range(0)));
    std::vector<std::string> xs, ys;
    RowTexts(1, 16, xs, ys);
    for (auto _ : state)
        benchmark::DoNotOptimize(WorkUnderRule(rule, "170", xs, ys));
}
BENCHMARK(BM_WorkUnderRule16)->Arg(4)->Arg(15)->Arg(-6)->Arg(-12)->Unit(benchmark::kMicrosecond);

// Newton's table and Neville's tableau with 16 points at 170 degrees, with their texts as the
// views show them: in the extended format (range 0), or under k significant digits (range k), or
// with a negative range, that many decimal places. state.range(1): 0 Newton's, 1 Neville's.
static void BM_FormWorking16(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const FormKind kind = state.range(1) == 0 ? FormKind::Newton : FormKind::Neville;
    std::vector<std::string> xTexts, yTexts;
    RowTexts(1, 16, xTexts, yTexts);
    std::vector<double> xs, ys;
    for (std::size_t k = 0; k < xTexts.size(); ++k) {
        xs.push_back(std::stod(xTexts[k]));
        ys.push_back(std::stod(yTexts[k]));
    }
    if (count == 0) {
        for (auto _ : state)
            benchmark::DoNotOptimize(DescribeForm(kind, xs, ys, 170.0, 1, 0.98));
        return;
    }
    const ArithmeticRule rule = RuleOf(count);
    for (auto _ : state)
        benchmark::DoNotOptimize(DescribeFormUnderRule(kind, rule, "170", xTexts, yTexts, 1, {}));
}
BENCHMARK(BM_FormWorking16)
    ->ArgsProduct({{0, 4, 15, -6, -12}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A student's Newton's table with 16 points at 170 degrees under round:4, its last entry wrong
// (no slip gives it, so that every candidate is worked): the check's worst case for a table.
static void BM_CheckTableau16(benchmark::State& state) {
    Exercise exercise = At170();
    exercise.rule = RuleOf(4);
    std::vector<TableauEntry> entries;
    for (std::int32_t k = 1; k < 16; ++k)
        for (std::int32_t i = 0; i + k < 16; ++i)
            entries.push_back({k, i, k == 15 ? "0.1234" : ""});
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckTableau(exercise, FormKind::Newton, entries));
}
BENCHMARK(BM_CheckTableau16)->Unit(benchmark::kMicrosecond);

// A check's worst case: 17 rows, 16 points, the terms given and an answer no slip gives, so
// that every single slip and every pair is tried; exact (0), or under four-digit rounding (4).
static void BM_CheckAnswerWorstCase(benchmark::State& state) {
    Exercise exercise = At170();
    if (state.range(0) > 0)
        exercise.rule = RuleOf(static_cast<int>(state.range(0)));
    const Answer answer{state.range(1) ? "9.9" : "0.123456", "1.2345 %",
                        std::vector<std::string>(16, "0.1")};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CheckAnswer(exercise, answer, 0, 2)); // the two cores of the machine kind
    state.counters["slips"] = static_cast<double>(CheckAnswer(exercise, answer).slips.size());
}
BENCHMARK(BM_CheckAnswerWorstCase)
    ->Args({0, 0})
    ->Args({4, 0})
    ->Args({0, 1})
    ->Args({4, 1})
    ->Unit(benchmark::kMillisecond);

// Each iteration parses the next text and wraps after the sixth, so the reported time is a mean
// over the mix. The 6 must stay the number of texts.
static void BM_ParseNumber(benchmark::State& state) {
    const char* texts[] = {"30", "0.342020", "-0.984808", "360", "  12.5  ", "1e-3"};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseNumber(texts[i++ % 6]));
}
BENCHMARK(BM_ParseNumber);

// The text is built once, outside the timing. Its digits grow eightfold from 64, with 1048576 as
// the last length, and Complexity() fits the times to these counts.
static void BM_ParseNumberLongText(benchmark::State& state) {
    const std::string text = "0." + std::string(static_cast<std::size_t>(state.range(0)), '3');
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseNumber(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseNumberLongText)->RangeMultiplier(8)->Range(64, 1 << 20)->Complexity();

static void BM_FormatNumber(benchmark::State& state) {
    const Extended values[] = {ParseExtended("0.50209471"), ParseExtended("-0.342020143325668733"),
                               360.0, ParseExtended("0.2095"), ParseExtended("1.4329")};
    const char* patterns[] = {"%8.6f", "%8.6f", "%3.0f", "%6.4f %%", "%6.4f %%"};
    std::size_t i = 0;
    for (auto _ : state) {
        // Taken once, because a pattern and its value share an index: i = 7 gives k = 2, which
        // formats 360.0 with "%3.0f".
        const std::size_t k = i++ % 5;
        benchmark::DoNotOptimize(FormatNumber(patterns[k], values[k]));
    }
}
BENCHMARK(BM_FormatNumber);

// The magnitudes differ widely on purpose of coverage: 5e20 is beyond a 64-bit integer.
static void BM_SineOfDegrees(benchmark::State& state) {
    const double angles[] = {30.0, 170.0, 359.5, -45.25, 1e10, 5e20};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(SineOfDegrees(angles[i++ % 6]));
}
BENCHMARK(BM_SineOfDegrees);

BENCHMARK_MAIN();
