#include "check/Quiz.h"

#include "check/Check.h"
#include "check/Search.h"
#include "check/Written.h"
#include "core/ResultTexts.h"
#include "numbers/Errors.h"

#include <cmath>
#include <set>

namespace kelmora {

namespace {

// The decimals a quiz asks where the exercise says none: as many as the estimate's field shows.
constexpr int kShownDecimals = 6;

} // namespace

std::string QuizTolerance(int decimals, int units) {
    const std::string digits = units == 0 ? "5" : std::to_string(units);
    const std::size_t places = static_cast<std::size_t>(decimals + (units == 0 ? 1 : 0));
    if (places == 0)
        return digits;
    const std::string padded =
        std::string(digits.size() <= places ? places + 1 - digits.size() : 0, '0') + digits;
    const std::size_t point = padded.size() - places;
    return padded.substr(0, point) + "." + padded.substr(point);
}

Quiz EstimateQuiz(Exercise exercise, int tolerance) {
    Quiz quiz;
    exercise.mark = '.';
    if (exercise.decimals == 0)
        exercise.decimals = kShownDecimals;
    const int decimals = exercise.decimals;
    try {
        const ReadExercise read(exercise);
        const Variant right = read.Right();
        const Outcome kelmoras = read.Work(right);
        if (!kelmoras.estimate) {
            quiz.stop = kelmoras.stop;
            return quiz;
        }
        const std::string expected =
            right.rule.IsExact()
                ? FormatResults(read.angle(), kelmoras.estimate->ToDouble(), 0, '.').estimate
                : kelmoras.estimate->Text(right.rule, '.');
        quiz.right = AtDecimals(*kelmoras.estimate, decimals);
        quiz.tolerance = QuizTolerance(decimals, tolerance);
        const auto form = ReadWritten(quiz.right);
        if (!form)
            return quiz;
        // Two answers whose intervals overlap are less than twice the tolerance apart (the
        // intervals of neighbouring values at the decimals asked only meet at their ends, where
        // no answer written to those decimals falls).
        const double apart = 2 * Decimal::Parse(quiz.tolerance)->Approximate() * (1 - 1e-9);
        std::vector<Decimal> taken{form->value};
        std::set<std::string> tried{quiz.right};
        for (const auto& [kind, value] : SlipValues(read, *form, kelmoras, expected)) {
            const std::string text = AtDecimals(value, decimals);
            if (!tried.insert(text).second)
                continue;
            const auto written = ReadWritten(text);
            if (!written)
                continue;
            bool overlaps = false;
            for (const Decimal& other : taken)
                overlaps = overlaps || std::abs((written->value - other).Approximate()) < apart;
            if (overlaps)
                continue;
            // What the check tells a student who gives it: its likeliest slip, when likely.
            const CheckResult check =
                CheckAnswer(exercise, Answer{text, "", {}, false}, tolerance, 1);
            if (check.slips.empty() || check.slips.front().certainty != Certainty::Likely)
                continue;
            taken.push_back(written->value);
            quiz.wrong.push_back({text, check.slips.front().kind, check.slips.front().text});
        }
    } catch (const Error& error) {
        quiz.stop = ReportText(error.message());
    }
    return quiz;
}

} // namespace kelmora
