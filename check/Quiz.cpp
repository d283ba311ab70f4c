#include "check/Quiz.h"

#include "check/Check.h"
#include "check/ErrorSlips.h"
#include "check/Search.h"
#include "check/Written.h"
#include "core/ResultTexts.h"
#include "numbers/Errors.h"
#include "numbers/Sine.h"

#include <cmath>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

namespace kelmora {

namespace {

// The decimals a quiz asks where the exercise says none: as many as the estimate's field shows,
// and the error's.
constexpr int kShownDecimals = 6, kErrorDecimals = 4;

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

namespace {

// The wrong answers a quiz keeps, each apart from the right one and from every earlier one:
// two answers whose intervals overlap are less than twice the tolerance apart (the intervals of
// neighbouring values at the decimals asked only meet at their ends, where no answer written to
// those decimals falls).
class WrongAnswers {
public:
    WrongAnswers(Quiz& quiz, int decimals)
        : quiz_(quiz), decimals_(decimals),
          apart_(2 * Decimal::Parse(quiz.tolerance)->Approximate() * (1 - 1e-9)) {
        if (const auto right = ReadWritten(quiz.right))
            taken_.push_back(right->value);
        tried_.insert(quiz.right);
    }
    // The value as the quiz would write it, when it is a new one apart from the others.
    std::optional<std::pair<std::string, Decimal>> Candidate(const Decimal& value) {
        const std::string text = AtDecimals(value, decimals_);
        const auto written = ReadWritten(text);
        if (!tried_.insert(text).second || !written)
            return std::nullopt;
        for (const Decimal& other : taken_)
            if (std::abs((written->value - other).Approximate()) < apart_)
                return std::nullopt;
        return std::pair(text, written->value);
    }
    void Keep(const std::pair<std::string, Decimal>& candidate, const Slip& slip) {
        taken_.push_back(candidate.second);
        quiz_.wrong.push_back({candidate.first, slip.kind, slip.text});
    }

private:
    Quiz& quiz_;
    int decimals_;
    double apart_;
    std::vector<Decimal> taken_;
    std::set<std::string> tried_;
};

// What the check tells a student who gives that answer: its slip of that kind (or, with no kind
// named, its likeliest), when the check names it likely.
std::optional<Slip> LikelySlip(const CheckResult& check, std::string_view kind = {}) {
    for (const Slip& slip : check.slips)
        if (kind.empty() || slip.kind == kind)
            return slip.certainty == Certainty::Likely ? std::optional(slip) : std::nullopt;
    return std::nullopt;
}

} // namespace

namespace {

// A quiz of the exercise at the decimals it asks (`usual` when it asks none): Kelmora's working
// of it, handed to `fill` for the answers; why Kelmora cannot work it, when it cannot.
template <typename Fill> Quiz MakeQuiz(Exercise exercise, int usual, const Fill& fill) {
    Quiz quiz;
    exercise.mark = '.';
    if (exercise.decimals == 0)
        exercise.decimals = usual;
    try {
        const ReadExercise read(exercise);
        const Variant right = read.Right();
        const Outcome kelmoras = read.Work(right);
        if (!kelmoras.estimate)
            quiz.stop = kelmoras.stop;
        else
            fill(quiz, exercise, read, right, kelmoras);
    } catch (const Error& error) {
        quiz.stop = ReportText(error.message());
    }
    return quiz;
}

} // namespace

Quiz EstimateQuiz(Exercise exercise, int tolerance) {
    return MakeQuiz(
        exercise, kShownDecimals,
        [&](Quiz& quiz, const Exercise& asked, const ReadExercise& read, const Variant& right,
            const Outcome& kelmoras) {
            const std::string expected =
                right.rule.IsExact()
                    ? FormatResults(read.angle(), kelmoras.estimate->ToDouble(), 0, '.').estimate
                    : kelmoras.estimate->Text(right.rule, '.');
            quiz.right = AtDecimals(*kelmoras.estimate, asked.decimals);
            quiz.tolerance = QuizTolerance(asked.decimals, tolerance);
            const auto form = ReadWritten(quiz.right);
            if (!form)
                return;
            WrongAnswers wrong(quiz, asked.decimals);
            for (const auto& [kind, value] : SlipValues(read, *form, kelmoras, expected))
                if (const auto candidate = wrong.Candidate(value))
                    if (const auto slip = LikelySlip(CheckAnswer(
                            asked, Answer{candidate->first, "", {}, false}, tolerance, 1)))
                        wrong.Keep(*candidate, *slip);
        });
}

Quiz ErrorQuiz(Exercise exercise, int tolerance) {
    return MakeQuiz(
        exercise, kErrorDecimals,
        [&](Quiz& quiz, const Exercise& asked, const ReadExercise& read, const Variant&,
            const Outcome& kelmoras) {
            const double estimate = kelmoras.estimate->ToDouble();
            const Extended error = (Extended(estimate) - SineOfDegrees(read.angle())) * 100.0;
            quiz.right = AtDecimals(Decimal::Exactly(error.ToDouble()), asked.decimals);
            quiz.tolerance = QuizTolerance(asked.decimals, tolerance);
            // The check is given the right estimate, so that only the error's slip can explain it.
            const std::string estimateText = AtDecimals(*kelmoras.estimate, asked.decimals);
            WrongAnswers wrong(quiz, asked.decimals);
            for (const ErrorFormula& formula : ErrorFormulas(estimate, read.angle()))
                if (const auto candidate =
                        wrong.Candidate(Decimal::Exactly(formula.value.ToDouble())))
                    if (const auto slip = LikelySlip(
                            CheckAnswer(asked, Answer{estimateText, candidate->first, {}, true},
                                        tolerance, 1),
                            formula.kind))
                        wrong.Keep(*candidate, *slip);
        });
}

} // namespace kelmora
