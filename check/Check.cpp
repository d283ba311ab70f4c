#include "check/Check.h"

#include "check/OnCores.h"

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

// The search's bound. With a table of 17 rows in use and 16 points there are at most 43 other
// runs of rows (other starts, counts and samples counts), 54 other arithmetic rules and 4 other
// readings of the table. Singles work each once: at most 101 recomputations. Pairs work each run
// of rows under the rules the answer's written form allows (at most 4: so many significant
// digits or decimal places, rounded or chopped; the extended format too, where the exercise has
// a rule) and under each reading (9 x 43 = 387), and those rules under each reading (20): at
// most 508 recomputations in all, and pairs only when no single slip gives the answer.
// Slips of a term (its sign, leaving it out) re-add the terms of a recomputation already made.

namespace kelmora {

std::string_view VerdictName(CheckResult::Verdict verdict) {
    switch (verdict) {
    case CheckResult::Verdict::Correct:
        return "correct";
    case CheckResult::Verdict::Differs:
        return "differs";
    case CheckResult::Verdict::NotANumber:
        return "not-a-number";
    case CheckResult::Verdict::Stopped:
        break;
    }
    return "stopped";
}

namespace {

// A way to work the exercise that one or two slips make, and how a sentence names it.
struct Way {
    std::string kind;
    Variant variant;
    std::string
        subject; // "the 3-point estimate from rows 1 to 3 (20, 40, 60)"; empty: "the estimate"
    std::vector<std::string> modifiers; // "in 4 significant digits, rounded after every operation"
    std::vector<std::string> rights;    // the right step for each slip
};

// A cell's text without the blanks around it (the grid right-aligns its numbers).
std::string Trimmed(std::string_view text) {
    return std::string(WithoutBlanks(text));
}

std::string Joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text.append(i ? between : "").append(parts[i]);
    return text;
}

// The rule as the sentence names the arithmetic worked in.
std::string WorkedIn(const ArithmeticRule& rule) {
    return rule.IsExact() ? "the 80-bit extended format, as Calculate" : ArithmeticRuleName(rule);
}

class Search {
public:
    Search(const ReadExercise& read, const WrittenNumber& yours, int tolerance,
           std::string yoursText, int threads)
        : read_(read), e_(read.exercise()), yours_(yours), tolerance_(tolerance),
          yoursText_(std::move(yoursText)), right_(read.Right()), threads_(threads) {}

    // Every single slip that gives the answer; the pairs too when none does and `singlesOnly`
    // is false.
    std::vector<Slip> Run(const Outcome& rightOutcome, bool singlesOnly);

private:
    std::string Rows(std::int32_t first, std::int32_t points) const {
        std::vector<std::string> xs;
        for (std::int32_t i = first; i < first + points; ++i)
            xs.push_back(Trimmed(e_.xs[static_cast<std::size_t>(i)]));
        const std::string run = points == 1 ? "row " + std::to_string(first)
                                            : "rows " + std::to_string(first) + " to " +
                                                  std::to_string(first + points - 1);
        return run + " (" + Joined(xs, ", ") + ")";
    }
    std::string Estimate(const Variant& v) const {
        return std::to_string(v.points) + "-point estimate";
    }
    std::string Shown(const Decimal& value, const ArithmeticRule& rule) const {
        if (!rule.IsExact())
            return value.Text(rule, e_.mark);
        try {
            return FormatResults(read_.angle(), value.ToDouble(), 0, e_.mark).estimate;
        } catch (const Error&) {
            return value.ExactText(e_.mark);
        }
    }
    std::string Term(const Decimal& value, const ArithmeticRule& rule) const {
        if (!rule.IsExact())
            return value.Text(rule, e_.mark);
        const ArithmeticRule six{ArithmeticRule::Kind::PlacesRounded, 6};
        return value.Rounded(six).Text(six, e_.mark);
    }
    std::string Sentence(const Way& way) const {
        std::string text =
            "Your " + yoursText_ + " is " + (way.subject.empty() ? "the estimate" : way.subject);
        if (!way.modifiers.empty())
            text += " " + Joined(way.modifiers, " and ");
        return text + "; " + Joined(way.rights, "; ");
    }
    // Works each way (the same rows and rule holding the same values only once, however
    // reached: by another family, or by a reading the rule's own rounding undoes), on the
    // cores the search may use, then keeps, in the ways' order, each that gives the answer's
    // digits as a slip.
    void TryAll(const std::vector<Way>& ways);
    void Consider(const Way& way, const Decimal& value) {
        if (Matches(yours_, value, tolerance_))
            slips_.push_back({way.kind, Sentence(way), Shown(value, way.variant.rule)});
    }
    // The sum again with one term flipped or left out, added in the loop's order as the way's
    // arithmetic adds (its rule rounding each sum; the extended format's exactly, which the
    // answer's few decimals cannot tell from its rounding).
    void TermSlips(const Way& way, const Outcome& outcome, bool pairs,
                   std::vector<Slip>& into) const;

