/*
 * Reads an exercise's texts into numbers once, then works it in any of the ways a Variant
 * describes. The constructor throws when a row in use cannot be read, while a failure during Work
 * is returned as the outcome's stop message, so one failing variant does not end a caller's
 * search. Work takes one of three paths: a tableau for Newton's and Neville's forms, decimal
 * working under a rule, or the Lagrange loop in the extended format. HeldValues lets a caller see
 * that two variants would work on the same values without working them.
 */
#include "check/Exercise.h"

#include "core/Lagrange.h"
#include "core/RuleWorking.h"
#include "numbers/BitCast.h"
#include "numbers/Errors.h"
#include "numbers/FloatEnvironment.h"
#include "numbers/NumberText.h"
#include "numbers/Sine.h"

#include <algorithm>

namespace kelmora {

ReadExercise::ReadExercise(const Exercise& exercise) : exercise_(exercise) {
    const char mark = exercise.mark;
    try {
        angle_ = ParseNumber(exercise.angle, mark);
        angleText_ = exercise.angle;
    } catch (const Error&) {
        // The number and its text are reset together, because the extended format works from
        // angle_ and the rules from angleText_; both must mean the same angle.
        angle_ = 0;
        angleText_ = "0";
    }
    // The shorter column and the array capacity both bound the rows, so no index below runs past a
    // vector or the arrays.
    const auto rows = static_cast<std::int32_t>(
        std::min({exercise.xs.size(), exercise.ys.size(), std::size_t{SampleCapacity}}));
    const std::int32_t inUse = std::clamp(exercise.samples, 0, SampleCapacity);
    for (std::int32_t r = 0; r < rows; ++r) {
        const auto at = static_cast<std::size_t>(r);
        // Tracks which cell is being read, so the handler can name it.
        const char* column = "x value";
        try {
            xs_[at] = ParseNumber(exercise.xs[at], mark);
            column = "y value";
            ys_[at] = ParseNumber(exercise.ys[at], mark);
        } catch (const Error& error) {
            if (r < inUse) // named as the grid labels its rows and columns
                throw Error("row " + std::to_string(r) + ", " + column + ": " + error.message());
            break; // rows past the ones in use serve another count only while they are numbers
        }
        // Counted only after both cells are read: a row whose y fails may leave its x in xs_, but
        // lies outside rowsRead_.
        rowsRead_ = r + 1;
    }
    // With 5 samples but only 4 y texts, every row reads well and the loop ends at 4, so the
    // shortage is caught here. A negative sample count was clamped to 0 and passes.
    if (rowsRead_ < inUse)
        throw Error("the table has " + std::to_string(rowsRead_) + " rows, fewer than the " +
                    std::to_string(inUse) + " samples");
}

std::int32_t ReadExercise::WindowStart(std::int32_t points, std::int32_t samples) const {
    return LagrangeWindowStart(points, xs_, angle_, samples);
}

Variant ReadExercise::Right() const {
    // The empty braces are the default reading, the table as it stands.
    return {WindowStart(exercise_.points, exercise_.samples),
            exercise_.points,
            exercise_.rule,
            {},
            exercise_.form};
}

namespace {

// A y value's text as the reading takes it.
std::string Taken(const std::string& y, double x, const TableReading& reading, char mark) {
    switch (reading.kind) {
    case TableReading::Kind::AsItStands:
        return y;
    case TableReading::Kind::Decimals: {
        const auto value = Decimal::Parse(y, mark);
        const ArithmeticRule places{ArithmeticRule::Kind::PlacesRounded, reading.decimals};
        // For 2 decimals, 0.7071 becomes 0.71. A text that is not a decimal is passed on
        // unchanged, for the working to deal with.
        return value ? value->Rounded(places).Text(places, mark) : y;
    }
    case TableReading::Kind::ExactSine:
        // The written y is ignored here. The sine is fixed to a double and written with all its
        // digits, so that no further rounding comes before the variant's own rule.
        return Decimal::Exactly(SineOfDegrees(x).ToDouble()).ExactText(mark);
    }
    return y;
}

} // namespace

std::vector<std::string> ReadExercise::HeldValues(const Variant& v) const {
    std::vector<std::string> held;
    const char mark = exercise_.mark;
    // An empty list stands for a run of rows that was not read; Work refuses the same runs.
    if (v.first < 0 || v.points < 1 || v.first + v.points > rowsRead_)
        return held;
    for (auto i = static_cast<std::size_t>(v.first);
         i < static_cast<std::size_t>(v.first + v.points); ++i) {
        const std::string y = Taken(exercise_.ys[i], xs_[i], v.table, mark);
        if (v.rule.IsExact()) {
            double value = ys_[i];
            if (v.table.kind != TableReading::Kind::AsItStands)
                try {
                    value = ParseNumber(y, mark);
                } catch (const Error&) {
                    held.push_back(y); // no double holds it: its text stands for it
                    continue;
                }
            // The double's bits make the text, so 0.5 and 0.50 compare as the same value while
            // neighbouring doubles stay apart.
            held.push_back(std::to_string(BitCast<std::uint64_t>(value)));
        } else if (const auto value = Decimal::Parse(y, mark)) {
            // Under a rule, values count as the same once they round alike, however they were
            // written.
            held.push_back(value->Rounded(v.rule).ExactText());
        } else {
            held.push_back(y);
        }
    }
    return held;
}

Outcome ReadExercise::Work(const Variant& v) const {
    Outcome outcome;
    const char mark = exercise_.mark;
    // The limit is rowsRead_, not the samples in use, so a variant may take later rows that hold
    // numbers.
    if (v.first < 0 || v.points < 1 || v.first + v.points > rowsRead_) {
        outcome.stop = "rows beyond the table";
        return outcome;
    }
    const auto first = static_cast<std::size_t>(v.first);
    const auto count = static_cast<std::size_t>(v.points);
    std::vector<std::string> yTexts;
    // From here yTexts is counted from the variant's first row, not from the table's.
    for (std::size_t i = first; i < first + count; ++i)
        yTexts.push_back(Taken(exercise_.ys[i], xs_[i], v.table, mark));
    if (v.form != FormKind::Lagrange) {
        // Newton's or Neville's form over the same rows: its estimate alone (it has no terms).
        try {
            const std::vector<std::string> xTexts(exercise_.xs.begin() + v.first,
                                                  exercise_.xs.begin() + v.first + v.points);
            // The rule's path is given texts rather than doubles, so its decimals start from the
            // digits as written and not from a binary approximation of them.
            if (!v.rule.IsExact()) {
                const Tableau<Decimal> table =
                    FormTableau(v.form, v.rule, angleText_, xTexts, yTexts, mark);
                outcome.estimate = table.estimate;
                outcome.stop = table.stop;
                return outcome;
            }
            std::vector<double> xs(xs_.begin() + v.first, xs_.begin() + v.first + v.points), ys;
            for (const std::string& y : yTexts)
                ys.push_back(ParseNumber(y, mark));
            const Tableau<double> table = FormTableau(v.form, xs, ys, angle_);
            if (table.estimate)
                outcome.estimate = Decimal::Exactly(*table.estimate);
            outcome.stop = table.stop;
        } catch (const Error& error) {
            outcome.stop = ReportText(error.message());
        }
        return outcome;
    }
    if (!v.rule.IsExact()) {
        try {
            const RuleWorking working = WorkUnderRule(
                v.rule, angleText_,
                {exercise_.xs.begin() + v.first, exercise_.xs.begin() + v.first + v.points}, yTexts,
                mark);
            outcome.estimate = working.estimate;
            outcome.stop = working.stop;
            // Terms without a value are skipped, so the list holds only the terms that were
            // reached.
            for (const auto& term : working.terms)
                if (term)
                    outcome.terms.push_back(*term);
        } catch (const Error& error) {
            outcome.stop = ReportText(error.message());
        }
        return outcome;
    }
    // The variant's rows alone, worked as Calculate works its window: the same loop over the
    // same rows in the same order gives the same bits.
    SampleArray xs{}, ys{};
    try {
        for (std::size_t i = 0; i < count; ++i) {
            xs[i] = xs_[first + i];
            // An altered reading has to be parsed again; otherwise the double read by the
            // constructor is reused.
            ys[i] = v.table.kind == TableReading::Kind::AsItStands ? ys_[first + i]
                                                                   : ParseNumber(yTexts[i], mark);
        }
    } catch (const Error& error) { // a reading no double holds
        outcome.stop = ReportText(error.message());
        return outcome;
    }
    LagrangeWorking working;
    std::int32_t steps = 0;
    try {
        const double estimate =
            LagrangeEvaluate(v.points, xs, angle_, ys, v.points, steps, &working);
        outcome.estimate = Decimal::Exactly(estimate);
    } catch (const Error& error) {
        // There is no return here: the terms worked before the failure are still collected below,
        // beside the stop message.
        outcome.stop = ReportText(error.message());
    }
    const StandardFloatEnvironment environment;
    for (const LagrangeTerm& term : working.terms)
        if (term.term) {
            try {
                // Both lists grow only after the conversion succeeds, so they stay the same length
                // and share their indexes. The first term that no double holds ends the
                // collection.
                const double value = term.term->ToDouble();
                outcome.terms.push_back(Decimal::Exactly(value));
                outcome.termValues.push_back(value);
            } catch (const Error&) {
                break;
            }
        }
    return outcome;
}

} // namespace kelmora
