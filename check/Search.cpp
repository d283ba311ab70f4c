#include "check/Search.h"
#include "forms/Tableau.h"

#include "check/SlipKinds.h"

#include "check/OnCores.h"

#include "core/Lagrange.h"
#include "core/ResultTexts.h"
#include "core/WorkingTexts.h"
#include "numbers/Errors.h"
#include "numbers/NumberText.h"
#include "numbers/Sine.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>

// The search's bound. With a table of 17 rows in use and 16 points there are at most 43 other
// runs of rows (other starts, counts and samples counts), 54 other arithmetic rules, 4 other
// readings of the table, the sine itself, 17 table values and a few other angles (digits
// swapped, radians). Singles work each once: at most 101 recomputations and a few angles. Pairs
// work each run of rows under the rules the answer's written form allows (at most 4: so many
// significant digits or decimal places, rounded or chopped; the extended format too, where the
// exercise has a rule) and under each reading (9 x 43 = 387), and those rules under each
// reading (20): at most 508 recomputations in all, and pairs only when no single slip gives the
// answer. Slips of a term (its sign, leaving it out) re-add the terms of a recomputation
// already made.

namespace kelmora {

namespace {

// How much less often students make two slips at once than one.
constexpr double kPairFactor = 0.1;

// A way to work the exercise that one or two slips make, and how a sentence says it: what the
// student did ("took rows 1 to 3 (20, 40, 60)", "worked in 4 significant digits, ..."), the right
// step for each slip, and how often students make it.
struct Way {
    std::string kind;
    Variant variant;
    std::vector<std::string> actions;
    std::vector<std::string> rights;
    double prior = 1;
};

// A reading that gives the answer, before its certainty is known.
struct Found {
    Way way;
    std::string value; // as a view shows it
    std::string family;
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

// The arithmetic as a sentence names it.
std::string WorkedIn(const ArithmeticRule& rule) {
    return rule.IsExact() ? "full precision, as Calculate" : ArithmeticRuleName(rule);
}

std::string DecimalsWord(int decimals) {
    return std::to_string(decimals) + (decimals == 1 ? " decimal" : " decimals");
}

class Search {
public:
    Search(const ReadExercise& read, const WrittenNumber& yours, const Decimal& kelmoras,
           std::string expected, int tolerance, int threads)
        : read_(read), e_(read.exercise()), yours_(yours), tolerance_(tolerance),
          expected_(std::move(expected)), right_(read.Right()), threads_(threads),
          offsets_(kelmoras, yours.decimals), kelmoras_(kelmoras) {}

