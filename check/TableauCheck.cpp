/*
 * Marks a student's table in Newton's or Neville's form and looks for the slip behind its first
 * wrong entry. CheckTableau builds the reference table over the exercise's window, in doubles when
 * the rule is exact and in Decimal when it rounds, and passes it to the Compare template with a
 * work object holding the matching arithmetic. Compare goes through the entries in table order and
 * gives a verdict to those it can check. For the first that differs, Candidates works out what a
 * set of slips would have given, and Compare keeps those that match the answer's digits and are
 * not put down to chance.
 */
#include "check/TableauCheck.h"

#include "check/Certainty.h"
#include "check/SlipKinds.h"
#include "check/Written.h"
#include "core/RuleWorking.h"
#include "numbers/Arithmetic.h"
#include "numbers/Errors.h"
#include "numbers/FloatEnvironment.h"
#include "numbers/NumberText.h"

#include <algorithm>
#include <map>

namespace kelmora {

namespace {

// An entry's arithmetic, as the form's table works it (the extended format or the exercise's
// rule), with how a view shows its values.
struct ExtendedWork {
    // CheckTableau fills this struct by position, so entries must stay before xs. The templates
    // below use the same member names here and in RuleWork, so a change to one needs its twin in
    // the other.
    ExtendedEntries entries;
    std::vector<double> xs;
    Decimal Value(double v) const { return Decimal::Exactly(v); }
    std::string Shown(double v, char mark) const { return FormatWorkingNumber(Extended(v), mark); }
    double Difference(double a, double b) const { return StoreDouble(Extended(a) - b); }
};

// The counterpart for a rounding rule. Its xs come from the ruled table itself, and Difference
// rounds by the same rule, so a denominator quoted to the student follows the rule's arithmetic.
struct RuleWork {
    RuleEntries entries;
    std::vector<Decimal> xs;
    Decimal Value(const Decimal& v) const { return v; }
    std::string Shown(const Decimal& v, char mark) const { return v.Text(entries.rule, mark); }
    Decimal Difference(const Decimal& a, const Decimal& b) const {
        return (a - b).Rounded(entries.rule);
    }
};

// "x2 - x0".
std::string Pair(std::size_t a, std::size_t b) {
    return "x" + std::to_string(b) + " - x" + std::to_string(a);
}

// A candidate for the first differing entry: what a slip gives, its family and its prior.
struct Candidate {
    std::string kind;
    Decimal value;
    // Left empty when a slip brings no text of its own; Compare then writes the value at the
    // answer's decimals.
    std::string shown;
    std::string text;
    double prior;
};

// Needs k of at least 1 and i inside column k, which Compare checks first, because column k - 1 is
// read here. The entry spans rows i to j = i + k: with k = 2 and i = 1, j is 3, the right pair (1,
// 3) is skipped, and (1, 2) and (2, 3) are tried. With k = 1 there is no wrong pair to try.
template <typename Work, typename Number>
std::vector<Candidate> Candidates(FormKind kind, const Work& work, const Tableau<Number>& table,
                                  std::size_t k, std::size_t i,
                                  const std::optional<Decimal>& fromExact, char mark) {
    std::vector<Candidate> found;
    const std::size_t j = i + k;
    const std::string name =
        TableauEntryName(kind, static_cast<std::int32_t>(k), static_cast<std::int32_t>(i));
    const Number& right = table.entries[k][i];
    const std::string rightShown = work.Shown(right, mark);
    const auto entryAt = [&](std::size_t order, std::size_t from) {
        return TableauEntryName(kind, static_cast<std::int32_t>(order),
                                static_cast<std::int32_t>(from));
    };
    // The wrong pair of x's below: the pairs of the two entries it comes from first.
    for (std::size_t a = i; a <= j; ++a)
        for (std::size_t b = a + 1; b <= j; ++b) {
            if (a == i && b == j)
                continue;
            // With k = 4 and i = 0, the pairs (0, 3) and (1, 4) are beside and get prior 1.0, (0,
            // 1) is adjacent and gets 0.5, and (0, 2) gets 0.25. Beside is tested first below
            // because with k = 2 both wrong pairs are adjacent as well and must still get 1.0.
            const bool beside = k >= 2 && ((a == i && b == j - 1) || (a == i + 1 && b == j));
            const bool adjacent = b == a + 1;
            // The try sits inside the loop so that a pair whose arithmetic faults loses only its
            // own candidate and the remaining pairs are still tried.
            try {
                const Number& upper = table.entries[k - 1][i + 1];
                const Number& lower = table.entries[k - 1][i];
                const Number value = kind == FormKind::Newton
                                         ? work.entries.Newton(upper, lower, work.xs[a], work.xs[b])
                                         : work.entries.Neville(upper, lower, work.xs[i],
                                                                work.xs[j], work.xs[a], work.xs[b]);
                const std::string by = Pair(a, b) + " (" +
                                       work.Shown(work.Difference(work.xs[b], work.xs[a]), mark) +
                                       ")";
                std::string text = "You divided " + name + " by " + by;
                // The entry of order k - 1 from row i spans x's i to j - 1, and the one from i + 1
                // spans i + 1 to j, so a == i tells which of the two owns this denominator.
                if (beside)
                    text += ", the denominator of " + entryAt(k - 1, a == i ? i : i + 1);
                text += "; it divides by " + Pair(i, j) + " (" +
                        work.Shown(work.Difference(work.xs[j], work.xs[i]), mark) +
                        "): " + rightShown;
                found.push_back({slips::Denominator, work.Value(value), work.Shown(value, mark),
                                 text,
                                 beside     ? 1.0
                                 : adjacent ? 0.5
                                            : 0.25});
            } catch (const ArithmeticFault&) {
            }
        }
    const Decimal flipped = -work.Value(right);
    found.push_back({slips::EntrySign, flipped, "",
                     "Your " + name + " has its sign flipped; it is " + rightShown, 0.5});
    // An entry beside it in its column, or one it comes from, copied.
    const std::pair<std::size_t, std::size_t> others[] = {
        {k, i - 1}, {k, i + 1}, {k - 1, i}, {k - 1, i + 1}};
    // For i = 0 the unsigned i - 1 wraps to the largest value, and the size test drops it along
    // with rows past a column's end. The order k - 1 cannot wrap, since k is at least 1.
    for (const auto& [order, from] : others)
        if (order < table.entries.size() && from < table.entries[order].size())
            found.push_back({slips::EntryCopied, work.Value(table.entries[order][from]),
                             work.Shown(table.entries[order][from], mark),
                             "You copied " + entryAt(order, from) + " (" +
                                 work.Shown(table.entries[order][from], mark) + ") into " + name +
                                 "; it is " + rightShown,
                             0.5});
    if (fromExact)
        found.push_back(
            {slips::ExactValues, *fromExact, "",
             "You worked " + name +
                 " from the exact values; the exercise's rule rounds every step: " + rightShown,
             0.3});
    return found;
}

// The template serves both arithmetics. `exact` is null when the reference table is itself the
// exact one, and then no exact-values slip is offered.
template <typename Work, typename Number>
TableauResult Compare(FormKind kind, const Exercise& exercise, const Work& work,
                      const Tableau<Number>& table, const std::vector<TableauEntry>& entries,
                      int tolerance, const Tableau<double>* exact) {
    TableauResult result;
    std::vector<std::size_t> order(entries.size());
    for (std::size_t e = 0; e < entries.size(); ++e)
        order[e] = e;
    // Indexes are sorted, not the entries, so that verdicts stay in the order given. Entries given
    // as (2, 0), (1, 1), (1, 0) are visited as 2, 1, 0; when the same place is given twice, the
    // earlier one is visited first.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::pair(entries[a].order, entries[a].from) <
               std::pair(entries[b].order, entries[b].from);
    });
    // Blank entries and those outside the table keep this verdict and leave `correct` as it is.
    result.verdicts.assign(entries.size(), PartVerdict::NotGiven);
    std::optional<Comparison> differing;
    std::optional<WrittenNumber> differingWritten;
    for (const std::size_t e : order) {
        const TableauEntry& entry = entries[e];
        const std::string name = TableauEntryName(kind, entry.order, entry.from);
        if (entry.text.empty())
            continue;
        const auto k = static_cast<std::size_t>(entry.order);
        const auto i = static_cast<std::size_t>(entry.from);
        // Order 0 has to be refused by name, because it would pass the size tests and Candidates
        // reads the column before. The test on k must come before entries[k] is touched.
        if (entry.order < 1 || entry.from < 0 || k >= table.entries.size() ||
            i >= table.entries[k].size()) {
            result.notes.push_back(name + " '" + entry.text +
                                   "' is not in the window's table: " + "not checked");
            continue;
        }
        const auto written = ReadWritten(entry.text, exercise.mark);
        if (!written) {
            result.verdicts[e] = PartVerdict::NotANumber;
            result.correct = false;
            // A text that is no number can take the place of the first differing entry. No slips
            // are then sought, for this entry or a later one, though later entries still get their
            // verdicts.
            if (!result.firstDiffering) {
                result.firstDiffering = entry;
                result.line = name + ": '" + entry.text + "' is not a number";
            }
            continue;
        }
        const WrittenNumber yours = AtAskedDecimals(*written, exercise.decimals);
        const Number& right = table.entries[k][i];
        const Comparison comparison =
            CompareToKelmoras(yours, work.Value(right), work.Shown(right, exercise.mark), tolerance,
                              {}, exercise.mark);
        result.verdicts[e] = comparison.correct ? PartVerdict::Correct : PartVerdict::Differs;
        // Later wrong entries stop here with their verdict. `correct` is already false by then,
        // since both places that set firstDiffering clear it.
        if (comparison.correct || result.firstDiffering)
            continue;
        result.correct = false;
        result.firstDiffering = entry;
        result.line = name + ": " + comparison.text;
        differingWritten = yours;
        // What gives its digits, weighed against chance as the estimate's slips are.
        std::optional<Decimal> fromExact;
        // The exact table may have stopped early without ending the check, so its bounds are
        // tested again. The `if constexpr` is needed because ExtendedWork is not used with a rule
        // to round by, and the branch must not be compiled for doubles.
        if (exact && k < exact->entries.size() && i < exact->entries[k].size())
            if constexpr (std::is_same_v<Number, Decimal>)
                fromExact = Decimal::Exactly(exact->entries[k][i]).Rounded(work.entries.rule);
        const std::vector<Candidate> candidates =
            Candidates(kind, work, table, k, i, fromExact, exercise.mark);
        const Offsets offsets(work.Value(right), yours.decimals);
        std::map<std::string, Family> families;
        // Every candidate is noted in its family, matching or not, before the next loop asks for a
        // coincidence. Merging the two loops would weigh early candidates against a half-filled
        // family.
        for (const Candidate& c : candidates)
            families[c.kind].Note(offsets.UnitsFrom(c.value));
        std::vector<std::pair<double, Slip>> slips;
        for (const Candidate& c : candidates) {
            if (!Matches(yours, c.value, tolerance))
                continue;
            const auto certainty = CertaintyOf(c.prior, families[c.kind].Coincidence(tolerance));
            if (!certainty)
                continue;
            slips.push_back(
                {c.prior,
                 {c.kind, c.text,
                  c.shown.empty() ? AtDecimals(c.value, yours.decimals, exercise.mark) : c.shown,
                  *certainty}});
        }
        // Likely slips come first, then the higher prior; equal ones keep the order in which
        // Candidates found them. The prior serves only this sort and is dropped when the slips are
        // moved out.
        std::stable_sort(slips.begin(), slips.end(), [](const auto& a, const auto& b) {
            if (a.second.certainty != b.second.certainty)
                return a.second.certainty == Certainty::Likely;
            return a.first > b.first;
        });
        for (auto& [prior, slip] : slips)
            result.slips.push_back(std::move(slip));
    }
    // At least one entry must have been found correct: with only blank or outside entries the line
    // stays empty although `correct` is still true.
    if (result.correct && std::any_of(result.verdicts.begin(), result.verdicts.end(),
                                      [](PartVerdict v) { return v == PartVerdict::Correct; }))
        result.line = "Table: every entry given is correct";
    return result;
}

} // namespace