    Way Structural(std::string kind, Variant v, std::string subject, std::string right) const {
        return {std::move(kind), v, std::move(subject), {}, {std::move(right)}};
    }
    std::vector<Way> Runs() const;
    std::vector<std::pair<ArithmeticRule, bool>>
    Rules() const; // each with: the answer's form allows it
    bool CannotGive(const ArithmeticRule& rule) const;
    std::vector<Way> Readings() const;
    Way WithModifier(const Way& base, const Way& modifier) const {
        Way way = base;
        way.kind += "+" + modifier.kind;
        if (modifier.variant.rule != right_.rule)
            way.variant.rule = modifier.variant.rule;
        if (!(modifier.variant.table == right_.table))
            way.variant.table = modifier.variant.table;
        way.modifiers.insert(way.modifiers.end(), modifier.modifiers.begin(),
                             modifier.modifiers.end());
        way.rights.insert(way.rights.end(), modifier.rights.begin(), modifier.rights.end());
        return way;
    }

    const ReadExercise& read_;
    const Exercise& e_;
    const WrittenNumber& yours_;
    int tolerance_;
    std::string yoursText_;
    Variant right_;
    std::vector<Slip> slips_;
    std::vector<std::pair<Way, Outcome>> outcomes_;
    struct Worked {
        Variant variant;
        std::vector<std::string> held;
        std::size_t at; // in outcomes_
    };
    std::vector<Worked> worked_;
    int threads_ = 1;
};

std::vector<Way> Search::Runs() const {
    std::vector<Way> ways;
    const std::int32_t n = right_.points, samples = e_.samples;
    const std::string reason = [&] {
        LagrangeWorking working;
        std::int32_t steps = 0;
        try {
            LagrangeEvaluate(n, read_.xs(), read_.angle(), read_.ys(), samples, steps, &working);
        } catch (const Error&) {
        }
        return DescribeWorking(working, read_.angle(), {}, e_.mark).reason;
    }();
    // The n rows nearest x among the rows in use, a tie taken by the lower row.
    std::vector<std::int32_t> order;
    for (std::int32_t i = 0; i < samples && i < read_.rowsRead(); ++i)
        order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
        return std::fabs(read_.xs()[a] - read_.angle()) < std::fabs(read_.xs()[b] - read_.angle());
    });
    order.resize(std::min<std::size_t>(order.size(), static_cast<std::size_t>(n)));
    std::sort(order.begin(), order.end());
    const bool nearestRun = !order.empty() && order.back() - order.front() + 1 == n;

    std::vector<std::int32_t> starts;
    for (std::int32_t s = 0; s + n <= samples && s + n <= read_.rowsRead(); ++s)
        if (s != right_.first)
            starts.push_back(s);
    std::stable_sort(starts.begin(), starts.end(), [&](std::int32_t a, std::int32_t b) {
        return std::abs(a - right_.first) < std::abs(b - right_.first);
    });
    for (const std::int32_t s : starts) {
        Variant v = right_;
        v.first = s;
        std::string subject = "the " + Estimate(v) + " from " + Rows(s, n);
        if (nearestRun && s == order.front())
            subject += ", the " + std::to_string(n) +
                       " rows nearest x = " + FormatAngle(read_.angle(), e_.mark) +
                       " (a tie taken by the lower row)";
        ways.push_back(Structural("window", v, subject, "the exercise's window: " + reason));
    }

    std::vector<std::int32_t> counts;
    for (std::int32_t p = 2; p <= samples - 1; ++p)
        if (p != n)
            counts.push_back(p);
    std::stable_sort(counts.begin(), counts.end(), [&](std::int32_t a, std::int32_t b) {
        return std::abs(a - n) < std::abs(b - n);
    });
    for (const std::int32_t p : counts) {
        const Variant v{read_.WindowStart(p, samples), p, right_.rule, right_.table};
        ways.push_back(Structural("points", v, "the " + Estimate(v) + " from " + Rows(v.first, p),
                                  "the exercise takes " + std::to_string(n) + " points, " +
                                      Rows(right_.first, n)));
    }

    std::vector<std::int32_t> sampleCounts;
    for (std::int32_t s = 3; s <= std::min(read_.rowsRead(), 17); ++s)
        if (s != samples)
            sampleCounts.push_back(s);
    std::stable_sort(sampleCounts.begin(), sampleCounts.end(), [&](std::int32_t a, std::int32_t b) {
        return std::abs(a - samples) < std::abs(b - samples);
    });
    std::vector<std::pair<std::int32_t, std::int32_t>> seen{{right_.first, right_.points}};
    for (const std::int32_t s : sampleCounts) {
        const std::int32_t p = std::min(n, s - 1);
        const Variant v{read_.WindowStart(p, s), p, right_.rule, right_.table};
        if (std::find(seen.begin(), seen.end(), std::pair(v.first, p)) != seen.end())
            continue; // the same rows as a nearer count
        seen.emplace_back(v.first, p);
        ways.push_back(Structural("samples", v,
                                  "the " + Estimate(v) + " over the first " + std::to_string(s) +
                                      " rows, from " + Rows(v.first, p),
                                  "the exercise has " + std::to_string(samples) + " samples"));
    }
    return ways;
}

