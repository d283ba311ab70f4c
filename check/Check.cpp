/*
 * Marks a student's answer against Kelmora's own working of the same exercise. CheckAnswer reads
 * the exercise, works its right variant, then judges the estimate, the error and the terms in
 * turn, each leaving a verdict and a line of text in one CheckResult. WholeVerdict folds those
 * verdicts into one, so it has to run after all three. Slips are searched for last, and only for
 * an estimate or an error that differs. CheckRows reads the exercise the same way but returns just
 * the rows the terms belong to.
 */
#include "check/Check.h"

#include "check/ErrorSlips.h"
#include "check/Search.h"

#include "core/Lagrange.h"
#include "core/ResultTexts.h"
#include "core/WorkingTexts.h"
#include "numbers/Errors.h"
#include "numbers/FloatEnvironment.h"
#include "numbers/NumberText.h"
#include "numbers/Sine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numbers>

namespace kelmora {

namespace {

// The error the window shows for an estimate: (estimate - sine) x 100, carried in extended.
Extended ErrorOf(const Extended& estimate, double angle) {
    return (estimate - SineOfDegrees(angle)) * 100.0;
}

std::string Trimmed(std::string_view text) {
    return std::string(WithoutBlanks(text));
}

// Keeps the decimals the number carries, so that messages quote it at the student's precision
// rather than at Kelmora's.
std::string Written(const WrittenNumber& yours, char mark) {
    return AtDecimals(yours.value, yours.decimals, mark);
}

// A part's text as read: its number at the exercise's decimals, or nothing.
std::optional<WrittenNumber> ReadPart(std::string_view text, const Exercise& exercise) {
    // Callers test for blank text first, so an empty result here means text that is there but does
    // not read as a number.
    const auto written = ReadWritten(text, exercise.mark);
    if (!written)
        return std::nullopt;
    return AtAskedDecimals(*written, exercise.decimals);
}

// One line of the result, its differing digit marked after `prefix`.
void SetLine(std::string& line, std::size_t& markAt, std::size_t& markLength,
             const std::string& prefix, const Comparison& c) {
    // The comparison counts its mark from the start of its own text, so the prefix length is
    // added: after "Estimate: " (10 characters) a mark at 4 becomes 14. With nothing to mark, both
    // mark fields keep the values they had.
    line = prefix + c.text;
    if (c.markAt != std::string::npos) {
        markAt = prefix.size() + c.markAt;
        markLength = c.markLength;
    }
}

// The terms given, each against Kelmora's; the first that differs said in `termLine`, with what
// made it where a sign or a factor explains it.
void CheckTerms(const Exercise& exercise, const Answer& answer, const Outcome& kelmoras,
                const Variant& right, double angle, int tolerance, CheckResult& result) {
    const char mark = exercise.mark;
    const bool exact = right.rule.IsExact();
    for (std::size_t i = 0; i < answer.terms.size(); ++i) {
        // Each answer term gets exactly one verdict, in order, so the verdicts stay parallel to
        // the answer's terms. This test also guards the indexing below: past it, i is a valid
        // index into Kelmora's terms. Text beyond the last row is noted, while a blank is passed
        // over silently.
        if (WithoutBlanks(answer.terms[i]).empty() || i >= kelmoras.terms.size()) {
            if (!WithoutBlanks(answer.terms[i]).empty())
                result.notes.push_back("term " + std::to_string(i + 1) + " '" +
                                       Trimmed(answer.terms[i]) + "' is past the window's " +
                                       std::to_string(kelmoras.terms.size()) +
                                       " rows: not checked");
            result.termVerdicts.push_back(PartVerdict::NotGiven);
            continue;
        }
        // Terms count from 1 within the window, rows by their index in the table: with right.first
        // = 3, i = 1 is "term 2 (row 4, ...)".
        const std::int32_t row = right.first + static_cast<std::int32_t>(i);
        const std::string x(WithoutBlanks(exercise.xs[static_cast<std::size_t>(row)]));
        const std::string where =
            "term " + std::to_string(i + 1) + " (row " + std::to_string(row) + ", x = " + x + ")";
        const auto term = ReadPart(answer.terms[i], exercise);
        // An empty termLine means no trouble has been described yet. Later terms still get their
        // verdicts, but no text.
        const bool first = result.termLine.empty();
        if (!term) {
            result.termVerdicts.push_back(PartVerdict::NotANumber);
            if (first)
                result.termLine =
                    where + ": " + ReportText(ConversionError(answer.terms[i]).message());
            continue;
        }
        const Decimal& theirs = kelmoras.terms[i];
        const ArithmeticRule six{ArithmeticRule::Kind::PlacesRounded, 6};
        const std::string shown =
            exact ? theirs.Rounded(six).Text(six, mark) : theirs.Text(right.rule, mark);
        // Either reference will do: the one taken from the text as shown, or the term at its full
        // value. A student may have copied rounded figures or rounded the full number.
        if (Matches(*term, ShownValue(*term, theirs, shown, mark), tolerance) ||
            Matches(*term, theirs, tolerance)) {
            result.termVerdicts.push_back(PartVerdict::Correct);
            continue;
        }
        result.termVerdicts.push_back(PartVerdict::Differs);
        if (!first)
            continue;
        result.termLine = where + ": yours " + Written(*term, mark) + ", Kelmora's " + shown;
        // The sign is tried before the factors, and a match ends the explanation, so termLine
        // names one cause at most.
        if (Matches(*term, -theirs, tolerance)) {
            result.termLine += "; its sign is flipped";
            continue;
        }
        // A factor left out: of the denominator (xi - xk), or of the numerator (x - xk).
        const auto xi = Decimal::Parse(x, mark);
        const auto angleValue = Decimal::Exactly(angle);
        // A quotient may have no finite decimal form, so it is rounded, but six places finer than
        // the student wrote: a term with 4 decimals is compared with a quotient at 10.
        const ArithmeticRule fine{ArithmeticRule::Kind::PlacesRounded,
                                  std::max(0, term->decimals) + 6};
        // An x that does not parse ends the loop before its first pass. The term's own row is
        // skipped because the product has no factor for it.
        for (std::int32_t k = right.first; k < right.first + right.points && xi; ++k) {
            if (k == row)
                continue;
            const auto xk = Decimal::Parse(exercise.xs[static_cast<std::size_t>(k)], mark);
            if (!xk)
                continue;
            const std::string name = "x" + std::to_string(k);
            const std::string me = "x" + std::to_string(row);
            // Leaving out a divisor makes the term larger by that factor: with xi = 30 and xk =
            // 20, a term of 0.05 would come out as 0.5. The first row that fits is reported.
            if (Matches(*term, theirs * (*xi - *xk), tolerance)) {
                result.termLine += "; the factor (" + me + " - " + name +
                                   ") = " + (*xi - *xk).ExactText(mark) +
                                   " of its denominator is left out";
                break;
            }
            // Leaving out a numerator factor divides the term by it: at x = 170 with xk = 150, 0.4
            // becomes 0.02. The difference is zero when x falls on a row, and must not be divided
            // by.
            const Decimal numerator = angleValue - *xk;
            if (!numerator.IsZero() &&
                Matches(*term, Decimal::Divide(theirs, numerator, fine), tolerance)) {
                result.termLine += "; the factor (x - " + name + ") of its numerator is left out";
                break;
            }
        }
    }
}

// The whole answer's verdict: correct only when every part given is correct and none the
// exercise asks is missing.
CheckResult::Verdict WholeVerdict(const CheckResult& result) {
    using V = CheckResult::Verdict;
    if (result.estimateVerdict == PartVerdict::Missing)
        return V::Missing;
    std::vector<PartVerdict> parts = result.termVerdicts;
    parts.push_back(result.estimateVerdict);
    parts.push_back(result.errorVerdict);
    const auto any = [&](PartVerdict v) {
        return std::find(parts.begin(), parts.end(), v) != parts.end();
    };
    if (result.estimateVerdict == PartVerdict::NotANumber)
        return V::NotANumber;
    // An unreadable term or error counts as a difference; only an unreadable estimate makes the
    // whole answer NotANumber. An error that merely follows from a wrong estimate does not make
    // the answer correct either.
    if (any(PartVerdict::Differs) || any(PartVerdict::Follows) || any(PartVerdict::NotANumber))
        return V::Differs;
    // Only the error can still be missing here, since a missing estimate has returned above.
    // NotGiven is not tested, so terms left blank do not stand in the way of Correct.
    if (any(PartVerdict::Missing))
        return V::Missing;
    return V::Correct;
}

} // namespace

CheckResult CheckAnswer(const Exercise& exercise, const Answer& answer, int tolerance,
                        int threads) {
    // Declared first so that it outlives all the arithmetic below, on the early returns too.
    const StandardFloatEnvironment environment;
    CheckResult result;
    const char mark = exercise.mark;
    // An optional lets the exercise be constructed inside the try and still be used after it.
    std::optional<ReadExercise> read;
    try {
        read.emplace(exercise);
    } catch (const Error& error) {
        result.line = "Kelmora cannot read the table: " + ReportText(error.message());
        return result;
    }
    const Variant right = read->Right();
    const Outcome kelmoras = read->Work(right);
    if (!kelmoras.estimate) {
        result.line = "Kelmora's calculation stops: " + kelmoras.stop;
        return result;
    }
    const bool exact = right.rule.IsExact();
    // A rule's estimate may lie beyond the doubles (far outside the rows): it has no error then.
    double estimate = 0;
    bool inRange = true;
    try {
        estimate = kelmoras.estimate->ToDouble();
    } catch (const Error&) {
        inRange = false;
    }
    const double angle = read->angle();
    result.expected = exact ? FormatResults(angle, estimate, 0, mark).estimate
                            : kelmoras.estimate->Text(right.rule, mark);

    // The estimate.
    const std::string estimatePrefix = "Estimate: ";
    // Declared outside the branches because the error's follow-through and the slip search need
    // the parsed estimate later.
    std::optional<WrittenNumber> yours;
    if (WithoutBlanks(answer.estimate).empty()) {
        result.estimateVerdict = PartVerdict::Missing;
        result.line = estimatePrefix +
                      "missing; the exercise asks the estimate at x = " + FormatAngle(angle, mark);
    } else if (yours = ReadPart(answer.estimate, exercise); !yours) {
        result.estimateVerdict = PartVerdict::NotANumber;
        result.line = estimatePrefix + ReportText(ConversionError(answer.estimate).message());
    } else {
        result.decimals = yours->decimals;
        const Comparison c =
            CompareToKelmoras(*yours, *kelmoras.estimate, result.expected, tolerance, {}, mark);
        SetLine(result.line, result.markAt, result.markLength, estimatePrefix, c);
        result.firstDifferingDecimal = c.firstDifferingDecimal;
        result.estimateVerdict = c.correct ? PartVerdict::Correct : PartVerdict::Differs;
    }

    // The error.
    std::vector<Slip> errorSlips;
    const std::string errorText(ErrorNumber(answer.error));
    const std::string errorPrefix = "Error: ";
    if (inRange) {
        const Extended kelmorasError = ErrorOf(Extended(estimate), angle);
        result.expectedError = exact ? FormatResults(angle, estimate, 0, mark).error
                                     : FormatWorkingNumber(kelmorasError, mark) + " %";
        const Decimal exactError = Decimal::Exactly(kelmorasError.ToDouble());
        // A blank error is a fault only if the exercise asks for it; otherwise its verdict keeps
        // its initial value.
        if (errorText.empty()) {
            if (answer.errorAsked) {
                result.errorVerdict = PartVerdict::Missing;
                result.errorLine = errorPrefix + "missing; the exercise asks the error, " +
                                   "(estimate - sine) x 100: " + result.expectedError;
            }
        } else if (const auto error = ReadPart(errorText, exercise)) {
            const Decimal reference = ShownValue(*error, exactError, result.expectedError, mark);
            const Comparison c =
                CompareToKelmoras(*error, exactError, result.expectedError, tolerance, " %", mark);
            SetLine(result.errorLine, result.errorMarkAt, result.errorMarkLength, errorPrefix, c);
            result.errorVerdict = c.correct ? PartVerdict::Correct : PartVerdict::Differs;
            // An error right for the student's own estimate: the teacher's follow-through.
            if (!c.correct && yours && result.estimateVerdict == PartVerdict::Differs) {
                // Example: with a sine of 0.5, an estimate of 0.512 and an error of 1.2 agree with
                // each other, though both differ from Kelmora's. If the student's estimate does
                // not fit a double, own stays empty and the verdict remains Differs.
                std::optional<Extended> own;
                try {
                    own = ErrorOf(Extended(yours->value.ToDouble()), angle);
                } catch (const Error&) {
                }
                if (own && Matches(*error, Decimal::Exactly(own->ToDouble()), tolerance)) {
                    result.errorVerdict = PartVerdict::Follows;
                    result.errorLine = errorPrefix + "your error is right for your estimate " +
                                       Written(*yours, mark) + "; Kelmora's error is " +
                                       result.expectedError;
                    // The mark pointed into the comparison text that has just been replaced.
                    result.errorMarkAt = std::string::npos;
                    result.errorMarkLength = 0;
                }
            }
            // Tested after the follow-through, so an error explained by the student's own estimate
            // is not searched for slips.
            if (result.errorVerdict == PartVerdict::Differs)
                errorSlips = ErrorSlips(*error, reference, estimate, angle, tolerance, mark);
        } else {
            result.errorVerdict = PartVerdict::NotANumber;
            result.errorLine = errorPrefix + ReportText(ConversionError(answer.error).message());
        }
    } else if (!errorText.empty() || answer.errorAsked) {
        result.errorVerdict = errorText.empty() ? PartVerdict::Missing : PartVerdict::Differs;
        result.errorLine = errorPrefix + "Kelmora's estimate lies beyond the range of numbers";
    }

    // Comes before the verdict and the slip search: the first reads termVerdicts, the second
    // quotes termLine when it finds nothing.
    CheckTerms(exercise, answer, kelmoras, right, angle, tolerance, result);
    result.verdict = WholeVerdict(result);

    if (result.estimateVerdict == PartVerdict::Differs) {
        // Differs is set only once the estimate has been parsed, so yours holds a value here.
        result.slips = FindSlips(*read, *yours, kelmoras, result.expected, tolerance, threads);
        if (result.slips.empty()) {
            const std::string yoursText = Written(*yours, mark);
            // Cutting termLine at its first colon keeps just the place, such as "term 2 (row 4, x
            // = 20)", without the values compared.
            result.nothing = "No common slip gives " + yoursText +
                             (result.termLine.empty()
                                  ? ": compare your working with Kelmora's, term by term"
                                  : "; the first term that differs is " +
                                        result.termLine.substr(0, result.termLine.find(':')));
        }
    }
    // Error slips follow those of the estimate, and may be the only ones when the estimate is
    // right.
    result.slips.insert(result.slips.end(), errorSlips.begin(), errorSlips.end());
    return result;
}

// Rows carry their index in the table, so a window of 3 points from row 3 gives "3", "4" and "5".
// Reading comes before the loop, so a table that cannot be read gives an empty list instead of an
// exception.
std::vector<CheckRow> CheckRows(const Exercise& exercise) {
    std::vector<CheckRow> rows;
    try {
        const ReadExercise read(exercise);
        const Variant right = read.Right();
        for (std::int32_t i = right.first; i < right.first + right.points; ++i)
            rows.push_back({std::to_string(i), Trimmed(exercise.xs[static_cast<std::size_t>(i)])});
    } catch (const Error&) {
    }
    return rows;
}

} // namespace kelmora