    std::vector<Slip> Run(const Outcome& rightOutcome);
    // Every single slip worked forward: each one's kind and the value it gives.
    std::vector<std::pair<std::string, Decimal>> Forward(const Outcome& rightOutcome) {
        std::vector<std::pair<std::string, Decimal>> all;
        forward_ = &all;
        TrySingles(rightOutcome);
        forward_ = nullptr;
        return all;
    }

private:
    // The ways of one slip, tried; those that pairs are made of kept for them.
    struct SingleWays {
        std::vector<Way> runs, formRules, readings, singles;
    };
    SingleWays TrySingles(const Outcome& rightOutcome);
    std::string Rows(std::int32_t first, std::int32_t points) const {
        std::vector<std::string> xs;
        for (std::int32_t i = first; i < first + points; ++i)
            xs.push_back(Trimmed(e_.xs[static_cast<std::size_t>(i)]));
        const std::string run = points == 1 ? "row " + std::to_string(first)
                                            : "rows " + std::to_string(first) + " to " +
                                                  std::to_string(first + points - 1);
        return run + " (" + Joined(xs, ", ") + ")";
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
    std::string Sentence(const Way& way, Certainty certainty) const {
        const bool likely = certainty == Certainty::Likely;
        std::string text = (likely ? "You " : "Perhaps you ") + Joined(way.actions, " and ") +
                           "; " + Joined(way.rights, "; ");
        if (!likely)
            text += "; with " + PrecisionWords(yours_) + " a coincidence is as likely";
        return text;
    }
    std::string Family(const Way& way) const {
        return way.kind.find('+') == std::string::npos ? way.kind : std::string(slips::Pairs);
    }
    // Notes the value among its family's, and keeps the way when it gives the answer's digits.
    void Consider(const Way& way, const Decimal& value, const std::string& shown = {}) {
        const std::string family = Family(way);
        families_[family].Note(offsets_.UnitsFrom(value));
        if (forward_)
            forward_->push_back({way.kind, value});
        if (Matches(yours_, value, tolerance_))
            found_.push_back({way, shown.empty() ? Shown(value, way.variant.rule) : shown, family});
    }
    // Works each way (the same rows and rule holding the same values only once, however
    // reached: by another family, or by a reading the rule's own rounding undoes), on the
    // cores the search may use, then considers each, in the ways' order.
    void TryAll(const std::vector<Way>& ways);
    // The sum again with one term flipped or left out, added in the loop's order as the way's
    // arithmetic adds (its rule rounding each sum; the extended format's exactly, which the
    // answer's few decimals cannot tell from its rounding). Each value with its way.
    struct TermSum {
        std::size_t term;
        bool leaveOut;
        Decimal value;
        double offset; // from Kelmora's value, in units of the answer's last decimal
        bool matches;
    };
    std::vector<TermSum> TermSlips(const Way& way, const Outcome& outcome) const;
    // Notes each sum among its family's, and keeps those that give the answer's digits as the
    // way with that term's slip.
    void ConsiderTerms(const Way& way, const Outcome& outcome, bool pairs,
                       const std::vector<TermSum>& sums);

    std::vector<Way> Runs() const;
    std::vector<std::pair<ArithmeticRule, bool>>
    Rules() const; // each with: the answer's form allows it
    double RulePrior(const ArithmeticRule& rule, bool formAllows) const;
    bool CannotGive(const ArithmeticRule& rule) const;
    std::vector<Way> Readings() const;
    // The answers that are no working at all: the sine itself, a value of the table.
    void Values();
    // The right working at another angle: the angle's digits swapped, the angle in radians.
    void Angles();
    // Under a rule, the same window in Newton's or Neville's form, which round at other steps.
    void Forms();
    Way WithModifier(const Way& base, const Way& modifier) const {
        Way way = base;
        way.kind += "+" + modifier.kind;
        if (modifier.variant.rule != right_.rule)
            way.variant.rule = modifier.variant.rule;
        if (!(modifier.variant.table == right_.table))
            way.variant.table = modifier.variant.table;
        way.actions.insert(way.actions.end(), modifier.actions.begin(), modifier.actions.end());
        way.rights.insert(way.rights.end(), modifier.rights.begin(), modifier.rights.end());
        way.prior = base.prior * modifier.prior * kPairFactor;
        return way;
    }
    std::vector<Slip> Verdicts() const;

    const ReadExercise& read_;
    const Exercise& e_;
    const WrittenNumber& yours_;
    int tolerance_;
    std::string expected_;
    Variant right_;
    int threads_ = 1;
    Offsets offsets_;
    Decimal kelmoras_;
    std::vector<Found> found_;
    std::map<std::string, kelmora::Family> families_;
    std::vector<std::pair<Way, Outcome>> outcomes_;
    std::vector<std::pair<std::string, Decimal>>* forward_ = nullptr; // every value, when kept
    struct Worked {
        Variant variant;
        std::vector<std::string> held;
        std::size_t at; // in outcomes_
    };
    std::vector<Worked> worked_;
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
        std::string action = "took " + Rows(s, n);
        const bool nearest = nearestRun && s == order.front();
        if (nearest)
            action += ", the " + std::to_string(n) +
                      " rows nearest x = " + FormatAngle(read_.angle(), e_.mark) +
                      " (a tie taken by the lower row)";
        ways.push_back({slips::Window,
                        v,
                        {action},
                        {"the exercise's window: " + reason},
                        nearest ? 1.0 : StepsAway(1, std::abs(s - right_.first))});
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
        ways.push_back(
            {slips::Points,
             v,
             {"took " + std::to_string(p) + " points, " + Rows(v.first, p)},
             {"the exercise takes " + std::to_string(n) + " points, " + Rows(right_.first, n)},
             StepsAway(1, std::abs(p - n))});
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
        ways.push_back({slips::Samples,
                        v,
                        {"took " + std::to_string(s) + " samples, " + Rows(v.first, p)},
                        {"the exercise has " + std::to_string(samples) + " samples"},
                        StepsAway(0.3, std::abs(s - samples))});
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

// A rule near the exercise's is a common slip (one digit off, or rounding for chopping); a
// rule in an exercise that has none, one the answer's own digits suggest.
double Search::RulePrior(const ArithmeticRule& rule, bool formAllows) const {
    const ArithmeticRule& exercise = right_.rule;
    if (exercise.IsExact())
        return formAllows ? 0.3 : 0.05;
    if (rule.IsExact())
        return 0.3;
    const int distance = std::abs(rule.count - exercise.count);
    if (rule.kind == exercise.kind)
        return StepsAway(0.5, distance);
    if (rule.ByDigits() == exercise.ByDigits())
        return StepsAway(0.5, distance + 1);
    return 0.05;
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
        ways.push_back({slips::TableDecimals,
                        v,
                        {"took the table's y values to " + DecimalsWord(decimals) + " (" +
                         Joined(taken, ", ") + ")"},
                        {"the table holds " + Joined(held, ", ")},
                        1});
    }
    Variant v = right_;
    v.table = {TableReading::Kind::ExactSine, 0};
    ways.push_back({slips::ExactSine,
                    v,
                    {"took the exact sines in place of the table's values"},
                    {"the exercise interpolates the table's values as they stand"},
                    0.3});
    return ways;
}

void Search::Values() {
    const std::string x = FormatAngle(read_.angle(), e_.mark);
    const std::string asked = "the exercise asks the interpolation's estimate, " + expected_;
    const Extended sine = SineOfDegrees(read_.angle());
    Way itself{slips::SineItself, right_, {"gave sin " + x + "° itself"}, {asked}, 1};
    std::string sineShown;
    try {
        sineShown = FormatResults(read_.angle(), 0, 0, e_.mark).sine;
    } catch (const Error&) {
    }
    Consider(itself, Decimal::Exactly(sine.ToDouble()), sineShown);

    // The table's values, the rows nearest x first: the two either side of it are the common
    // slip, a row farther the less so.
    std::vector<std::int32_t> rows;
    for (std::int32_t i = 0; i < e_.samples && i < read_.rowsRead(); ++i)
        rows.push_back(i);
    std::stable_sort(rows.begin(), rows.end(), [&](std::int32_t a, std::int32_t b) {
        return std::fabs(read_.xs()[a] - read_.angle()) < std::fabs(read_.xs()[b] - read_.angle());
    });
    for (std::size_t rank = 0; rank < rows.size(); ++rank) {
        const auto at = static_cast<std::size_t>(rows[rank]);
        const std::string y = Trimmed(e_.ys[at]);
        const auto value = Decimal::Parse(y, e_.mark);
        if (!value)
            continue;
        Way way{slips::TableValue,
                right_,
                {"gave the table's y at row " + std::to_string(rows[rank]) +
                 " (x = " + Trimmed(e_.xs[at]) + "), " + y},
                {"the exercise asks the estimate at x = " + x + ", " + expected_},
                StepsAway(1, std::max<int>(1, static_cast<int>(rank)))};
        Consider(way, *value, y);
    }
}

void Search::Forms() {
    if (e_.rule.IsExact())
        return; // in the extended format the forms agree to every digit an answer shows
    for (const FormKind kind : FormKinds) {
        if (kind == e_.form)
            continue;
        Variant other = right_;
        other.form = kind;
        const Outcome outcome = read_.Work(other);
        if (!outcome.estimate)
            continue;
        const Way way{slips::Form,
                      other,
                      {"worked " + std::string(FormTitle(kind)) + " in " + WorkedIn(e_.rule)},
                      {"the exercise asks " + std::string(FormTitle(e_.form)) + ", " + expected_},
                      1};
        Consider(way, *outcome.estimate, outcome.estimate->Text(e_.rule, e_.mark));
    }
}

void Search::Angles() {
    const std::string angle = Trimmed(e_.angle);
    std::vector<std::pair<std::string, Way>> others;
    for (std::size_t i = 0; i + 1 < angle.size(); ++i) {
        const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)); };
        if (!digit(angle[i]) || !digit(angle[i + 1]) || angle[i] == angle[i + 1])
            continue;
        std::string swapped = angle;
        std::swap(swapped[i], swapped[i + 1]);
        others.push_back({swapped,
                          {slips::Angle,
                           right_,
                           {"worked at x = " + swapped + ", the angle's digits swapped"},
                           {"the exercise's angle is " + angle},
                           0.3}});
    }
    if (read_.angle() != 0) {
        const ArithmeticRule six{ArithmeticRule::Kind::PlacesRounded, 6};
        const std::string radians = Decimal::Exactly(read_.angle() * (std::numbers::pi / 180))
                                        .Rounded(six)
                                        .Text(six, e_.mark);
        others.push_back(
            {radians,
             {slips::Angle,
              right_,
              {"worked at x = " + radians + ", the angle in radians"},
              {"the table's x values are degrees: x = " + FormatAngle(read_.angle(), e_.mark)},
              0.3}});
    }
    for (auto& [text, way] : others) {
        Exercise other = e_;
        other.angle = text;
        try {
            const ReadExercise at(other);
            const Outcome outcome = at.Work(at.Right());
            if (outcome.estimate)
                Consider(way, *outcome.estimate);
        } catch (const Error&) {
        }
    }
}

std::vector<Search::TermSum> Search::TermSlips(const Way& way, const Outcome& outcome) const {
    std::vector<TermSum> sums;
    if (!outcome.estimate)
        return sums;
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
            const double offset = offsets_.UnitsFrom(value);
            const bool matches = Matches(yours_, value, tolerance_);
            // The value itself kept only where a sentence will show it.
            sums.push_back(
                {i, leaveOut, matches || forward_ ? std::move(value) : Decimal(), offset, matches});
        }
    }
    return sums;
}