std::vector<std::pair<ArithmeticRule, bool>> Search::Rules() const {
    using Kind = ArithmeticRule::Kind;
    std::vector<std::pair<ArithmeticRule, bool>> rules;
    const ArithmeticRule exercise = right_.rule;
    if (!exercise.IsExact())
        rules.push_back({ArithmeticRule{}, true}); // the extended format: any written form
    std::vector<ArithmeticRule> others;
    for (const ArithmeticRuleKind& kind : ArithmeticRuleKinds)
        if (kind.kind != Kind::Exact)
            for (int count = kind.most; count >= kind.fewest; --count)
                if (!(ArithmeticRule{kind.kind, count} == exercise))
                    others.push_back({kind.kind, count});
    // The exercise's own kind first, then the other kind of the same measure, by the count's
    // distance from the exercise's (for Exact, the finest first).
    const auto rank = [&](const ArithmeticRule& r) {
        const int kindRank = exercise.IsExact()                    ? (r.ByDigits() ? 0 : 1)
                             : r.kind == exercise.kind             ? 0
                             : r.ByDigits() == exercise.ByDigits() ? 1
                                                                   : 2;
        const int distance = exercise.IsExact() ? -r.count : std::abs(r.count - exercise.count);
        return std::pair(kindRank, distance);
    };
    std::stable_sort(
        others.begin(), others.end(),
        [&](const ArithmeticRule& a, const ArithmeticRule& b) { return rank(a) < rank(b); });
    for (const ArithmeticRule& rule : others) {
        if (CannotGive(rule))
            continue;
        const bool formAllows =
            rule.ByDigits() ? rule.count == yours_.digits : rule.count == yours_.decimals;
        rules.push_back({rule, formAllows});
    }
    return rules;
}

// Whether no value the rule holds can give the answer's digits, whatever the exercise: a value
// no finer than the answer's decimals is unchanged by rounding to them, so it would have to be
// the answer itself, which has digits the rule never holds (a nonzero digit past its k
// significant digits or its d decimals). Every value a rule's working makes, each sum with a
// term changed too, has the rule's precision, so the rule is left out of the search whole.
bool Search::CannotGive(const ArithmeticRule& rule) const {
    if (yours_.value.IsZero())
        return false;
    // The powers of ten of the answer's first and last nonzero digits.
    std::string digits = yours_.value.ExactText();
    if (digits.front() == '-')
        digits.erase(0, 1);
    const std::size_t markAt = std::min(digits.find('.'), digits.size());
    int lead = 0, finest = 0;
    bool seen = false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i == markAt || digits[i] == '0')
            continue;
        const int power =
            i < markAt ? static_cast<int>(markAt - i) - 1 : -static_cast<int>(i - markAt);
        if (!seen)
            lead = power;
        finest = power;
        seen = true;
    }
    const int d = yours_.decimals;
    if (rule.ByDigits()) // a value that rounds to the answer leads at most one place lower
        return rule.count <= lead + d && finest < lead - rule.count + 1;
    return rule.count < d && finest < -rule.count;
}