// When a table stops or an Error is caught, the result has the reason in `line`, `correct` false
// and no verdicts at all, so a caller must not index verdicts by entry in that case.
TableauResult CheckTableau(const Exercise& exercise, FormKind kind,
                           const std::vector<TableauEntry>& entries, int tolerance) {
    try {
        const ReadExercise read(exercise);
        const Variant right = read.Right();
        // Entries count rows from the window's start: with first = 2 and four points the slices
        // hold rows 2 to 5, and an entry from row 0 starts at row 2.
        const auto first = static_cast<std::size_t>(right.first);
        const auto n = static_cast<std::size_t>(right.points);
        const StandardFloatEnvironment environment;
        ExtendedWork extended{read.angle(),
                              {read.xs().begin() + first, read.xs().begin() + first + n}};
        const std::vector<double> ys(read.ys().begin() + first, read.ys().begin() + first + n);
        // Built under a rounding rule too, where it only supplies the exact-values slip. That is
        // why its stop ends the check only when the rule is exact.
        const Tableau<double> exact = FormTableau(kind, extended.xs, ys, read.angle());
        if (exercise.rule.IsExact()) {
            if (!exact.stop.empty())
                return {{}, "Kelmora's table stops: " + exact.stop, {}, {}, {}, false};
            return Compare(kind, exercise, extended, exact, entries, tolerance, nullptr);
        }
        // The ruled table is given the exercise's own texts, not the doubles read above, so that
        // no conversion to binary comes before the rule's rounding.
        const std::vector<std::string> xTexts(exercise.xs.begin() + first,
                                              exercise.xs.begin() + first + n);
        const std::vector<std::string> yTexts(exercise.ys.begin() + first,
                                              exercise.ys.begin() + first + n);
        const Tableau<Decimal> ruled =
            FormTableau(kind, exercise.rule, exercise.angle, xTexts, yTexts, exercise.mark);
        if (!ruled.stop.empty())
            return {{}, "Kelmora's table stops: " + ruled.stop, {}, {}, {}, false};
        const RuleWork work{
            {exercise.rule, ReadUnderRule(exercise.angle, exercise.rule, exercise.mark)}, ruled.xs};
        return Compare(kind, exercise, work, ruled, entries, tolerance, &exact);
    } catch (const Error& error) {
        return {{}, "Kelmora's table stops: " + ReportText(error.message()), {}, {}, {}, false};
    }
}

} // namespace kelmora