void Search::ConsiderTerms(const Way& way, const Outcome& outcome, bool pairs,
                           const std::vector<TermSum>& sums) {
    const ArithmeticRule& rule = way.variant.rule;
    for (const TermSum& sum : sums) {
        const std::string kind(sum.leaveOut ? slips::TermMissing : slips::TermSign);
        const std::string family = pairs ? std::string(slips::Pairs) : kind;
        families_[family].Note(sum.offset);
        if (forward_ && !pairs)
            forward_->push_back({kind, sum.value});
        if (!sum.matches)
            continue;
        const std::int32_t row = way.variant.first + static_cast<std::int32_t>(sum.term);
        const std::string term = "term " + std::to_string(sum.term + 1) + " (row " +
                                 std::to_string(row) +
                                 ", x = " + Trimmed(e_.xs[static_cast<std::size_t>(row)]) + ", " +
                                 Term(outcome.terms[sum.term], rule) + ")";
        Way slip = way;
        slip.kind = pairs ? way.kind + "+" + kind : kind;
        slip.actions.push_back(sum.leaveOut ? "left out " + term : "flipped the sign of " + term);
        slip.rights.push_back(sum.leaveOut ? "every row of the window adds its term"
                                           : "each term adds with its own sign");
        slip.prior = pairs ? way.prior * kPairFactor : 1;
        found_.push_back({slip, Shown(sum.value, rule), family});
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

Search::SingleWays Search::TrySingles(const Outcome& rightOutcome) {
    const Way base{"", right_, {}, {}, 1};
    // The simplest slip of all: the right estimate chopped to the answer's decimals.
    if (yours_.decimals >= 0) {
        const ArithmeticRule chopped{ArithmeticRule::Kind::PlacesChopped, yours_.decimals};
        const std::string rounded = AtDecimals(kelmoras_, yours_.decimals, e_.mark);
        Consider({slips::FinalChopped,
                  right_,
                  {"chopped " + expected_ + " to " + DecimalsWord(yours_.decimals)},
                  {"rounded, it is " + rounded},
                  1},
                 kelmoras_.Rounded(chopped), kelmoras_.Rounded(chopped).Text(chopped, e_.mark));
    }
    // One slip.
    SingleWays ways;
    ways.runs = Runs();
    std::vector<Way>& formRules = ways.formRules;
    std::vector<Way>& singles = ways.singles;
    singles = ways.runs;
    for (const auto& [rule, formAllows] : Rules()) {
        Way way{slips::Arithmetic,
                right_,
                {"worked in " + WorkedIn(rule)},
                {"the exercise works in " + WorkedIn(right_.rule)},
                RulePrior(rule, formAllows)};
        way.variant.rule = rule;
        if (formAllows)
            formRules.push_back(way);
        singles.push_back(std::move(way));
    }
    ways.readings = Readings();
    singles.insert(singles.end(), ways.readings.begin(), ways.readings.end());
    TryAll(singles);
    Values();
    Angles();
    Forms();
    ConsiderTerms(base, rightOutcome, false, TermSlips(base, rightOutcome));
    return ways;
}

std::vector<Slip> Search::Run(const Outcome& rightOutcome) {
    const auto [runs, formRules, readings, singles] = TrySingles(rightOutcome);
    if (std::vector<Slip> singlesFound = Verdicts(); !singlesFound.empty())
        return singlesFound; // a single slip explains the answer: no pair is simpler
    // Two slips from two families: a term's slip on each single one, then the others.
    std::vector<std::vector<TermSum>> termSlips(singles.size());
    OnCores(threads_, singles.size(), [&](std::size_t i) {
        termSlips[i] = TermSlips(outcomes_[i].first, outcomes_[i].second);
    });
    for (std::size_t i = 0; i < singles.size(); ++i)
        ConsiderTerms(outcomes_[i].first, outcomes_[i].second, true, termSlips[i]);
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
    return Verdicts();
}

// Each reading weighed against the chance of a coincidence in its family; the likely ones
// first, then the possible, each likeliest first (the search's order among equals).
std::vector<Slip> Search::Verdicts() const {
    struct Weighed {
        const Found* found;
        Certainty certainty;
    };
    std::vector<Weighed> kept;
    double best = 0;
    for (const Found& found : found_) {
        const auto family = families_.find(found.family);
        const double chance =
            family == families_.end() ? 0 : family->second.Coincidence(tolerance_);
        if (const auto certainty = CertaintyOf(found.way.prior, chance)) {
            kept.push_back({&found, *certainty});
            best = std::max(best, found.way.prior);
        }
    }
    // A reading far less likely than a better one of the same answer is far-fetched.
    std::erase_if(kept, [&](const Weighed& w) { return w.found->way.prior < best * kBeside; });
    std::stable_sort(kept.begin(), kept.end(), [](const Weighed& a, const Weighed& b) {
        if (a.certainty != b.certainty)
            return a.certainty == Certainty::Likely;
        return a.found->way.prior > b.found->way.prior;
    });
    std::vector<Slip> slips;
    for (const Weighed& w : kept)
        slips.push_back(
            {w.found->way.kind, Sentence(w.found->way, w.certainty), w.found->value, w.certainty});
    return slips;
}

} // namespace

std::vector<std::pair<std::string, Decimal>> SlipValues(const ReadExercise& read,
                                                        const WrittenNumber& form,
                                                        const Outcome& kelmoras,
                                                        const std::string& expected) {
    Search search(read, form, *kelmoras.estimate, expected, 0, 1);
    return search.Forward(kelmoras);
}

std::vector<Slip> FindSlips(const ReadExercise& read, const WrittenNumber& yours,
                            const Outcome& kelmoras, const std::string& expected, int tolerance,
                            int threads) {
    Search search(read, yours, *kelmoras.estimate, expected, tolerance, threads);
    return search.Run(kelmoras);
}

} // namespace kelmora