std::vector<Way> Search::Readings() const {
    std::vector<Way> ways;
    std::vector<std::string> held;
    for (std::int32_t i = right_.first; i < right_.first + right_.points; ++i)
        held.push_back(Trimmed(e_.ys[static_cast<std::size_t>(i)]));
    for (int decimals = 5; decimals >= 3; --decimals) {
        Variant v = right_;
        v.table = {TableReading::Kind::Decimals, decimals};
        const ArithmeticRule places{ArithmeticRule::Kind::PlacesRounded, decimals};
        std::vector<std::string> taken;
        for (const std::string& y : held) {
            const auto value = Decimal::Parse(y, e_.mark);
            taken.push_back(value ? value->Rounded(places).Text(places, e_.mark) : y);
        }
        ways.push_back({"table-decimals",
                        v,
                        {},
                        {"with the table's y values taken to " + std::to_string(decimals) +
                         " decimals (" + Joined(taken, ", ") + ")"},
                        {"the table holds " + Joined(held, ", ")}});
    }
    Variant v = right_;
    v.table = {TableReading::Kind::ExactSine, 0};
    ways.push_back({"exact-sine",
                    v,
                    {},
                    {"with the exact sines in place of the table's values"},
                    {"the exercise interpolates the table's values as they stand"}});
    return ways;
}

void Search::TermSlips(const Way& way, const Outcome& outcome, bool pairs,
                       std::vector<Slip>& into) const {
    if (!outcome.estimate)
        return;
    const ArithmeticRule& rule = way.variant.rule;
    const std::size_t n = outcome.terms.size();
    // The extended format's sum, carried in extended from the terms as the loop computed them;
    // a rule's running sums before each term, from which each changed sum goes on.
    Extended total = 0.0;
    std::vector<Decimal> before(n + 1);
    if (rule.IsExact()) {
        for (const double term : outcome.termValues)
            total = total + Extended(term);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            before[i + 1] = (outcome.terms[i] + before[i]).Rounded(rule);
    }
    const auto sumWith = [&](std::size_t changed, bool leaveOut) {
        if (rule.IsExact()) {
            const Extended term(outcome.termValues[changed]);
            return Decimal::Exactly((leaveOut ? total - term : total - term - term).ToDouble());
        }
        Decimal sum = before[changed];
        if (!leaveOut)
            sum = (-outcome.terms[changed] + sum).Rounded(rule);
        for (std::size_t i = changed + 1; i < n; ++i)
            sum = (outcome.terms[i] + sum).Rounded(rule);
        return sum;
    };
    for (const bool leaveOut : {false, true}) {
        for (std::size_t i = 0; i < n; ++i) {
            Decimal value;
            try {
                value = sumWith(i, leaveOut);
            } catch (const Error&) {
                continue; // beyond the doubles' range: no answer is
            }
            if (!Matches(yours_, value, tolerance_))
                continue;
            const std::int32_t row = way.variant.first + static_cast<std::int32_t>(i);
            const std::string term = "term " + std::to_string(i + 1) + " (row " +
                                     std::to_string(row) +
                                     ", x = " + Trimmed(e_.xs[static_cast<std::size_t>(row)]) +
                                     ", " + Term(outcome.terms[i], rule) + ")";
            Way slip = way;
            const std::string kind = leaveOut ? "term-missing" : "term-sign";
            slip.kind = pairs ? way.kind + "+" + kind : kind;
            slip.modifiers.push_back(leaveOut ? "without " + term
                                              : "with the sign of " + term + " flipped");
            slip.rights.push_back(leaveOut ? "every row of the window adds its term"
                                           : "each term adds with its own sign");
            into.push_back({slip.kind, Sentence(slip), Shown(value, rule)});
        }
    }
}

