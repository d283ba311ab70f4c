/*
 * Makes a sheet of exercise variants from a seed, works their answers and words their tasks.
 * MakeSheet draws counts and angles from one SheetNumbers, so a variant depends on the draws
 * before it. AnswerVariant and VariantExercise both put a variant into a fresh WindowSession in
 * the order show, counts, rule, angle; the first then calculates, the second takes the exercise
 * without calculating. VariantInstruction adds the decimals and the error asked to the sentence
 * from VariantTask.
 */
#include "session/ExerciseSheet.h"

#include "numbers/Errors.h"
#include "session/WindowSession.h"

#include <algorithm>

namespace kelmora {

// The state moves by a constant and z is mixed from a copy, so the mixing does not feed back into
// it. Unsigned arithmetic wraps at 2^64, which the sequence relies on; another type or constant
// would change the sheet a seed gives.
std::uint64_t SheetNumbers::Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// A range of one value, or one upside down, returns `least` without taking a number. With the
// default samples 5 to 5 and points 3 to 3, a variant therefore uses up one number, for its angle.
std::int64_t SheetNumbers::Between(std::int64_t least, std::int64_t most) {
    if (most <= least)
        return least;
    // One more than the difference, as both ends count: 0 to 80 has 81 values, and an output of
    // 100 gives 100 % 81 = 19.
    const auto span = static_cast<std::uint64_t>(most - least) + 1;
    return least + static_cast<std::int64_t>(Next() % span);
}

namespace {

// k / 10^d with exactly d decimals: "12.5", "0.05", "-3".
std::string Fixed(std::int64_t k, std::int32_t d) {
    const bool negative = k < 0;
    std::string digits = std::to_string(negative ? -k : k);
    if (d > 0) {
        // Zeros in front leave a digit before the point: k = 5 with d = 2 becomes "005", then
        // "0.05".
        if (digits.size() <= static_cast<std::size_t>(d))
            digits.insert(0, static_cast<std::size_t>(d) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(d), 1, '.');
    }
    return (negative ? "-" : "") + digits;
}

} // namespace

std::vector<SheetVariant> MakeSheet(const SheetChoices& c) {
    SheetNumbers numbers(c.seed);
    std::int64_t scale = 1;
    for (std::int32_t i = 0; i < c.angleDecimals; ++i)
        scale *= 10;
    std::vector<SheetVariant> sheet;
    for (std::int32_t n = 1; n <= c.count; ++n) {
        SheetVariant v;
        v.id = std::to_string(n);
        v.samples = static_cast<std::int32_t>(numbers.Between(c.samples.least, c.samples.most));
        // The samples are drawn first because they cap the upper end of the points: with 4 samples
        // it is at most 3.
        v.points = static_cast<std::int32_t>(
            numbers.Between(c.points.least, std::min(c.points.most, v.samples - 1)));
        const CountRange angles = c.angles.value_or(CountRange{0, 20 * (v.samples - 1)});
        // Angles are drawn as whole steps of 1/scale, so no floating-point rounding enters: with
        // one decimal, 0 to 80 degrees becomes 0 to 800, and a draw of 544 gives "54.4".
        v.angle =
            Fixed(numbers.Between(angles.least * scale, angles.most * scale), c.angleDecimals);
        v.arithmetic = c.ruleText;
        v.form = c.form;
        sheet.push_back(std::move(v));
    }
    return sheet;
}

SheetAnswer AnswerVariant(const SheetVariant& v, bool withWorking, char mark) {
    WindowSession window(mark);
    window.KeepWorking = withWorking;
    window.FormShow();
    window.SetCounts(v.samples, v.points);
    window.SetSideRule(v.arithmetic);
    std::string angle = v.angle;
    if (mark != '.')
        std::replace(angle.begin(), angle.end(), '.', mark);
    window.Edit1.SetText(angle);
    SheetAnswer answer;
    // Three outcomes: a caught fault fills stop and leaves estimate and error empty; under a rule
    // the ledger gives both, and its own stop when it has no estimate; otherwise the window's
    // fields give them.
    if (const auto message = RunCaught([&] { window.Button1Click(); })) {
        window.NoteStopped(*message);
        answer.stop = ReportText(*message);
    } else if (const auto rule = window.LastRuleLedger()) {
        answer.estimate = rule->estimate.empty() ? "" : rule->estimate;
        answer.error = rule->error;
        if (rule->estimate.empty())
            answer.stop = rule->stop;
    } else {
        answer.estimate = window.Edit2.Text();
        answer.error = window.Edit4.Text();
    }
    answer.sine = window.Edit3.Text();
    // The empty Answer serves to get the expected values out of the check, and they replace those
    // taken above. A stopped variant skips this and keeps its stop.
    if (v.form != FormKind::Lagrange && answer.stop.empty()) {
        // The estimate in the form the sheet asks, as the check takes it, and its error.
        Exercise exercise = window.CurrentExercise();
        exercise.form = v.form;
        const CheckResult asked = CheckAnswer(exercise, Answer{}, 0, 1);
        answer.estimate = asked.expected;
        answer.error = asked.expectedError;
    }
    if (withWorking) {
        window.SetWorkingForm(v.form);
        if (v.form == FormKind::Lagrange)
            answer.working = window.LastWorkingTexts();
        else
            answer.form = window.LastWorkingForm();
    }
    return answer;
}

// `table` is joined on with no blank between, so it must bring its own.
std::string VariantTask(const SheetVariant& variant, std::string_view table) {
    const std::string method = variant.form == FormKind::Newton    ? "Newton's divided differences"
                               : variant.form == FormKind::Neville ? "Neville's method"
                                                                   : "Lagrange interpolation";
    std::string text = "Estimate sin " + variant.angle + "\u00b0 by " + method + " with " +
                       std::to_string(variant.points) + " points from the first " +
                       std::to_string(variant.samples) + " rows of the table" + std::string(table);
    // A spelling that does not parse is passed over like the exact rule: the sentence then names
    // no arithmetic.
    if (const auto rule = ParseArithmeticRule(variant.arithmetic); rule && !rule->IsExact())
        text += ", working in " + ArithmeticRuleName(*rule);
    return text;
}

std::string VariantInstruction(const SheetVariant& variant, int decimals, bool askError) {
    std::string text = VariantTask(variant);
    // 1 gives "; give 1 decimal" and 0 the window's wording; the full stop comes with the return
    // below.
    text += decimals
                ? "; give " + std::to_string(decimals) + (decimals == 1 ? " decimal" : " decimals")
                : "; give the decimals the window shows";
    return text + (askError ? " and the error x 100 in %." : ".");
}

Exercise VariantExercise(const SheetVariant& variant, int decimals) {
    WindowSession window('.');
    window.FormShow();
    window.SetCounts(variant.samples, variant.points);
    window.SetSideRule(variant.arithmetic);
    window.Edit1.SetText(variant.angle);
    Exercise exercise = window.CurrentExercise();
    exercise.decimals = decimals;
    exercise.form = variant.form;
    return exercise;
}

} // namespace kelmora