void Search::TryAll(const std::vector<Way>& ways) {
    const std::size_t base = outcomes_.size();
    std::vector<std::size_t> from(ways.size()); // the outcome each way takes, in outcomes_
    std::vector<std::size_t> work;              // the ways worked, in order
    for (std::size_t i = 0; i < ways.size(); ++i) {
        std::vector<std::string> held = read_.HeldValues(ways[i].variant);
        const auto same = std::find_if(worked_.begin(), worked_.end(), [&](const Worked& done) {
            return done.variant.first == ways[i].variant.first &&
                   done.variant.points == ways[i].variant.points &&
                   done.variant.rule == ways[i].variant.rule && done.held == held;
        });
        if (same != worked_.end()) {
            from[i] = same->at;
            continue;
        }
        from[i] = base + i;
        work.push_back(i);
        worked_.push_back({ways[i].variant, std::move(held), base + i});
    }
    std::vector<Outcome> worked(work.size());
    OnCores(threads_, work.size(),
            [&](std::size_t k) { worked[k] = read_.Work(ways[work[k]].variant); });
    for (std::size_t i = 0, k = 0; i < ways.size(); ++i) {
        const bool own = k < work.size() && work[k] == i;
        outcomes_.push_back({ways[i], own ? std::move(worked[k++]) : outcomes_[from[i]].second});
        if (const Outcome& outcome = outcomes_.back().second; outcome.estimate)
            Consider(ways[i], *outcome.estimate);
    }
}

std::vector<Slip> Search::Run(const Outcome& rightOutcome, bool singlesOnly) {
    const Way base{"", right_, {}, {}, {}};
    // One slip.
    const std::vector<Way> runs = Runs();
    std::vector<Way> formRules;
    std::vector<Way> singles = runs;
    for (const auto& [rule, formAllows] : Rules()) {
        Way way{
            "arithmetic",
            right_,
            {},
            {rule.IsExact() ? "in the 80-bit extended format" : "in " + ArithmeticRuleName(rule)},
            {"the exercise works in " + WorkedIn(right_.rule)}};
        way.variant.rule = rule;
        if (formAllows)
            formRules.push_back(way);
        singles.push_back(std::move(way));
    }
    const std::vector<Way> readings = Readings();
    singles.insert(singles.end(), readings.begin(), readings.end());
    TryAll(singles);
    TermSlips(base, rightOutcome, false, slips_);
    if (!slips_.empty() || singlesOnly)
        return std::move(slips_); // a single slip explains the answer: no pair is simpler
    // Two slips from two families: a term's slip on each single one, then the others.
    std::vector<std::vector<Slip>> termSlips(singles.size());
    OnCores(threads_, singles.size(), [&](std::size_t i) {
        TermSlips(outcomes_[i].first, outcomes_[i].second, true, termSlips[i]);
    });
    for (std::vector<Slip>& found : termSlips)
        slips_.insert(slips_.end(), found.begin(), found.end());
    std::vector<Way> pairs;
    for (const Way& run : runs) {
        for (const Way& rule : formRules)
            pairs.push_back(WithModifier(run, rule));
        for (const Way& reading : readings)
            pairs.push_back(WithModifier(run, reading));
    }
    for (const Way& rule : formRules)
        for (const Way& reading : readings)
            pairs.push_back(WithModifier(rule, reading));
    TryAll(pairs);
    return std::move(slips_);
}

// The error the window shows for an estimate: (estimate - sine) x 100, carried in extended.
Extended ErrorOf(double estimate, double angle) {
    return (Extended(estimate) - SineOfDegrees(angle)) * 100.0;
}

// An error as a student writes one: a number, then " %" or not.
std::string WithoutPercent(std::string_view text) {
    std::string trimmed(text);
    while (!trimmed.empty() && trimmed.back() == ' ')
        trimmed.pop_back();
    if (!trimmed.empty() && trimmed.back() == '%')
        trimmed.pop_back();
    return trimmed;
}

std::string Written(const WrittenNumber& yours, char mark) {
    return yours.value.Text({ArithmeticRule::Kind::PlacesRounded, yours.decimals}, mark);
}

} // namespace

CheckResult CheckAnswer(const Exercise& exercise, const Answer& answer, int tolerance,
                        int threads) {
    const StandardFloatEnvironment environment;
    CheckResult result;
    const char mark = exercise.mark;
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
    result.expected = exact ? FormatResults(read->angle(), estimate, 0, mark).estimate
                            : kelmoras.estimate->Text(right.rule, mark);

    const auto yours = ReadWritten(answer.estimate, mark);
    if (!yours) {
        result.verdict = CheckResult::Verdict::NotANumber;
        result.line = "Estimate: " + ReportText(ConversionError(answer.estimate).message());
        return result;
    }
    result.decimals = yours->decimals;
    const Comparison comparison =
        CompareWritten(*yours, *kelmoras.estimate, result.expected, tolerance, {}, mark);
    const std::string estimatePrefix = "Estimate: ";
    result.line = estimatePrefix + comparison.text;
    if (comparison.markAt != std::string::npos) {
        result.markAt = estimatePrefix.size() + comparison.markAt;
        result.markLength = comparison.markLength;
    }
    result.firstDifferingDecimal = comparison.firstDifferingDecimal;
    result.verdict =
        comparison.correct ? CheckResult::Verdict::Correct : CheckResult::Verdict::Differs;
    const std::string yoursText = Written(*yours, mark);

    // The error, when given.
    const double angle = read->angle();
    const std::string errorText = WithoutPercent(answer.error);
    if (!errorText.empty()) {
        const std::string prefix = "Error: ";
        if (!inRange) {
            result.errorLine = prefix + "Kelmora's estimate lies beyond the range of numbers";
        } else if (const auto error = ReadWritten(errorText, mark)) {
            const Extended kelmorasError = ErrorOf(estimate, angle);
            const std::string shown = exact ? FormatResults(angle, estimate, 0, mark).error
                                            : FormatWorkingNumber(kelmorasError, mark) + " %";
            const Comparison c = CompareWritten(*error, Decimal::Exactly(kelmorasError.ToDouble()),
                                                shown, tolerance, " %", mark);
            result.errorLine = prefix + c.text;
            if (c.markAt != std::string::npos) {
                result.errorMarkAt = prefix.size() + c.markAt;
                result.errorMarkLength = c.markLength;
            }
            if (!c.correct) {
                const Extended sine = SineOfDegrees(angle);
                // The sine of x read as radians, by the core's own sine: x x 180/pi degrees.
                const Extended radians = SineOfDegrees(angle * (180.0 / std::numbers::pi));
                const std::string yourError = Written(*error, mark);
                const std::string right = "the error is (estimate - sine) x 100";
                const std::pair<const char*, std::pair<std::optional<Extended>, std::string>>
                    slips[] = {
                        {"error-sign",
                         {(sine - Extended(estimate)) * 100.0, "(sine - estimate) x 100"}},
                        {"error-relative",
                         {sine.ToDouble() == 0
                              ? std::nullopt
                              : std::optional((Extended(estimate) - sine) / sine * 100.0),
                          "(estimate - sine) / sine x 100, relative to the sine"}},
                        {"error-not-scaled",
                         {Extended(estimate) - sine, "estimate - sine, not x 100"}},
                        {"sine-radians",
                         {(Extended(estimate) - radians) * 100.0,
                          "(estimate - sine) x 100 with the sine of x taken in radians"}},
                    };
                for (const auto& [kind, slip] : slips) {
                    const auto& [value, how] = slip;
                    if (!value)
                        continue;
                    const Decimal exactValue = Decimal::Exactly(value->ToDouble());
                    if (Matches(*error, exactValue, tolerance))
                        result.slips.push_back(
                            {kind, "Your error " + yourError + " % is " + how + "; " + right,
                             FormatWorkingNumber(*value, mark) + " %"});
                }
            }
        } else {
            result.errorLine = prefix + ReportText(ConversionError(answer.error).message());
        }
    }

    // The first term that differs, when terms are given.
    for (std::size_t i = 0; i < answer.terms.size() && i < kelmoras.terms.size(); ++i) {
        if (answer.terms[i].empty())
            continue;
        const std::int32_t row = right.first + static_cast<std::int32_t>(i);
        const std::string x = Trimmed(exercise.xs[static_cast<std::size_t>(row)]);
        const std::string where =
            "term " + std::to_string(i + 1) + " (row " + std::to_string(row) + ", x = " + x + ")";
        const auto term = ReadWritten(answer.terms[i], mark);
        if (!term) {
            result.termLine = where + ": " + ReportText(ConversionError(answer.terms[i]).message());
            break;
        }
        const Decimal& theirs = kelmoras.terms[i];
        if (Matches(*term, theirs, tolerance))
            continue;
        const ArithmeticRule six{ArithmeticRule::Kind::PlacesRounded, 6};
        const std::string shown =
            exact ? theirs.Rounded(six).Text(six, mark) : theirs.Text(right.rule, mark);
        result.termLine = where + ": yours " + Written(*term, mark) + ", Kelmora's " + shown;
        if (Matches(*term, -theirs, tolerance)) {
            result.termLine += "; its sign is flipped";
        } else {
            // A factor left out: of the denominator (xi - xk), or of the numerator (x - xk).
            const auto xi = Decimal::Parse(x, mark);
            const auto angleValue = Decimal::Exactly(angle);
            const ArithmeticRule fine{ArithmeticRule::Kind::PlacesRounded, term->decimals + 6};
            for (std::int32_t k = right.first; k < right.first + right.points && xi; ++k) {
                if (k == row)
                    continue;
                const auto xk = Decimal::Parse(exercise.xs[static_cast<std::size_t>(k)], mark);
                if (!xk)
                    continue;
                const std::string name = "x" + std::to_string(k);
                const std::string me = "x" + std::to_string(row);
                if (Matches(*term, theirs * (*xi - *xk), tolerance)) {
                    result.termLine += "; the factor (" + me + " - " + name +
                                       ") = " + (*xi - *xk).ExactText(mark) +
                                       " of its denominator is left out";
                    break;
                }
                const Decimal numerator = angleValue - *xk;
                if (!numerator.IsZero() &&
                    Matches(*term, Decimal::Divide(theirs, numerator, fine), tolerance)) {
                    result.termLine +=
                        "; the factor (x - " + name + ") of its numerator is left out";
                    break;
                }
            }
        }
        break;
    }

    if (result.verdict == CheckResult::Verdict::Differs) {
        // The simplest slip of all: the right estimate, chopped to the answer's decimals.
        std::vector<Slip> slips;
        const ArithmeticRule chopped{ArithmeticRule::Kind::PlacesChopped, yours->decimals};
        if (Within(*yours, kelmoras.estimate->Rounded(chopped), tolerance))
            slips.push_back({"final-chopped",
                             "Your " + yoursText + " is Kelmora's " + result.expected +
                                 " chopped to " + std::to_string(yours->decimals) +
                                 (yours->decimals == 1 ? " decimal" : " decimals") +
                                 "; the answer rounds it, half-way cases away from zero",
                             result.expected});
        Search search(*read, *yours, tolerance, yoursText, threads);
        std::vector<Slip> found = search.Run(kelmoras, !slips.empty());
        slips.insert(slips.end(), found.begin(), found.end());
        slips.insert(slips.end(), result.slips.begin(), result.slips.end());
        result.slips = std::move(slips);
        const bool estimateSlip =
            std::any_of(result.slips.begin(), result.slips.end(),
                        [](const Slip& s) { return s.text.rfind("Your error", 0) != 0; });
        if (!estimateSlip)
            result.nothing = "No slip in the catalogue gives " + yoursText +
                             (result.termLine.empty()
                                  ? ": compare your working with Kelmora's, term by term"
                                  : "; the first term that differs is " +
                                        result.termLine.substr(0, result.termLine.find(':')));
    }
    return result;
}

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

TextTable CheckTable(const CheckResult& result) {
    TextTable table;
    for (const std::string* line : {&result.line, &result.errorLine, &result.termLine})
        if (!line->empty())
            table.before.push_back(*line);
    table.columns.assign(std::begin(CheckTableColumns), std::end(CheckTableColumns));
    for (const Slip& slip : result.slips)
        table.rows.push_back({slip.kind, slip.text, slip.value});
    if (!result.nothing.empty())
        table.after.push_back(result.nothing);
    return table;
}

std::string CheckCopyText(const CheckResult& result) {
    std::string text = result.line;
    for (const std::string* line : {&result.errorLine, &result.termLine, &result.nothing})
        if (!line->empty())
            text += "\n" + *line;
    for (const Slip& slip : result.slips)
        text += "\n" + slip.kind + "\t" + slip.text;
    return text;
}

} // namespace kelmora
