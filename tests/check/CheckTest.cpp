/*
 * Checks answers with CheckAnswer against exercises that At takes from a freshly set-up window,
 * and compares the verdicts, the lines of text and the slips it reports. Expected results are
 * either written out for a few small exercises or worked by the window itself: Calculated repeats
 * the exercise with one thing changed, which gives the answer a person making that slip would
 * write. Two tests go over many drawn exercises from fixed seeds and count what they really
 * compared, so that skipped cases cannot leave them passing on nothing. Lower down, CompareWritten
 * is also called directly, for numbers no window needs to produce.
 */
#include "CheckFixture.h"

#include "check/Check.h"
#include "core/Lagrange.h"
#include "numbers/NumberText.h"
#include "numbers/Sine.h"
#include "session/ExerciseSheet.h"
#include "session/WindowSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace kelmora;
using namespace kelmora::testing;

namespace {

// Looks at the kind alone: the slip may stand anywhere in the list and have any certainty. Tests
// that care about the order or the certainty read slips[0] themselves.
bool HasKind(const CheckResult& r, const std::string& kind) {
    return std::any_of(r.slips.begin(), r.slips.end(),
                       [&](const Slip& slip) { return slip.kind == kind; });
}

} // namespace

// The verdict compares to the decimals written, half-way cases away from zero, and marks the
// first differing digit; a tolerance admits so many units of the last decimal.
TEST(Check, compares_an_answer_to_the_decimals_it_gives) {
    // The default setting is 5 samples, 3 points, x = 30 and exact arithmetic. Its estimate shows
    // as 0.502095, the number the expected lines below are rounded from.
    const Exercise e = At({});
    struct Case {
        const char* answer;
        int tolerance;
        CheckResult::Verdict verdict;
        const char* line;
        // Counts decimals from 1. It is 0 when no single decimal is to blame: a correct, missing
        // or unreadable answer, a wrong sign, or a difference before the decimal mark. For 0.50209
        // against 0.50210 it is 4, since rounding to 5 decimals carries into the 4th.
        int first;
    } cases[] = {
        {"0.5021", 0, CheckResult::Verdict::Correct,
         "Estimate: correct to the 4 decimals given: 0.5021 (0.502095)", 0},
        {"0.50209", 0, CheckResult::Verdict::Differs,
         "Estimate: differs from the 4th decimal: yours 0.50209, Kelmora's 0.50210 (0.502095)", 4},
        {"0.5031", 0, CheckResult::Verdict::Differs,
         "Estimate: differs from the 3rd decimal: yours 0.5031, Kelmora's 0.5021 (0.502095)", 3},
        {"0.5022", 1, CheckResult::Verdict::Correct,
         "Estimate: correct to the 4 decimals given, within 1 unit of the last: 0.5021 (0.502095)",
         0},
        {"0.5023", 1, CheckResult::Verdict::Differs,
         "Estimate: differs from the 4th decimal: yours 0.5023, Kelmora's 0.5021 (0.502095)", 4},
        {" 5.021E-1", 0, CheckResult::Verdict::Correct,
         "Estimate: correct to the 4 decimals given: 0.5021 (0.502095)", 0},
        {"0.502095", 0, CheckResult::Verdict::Correct, "Estimate: correct to the 6 decimals given",
         0},
        {"1", 0, CheckResult::Verdict::Correct,
         "Estimate: correct to the whole number given: 1 (0.502095)", 0},
        {"-0.5021", 0, CheckResult::Verdict::Differs,
         "Estimate: differs in sign: yours -0.5021, Kelmora's 0.5021 (0.502095)", 0},
        {"-0.4621", 0, CheckResult::Verdict::Differs,
         "Estimate: differs in sign and size: yours -0.4621, Kelmora's 0.5021 (0.502095)", 0},
        {"", 0, CheckResult::Verdict::Missing,
         "Estimate: missing; the exercise asks the estimate at x = 30", 0},
        {"1.5021", 0, CheckResult::Verdict::Differs,
         "Estimate: differs before the decimal mark: yours 1.5021, Kelmora's 0.5021 (0.502095)", 0},
        {"0,5021", 0, CheckResult::Verdict::NotANumber,
         "Estimate: '0,5021' is not a valid floating point value.", 0},
    };
    for (const Case& c : cases) {
        // The error is left empty and no terms are given, so the verdict rests on the estimate
        // alone. With a tolerance of 1, 0.5022 is one unit of the 4th decimal from 0.5021 and
        // passes; 0.5023 is two units away and does not.
        const CheckResult r = CheckAnswer(e, {c.answer, "", {}}, c.tolerance);
        EXPECT_EQ(r.verdict, c.verdict) << c.answer;
        EXPECT_EQ(r.line, c.line) << c.answer;
        EXPECT_EQ(r.firstDifferingDecimal, c.first) << c.answer;
    }
    const CheckResult r = CheckAnswer(e, {"0.5031", "", {}});
    // Must stop the test here, because substr throws when its start is npos.
    ASSERT_NE(r.markAt, std::string::npos);
    EXPECT_EQ(r.line.substr(r.markAt, r.markLength), "3");
    // The marked digit alone would not settle the place, as the line also has a 3 in "3rd". The
    // text before the mark pins it to the student's own number.
    EXPECT_EQ(r.line.substr(0, r.markAt), "Estimate: differs from the 3rd decimal: yours 0.50");
}

// The issue's own example, the error's slips, a term that differs and an exercise Kelmora
// cannot work.
TEST(Check, names_the_slip_with_its_rows_and_the_right_step) {
    // At x = 50 rows 2 and 3 (40 and 60) are both 10 away, and rows 1 and 4 (20 and 80) both 30
    // away. The third nearest row is therefore a tie, and taking row 1 gives 0.764098 where the
    // exercise's rows 2 to 4 give 0.767463.
    const CheckResult window = CheckAnswer(At({5, 3, "50"}), {"0.764098", "", {}});
    ASSERT_FALSE(window.slips.empty());
    EXPECT_EQ(window.slips[0].kind, "window");
    EXPECT_EQ(window.slips[0].text,
              "You took rows 1 to 3 (20, 40, 60), the 3 rows nearest x = 50 (a tie taken by the "
              "lower row); the exercise's window: x = 50 lies between rows 2 and 3; 3 points "
              "from row 2");
    EXPECT_EQ(window.slips[0].certainty, Certainty::Likely);
    EXPECT_EQ(window.slips[0].value, "0.764098");

    const CheckResult chopped = CheckAnswer(At({5, 3, "50"}), {"0.7674", "", {}});
    ASSERT_FALSE(chopped.slips.empty());
    EXPECT_EQ(chopped.slips[0].kind, "final-chopped");
    EXPECT_EQ(chopped.slips[0].text, "You chopped 0.767463 to 4 decimals; rounded, it is 0.7675");

    // The error is (estimate - sine) x 100, here (0.502095 - 0.5) x 100 = 0.2095. The estimate is
    // right and the error has the wrong sign, which is enough to make the whole answer differ.
    const CheckResult error = CheckAnswer(At({}), {"0.5021", "-0.2095 %", {}});
    EXPECT_EQ(error.verdict, CheckResult::Verdict::Differs); // the whole answer
    EXPECT_EQ(error.estimateVerdict, PartVerdict::Correct);
    EXPECT_EQ(error.errorVerdict, PartVerdict::Differs);
    EXPECT_EQ(error.errorLine,
              "Error: differs in sign: yours -0.2095 %, Kelmora's 0.2095 % (0.2095 %)");
    ASSERT_EQ(error.slips.size(), 1u);
    EXPECT_EQ(error.slips[0].kind, "error-sign");
    // 0.4191 is the same difference divided by the sine, 0.002095 / 0.5 x 100, and 0.002095 is the
    // difference before the factor 100. Other readings may stand beside these, so only the
    // presence of the kind is tested.
    for (const auto& [written, kind] :
         {std::pair("0.4191", "error-relative"), std::pair("0.002095", "error-not-scaled")})
        EXPECT_TRUE(HasKind(CheckAnswer(At({}), {"0.5021", written, {}}), kind)) << written;

    // The right terms are 0.128257, 0.482091 and -0.108253, which add up to 0.502095. The second
    // is given with its sign turned and to 5 decimals, so the comparison has to see past the
    // shorter writing to the flipped sign.
    const CheckResult term =
        CheckAnswer(At({}), {"0.5031", "", {"0.128257", "-0.48209", "-0.108253"}});
    EXPECT_EQ(term.termLine, "term 2 (row 2, x = 40): yours -0.48209, Kelmora's 0.482091; its "
                             "sign is flipped");

    // Far outside the rows a rule's estimate exceeds every double: checked all the same.
    const CheckResult far = CheckAnswer(At({5, 3, "1e300", "round:4"}), {"1", "2 %", {}});
    // Three points make a polynomial of degree 2, so x = 1e300 gives a value hundreds of powers of
    // ten above the largest double, about 1.8E308. The estimate still gets a verdict, while the
    // error line says why there is nothing to compare.
    EXPECT_EQ(far.verdict, CheckResult::Verdict::Differs);
    EXPECT_EQ(far.errorLine, "Error: Kelmora's estimate lies beyond the range of numbers");

    Exercise faulty = At({});
    // x = 30 uses rows 1 to 3, so both equal rows are in the window and their difference, a
    // divisor in the interpolation, is zero. The same change outside the window would not reach
    // the calculation.
    faulty.xs[3] = faulty.xs[2]; // rows 2 and 3 both at 40
    EXPECT_EQ(CheckAnswer(faulty, {"0.5", "", {}}).line,
              "Kelmora's calculation stops: Floating point division by zero.");
    EXPECT_EQ(VerdictName(CheckAnswer(faulty, {"0.5", "", {}}).verdict), "stopped");
}

// Answers made by each slip, for random exercises, are diagnosed with that slip's kind among
// the slips found; the right value written to 1 to 8 decimals is correct.
TEST(Check, finds_the_slip_that_made_an_answer) {
    // The fixed seed repeats the same exercises on each run with one standard library. Another
    // library may draw others, since the standard leaves the distribution's method open; the
    // counts at the end are therefore lower bounds and not exact numbers.
    std::mt19937_64 random(20270103);
    const auto pick = [&](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    // "exact" stands twice to be drawn more often: the window and term slips below are made only
    // under that rule.
    const char* rules[] = {"exact", "exact", "round:4", "chop:3", "decimals:5"};
    int diagnosed = 0, pairsNamed = 0;
    for (int round = 0; round < 40; ++round) {
        const Setting s = RandomSetting(random, rules);
        const Exercise exercise = At(s);
        const std::string right = Calculated(s);
        for (int d = 1; d <= 8; ++d)
            ASSERT_EQ(CheckAnswer(exercise, {Written(right, d), "", {}}).verdict,
                      CheckResult::Verdict::Correct)
                << s.angle << ", " << s.samples << "/" << s.points << " " << s.rule << ": "
                << Written(right, d) << " for " << right << ": "
                << CheckAnswer(exercise, {Written(right, d), "", {}}).line;
        const int d = pick(4, 7);
        std::vector<std::pair<std::string, std::string>> made; // kind, the slip's value
        Setting points = s;
        // One point fewer, except that 2 becomes 3, so the count never falls below 2. With at
        // least 5 samples, 3 points always fit.
        points.points = s.points == 2 ? 3 : s.points - 1;
        made.emplace_back("points", Calculated(points));
        Setting samples = s;
        // One sample more, except that 17, the most RandomSetting draws, becomes 16. The rows in
        // use then end at 300, so an angle above that lies outside them.
        samples.samples = s.samples == 17 ? 16 : s.samples + 1;
        made.emplace_back("samples", Calculated(samples));
        Setting ruled = s;
        // An exact exercise is worked with rounding, and one under a rule is worked exactly, so
        // the slip is always a change of arithmetic.
        ruled.rule = s.rule == "exact" ? "round:" + std::to_string(d) : "exact";
        made.emplace_back("arithmetic", Calculated(ruled));
        // Column 1 of the grid holds a row's x and column 2 its y; row 0 is passed over.
        // SetUpWindow runs the edit before it sets the counts, so it changes the rows the grid has
        // at start-up.
        const auto yTexts = [&](const std::function<std::string(WindowSession&, int)>& y) {
            return [y](WindowSession& w) {
                for (int r = 1; r < w.StringGrid1.RowCount(); ++r)
                    w.StringGrid1.SetCell(2, r, y(w, r));
            };
        };
        // The slip of copying the table too short: a y of 0.642788 goes into the calculation as
        // 0.6428.
        made.emplace_back("table-decimals", Calculated(s, yTexts([](WindowSession& w, int r) {
                                                           return Written(w.StringGrid1.Cell(2, r),
                                                                          4);
                                                       })));
        // The opposite slip, a sine from a calculator in place of the table's y. ExactText writes
        // every digit of the double, so the grid cell loses nothing of it.
        made.emplace_back(
            "exact-sine",
            Calculated(s, yTexts([](WindowSession& w, int r) {
                           const double x = ParseNumber(w.StringGrid1.Cell(1, r));
                           return Decimal::Exactly(SineOfDegrees(x).ToDouble()).ExactText();
                       })));
        // Two slips in one answer. The plus sign in the kind is what the loop below knows a pair
        // by.
        Setting both = points;
        both.rule = ruled.rule;
        made.emplace_back("points+arithmetic", Calculated(both));
        if (s.rule == "exact") {
            // Another run of as many rows: the rows after the window's, where there are some.
            WindowSession w;
            SetUpWindow(w, s);
            w.Button1Click();
            const auto terms = w.LastWorkingTexts()->exactRows;
            const std::int32_t first = std::stoi(terms.front()[0]);
            // The shifted window runs from row first + 1 to row first + points, which must not
            // pass the last row, samples - 1. With 5 samples and 3 points, a window from row 1 can
            // move on to rows 2 to 4, but one from row 2 cannot.
            if (first + s.points < s.samples) {
                SampleArray xs{}, ys{};
                for (int i = 0; i < s.points; ++i) {
                    xs[i] = w.SampleX[first + 1 + i];
                    ys[i] = w.SampleY[first + 1 + i];
                }
                std::int32_t steps = 0;
                const double shifted =
                    LagrangeEvaluate(s.points, xs, w.XValue, ys, s.points, steps);
                made.emplace_back("window", Decimal::Exactly(shifted).ExactText());
            }
            // The last term's sign flipped: the sum less twice the term, from the working.
            const double sum = w.YEstimate, last = std::stod(terms.back()[5]);
            // At x = 30 with 3 of 5 points, the last term is -0.108253. Flipped, it makes the sum
            // 0.502095 + 0.216506 = 0.718601; left out, 0.610348.
            made.emplace_back("term-sign", Decimal::Exactly(sum - 2 * last).ExactText());
            made.emplace_back("term-missing", Decimal::Exactly(sum - last).ExactText());
        }
        for (const auto& [kind, value] : made) {
            const std::string answer = Written(value, d);
            if (answer == Written(right, d))
                continue; // the slip does not show at these decimals
            const CheckResult r = CheckAnswer(exercise, {answer, "", {}});
            if (r.verdict == CheckResult::Verdict::Correct)
                continue; // Kelmora's value as shown, rounded again, gives these digits too
            ASSERT_EQ(r.verdict, CheckResult::Verdict::Differs) << kind << " " << answer;
            // A pair is searched only when no single slip is named, and named only where a
            // coincidence among its hundreds of recomputations is unlikely: another reading,
            // or none, may stand in its place.
            const bool pair = kind.find('+') != std::string::npos;
            pairsNamed += pair && HasKind(r, kind);
            // A single slip must be among those found. A pair passes here either way, and only the
            // count after the loop asks that at least one was named.
            EXPECT_TRUE(HasKind(r, kind) || pair)
                << kind << " at x = " << s.angle << ", " << s.samples << " samples, " << s.points
                << " points, " << s.rule << ": " << answer << " (right " << right << ")";
            ++diagnosed;
        }
    }
    // Each round makes 6 to 9 slips, so 40 rounds give 240 to 360 answers before the skips above.
    // The bound shows that enough of them were left to judge.
    EXPECT_GT(diagnosed, 100);
    EXPECT_GT(pairsNamed, 0);
}

// The commonest slips are no working at all, or the right working at another angle.
TEST(Check, names_the_sine_a_table_value_and_another_angle) {
    // Gives the angle as text, as it would be typed into the window: "54" becomes "0.942478". The
    // expected message quotes the same six decimals.
    const auto radians = [](const char* degrees) {
        const ArithmeticRule six{ArithmeticRule::Kind::PlacesRounded, 6};
        return Decimal::Exactly(std::stod(degrees) * 3.14159265358979323846 / 180)
            .Rounded(six)
            .Text(six);
    };
    struct Case {
        Setting setting;
        std::string answer, kind, text;
    } cases[] = {
        {{5, 3, "45"},
         "0.7071",
         "sine-itself",
         "You gave sin 45° itself; the exercise asks the interpolation's estimate, 0.708390"},
        {{5, 3, "50"},
         "0.6428",
         "table-value",
         "You gave the table's y at row 2 (x = 40), 0.642788; the exercise asks the estimate at "
         "x = 50, 0.767463"},
        {{5, 3, "54"},
         Written(Calculated({5, 3, "45"}), 4),
         "angle",
         "You worked at x = 45, the angle's digits swapped; the exercise's angle is 54"},
        {{5, 3, "54"},
         Written(Calculated({5, 3, radians("54")}), 4),
         "angle",
         "You worked at x = 0.942478, the angle in radians; the table's x values are degrees: "
         "x = 54"},
    };
    for (const Case& c : cases) {
        const CheckResult r = CheckAnswer(At(c.setting), {c.answer, "", {}});
        ASSERT_FALSE(r.slips.empty()) << c.answer;
        EXPECT_EQ(r.slips[0].kind, c.kind) << c.answer;
        EXPECT_EQ(r.slips[0].text, c.text);
        EXPECT_EQ(r.slips[0].certainty, Certainty::Likely) << c.answer;
        // One reading, not a far-fetched pair beside it.
        EXPECT_EQ(r.slips.size(), 1u) << c.answer << ": " << r.slips.back().text;
    }
}

// The verdict is the whole answer's: each part has its own, an error right for the student's
// own estimate follows it, and a part the exercise asks is missing when left empty.
TEST(Check, judges_the_whole_answer_part_by_part) {
    using P = PartVerdict;
    using V = CheckResult::Verdict;
    // The fourth member of Answer says that the exercise asks the error. With it, an empty error
    // is Missing and so is the whole answer; without it, the part is NotGiven and does no harm. An
    // error follows when it fits the student's own estimate: (0.5031 - 0.5) x 100 = 0.3100.
    struct Case {
        Answer answer;
        V verdict;
        P estimate, error;
        std::string errorLine;
    } cases[] = {
        {{"0.5021", "0.2095 %", {}},
         V::Correct,
         P::Correct,
         P::Correct,
         "Error: correct to the 4 decimals given"},
        {{"0.5021", "0.9999 %", {}},
         V::Differs,
         P::Correct,
         P::Differs,
         "Error: differs from the 1st decimal: yours 0.9999 %, Kelmora's 0.2095 % (0.2095 %)"},
        {{"0.5031", "0.3100", {}},
         V::Differs,
         P::Differs,
         P::Follows,
         "Error: your error is right for your estimate 0.5031; Kelmora's error is 0.2095 %"},
        {{"0.5021", "", {}, true},
         V::Missing,
         P::Correct,
         P::Missing,
         "Error: missing; the exercise asks the error, (estimate - sine) x 100: 0.2095 %"},
        {{"0.5021", "", {}}, V::Correct, P::Correct, P::NotGiven, ""},
        {{"0.5021", "abc", {}},
         V::Differs,
         P::Correct,
         P::NotANumber,
         "Error: 'abc' is not a valid floating point value."},
        {{"", "0.2095", {}},
         V::Missing,
         P::Missing,
         P::Correct,
         "Error: correct to the 4 decimals given"},
        {{"0.5021", "", {"0.128257", "-0.48209", ""}}, V::Differs, P::Correct, P::NotGiven, ""},
    };
    for (const Case& c : cases) {
        const CheckResult r = CheckAnswer(At({}), c.answer);
        EXPECT_EQ(r.verdict, c.verdict) << c.answer.estimate << " " << c.answer.error;
        EXPECT_EQ(r.estimateVerdict, c.estimate) << c.answer.estimate;
        EXPECT_EQ(r.errorVerdict, c.error) << c.answer.error;
        EXPECT_EQ(r.errorLine, c.errorLine);
    }
    // In the last case above the estimate is right and no error is given, yet the answer differs.
    // The terms are the cause: the second has the wrong sign, and the empty third counts as not
    // given, not as wrong.
    const CheckResult terms = CheckAnswer(At({}), {"0.5021", "", {"0.128257", "-0.48209", ""}});
    EXPECT_EQ(terms.termVerdicts, (std::vector{P::Correct, P::Differs, P::NotGiven}));
}

// The exercise decides the decimals: the digits an answer leaves out are zeros, more are
// compared as written.
TEST(Check, compares_to_the_decimals_the_exercise_asks) {
    Exercise asked = At({});
    // Without this, "0.5" would be compared to its one decimal and be correct, as 0.502095 rounds
    // to 0.5. With 4 decimals asked it is read as 0.5000.
    asked.decimals = 4;
    struct Case {
        const char* answer;
        CheckResult::Verdict verdict;
        const char* line;
    } cases[] = {
        {"0.5", CheckResult::Verdict::Differs,
         "Estimate: differs from the 3rd decimal: yours 0.5000, Kelmora's 0.5021 (0.502095)"},
        {"0.5021", CheckResult::Verdict::Correct, "Estimate: correct to the 4 decimals asked"},
        {"0.50209", CheckResult::Verdict::Differs,
         "Estimate: differs from the 4th decimal: yours 0.50209, Kelmora's 0.50210 (0.502095)"},
    };
    for (const Case& c : cases) {
        const CheckResult r = CheckAnswer(asked, {c.answer, "", {}});
        EXPECT_EQ(r.verdict, c.verdict) << c.answer;
        EXPECT_EQ(r.line, c.line) << c.answer;
    }
    // The exponent form to its last digit, said in significant digits.
    const std::string huge = "-1.10304107093596713E19";
    // In the last pair the answer's final digit stands for 1E12. Kelmora's value is cut to that
    // same place, not to the same number of digits, so it shows one digit more: -1.1030411E19.
    for (const auto& [written, text] :
         {std::pair("-1.103041E19", "correct to the 7 significant digits given: -1.103041E19 "
                                    "(-1.10304107093596713E19)"),
          std::pair("-1.103042E19", "differs from the 7th significant digit: yours -1.103042E19, "
                                    "Kelmora's -1.103041E19 (-1.10304107093596713E19)"),
          std::pair("-1.103041E18", "differs in size: yours -1.103041E18, Kelmora's "
                                    "-1.1030411E19 (-1.10304107093596713E19)")})
        EXPECT_EQ(CompareWritten(*ReadWritten(written), *Decimal::Parse(huge), huge).text, text);
    // A spreadsheet's "0.314" for "0.3140" still checks.
    const auto cut = AtAskedDecimals(*ReadWritten("0.314"), 4);
    // 0.31396 to 4 decimals is 0.3140, the same as 0.314 filled up with a zero.
    EXPECT_TRUE(CompareWritten(cut, *Decimal::Parse("0.31396"), "0.313960").correct);
    EXPECT_EQ(CompareWritten(cut, *Decimal::Parse("0.31396"), "0.313960").text,
              "correct to the 4 decimals asked");
}

// Kelmora's value is taken as its view shows it: a key made from the window's fields checks as
// correct in every line, at every magnitude (in the exponent form too) and under every rule.
TEST(Check, a_key_checks_as_correct_at_every_magnitude_and_rule) {
    const char* rules[] = {"exact",  "round:4",    "chop:3",          "round:15",
                           "chop:2", "decimals:5", "decimals-chop:2", "decimals:0"};
    // With no range the sheet chooses its own angles. The wide ranges go far outside the table,
    // where a polynomial through up to 16 points grows to sizes written in the exponent form.
    const std::optional<CountRange> ranges[] = {std::nullopt, CountRange{-100000, 100000},
                                                CountRange{-1000, 1000}};
    int checked = 0;
    for (const char* rule : rules)
        for (const auto& angles : ranges) {
            SheetChoices choices;
            choices.seed = 7;
            choices.count = 25;
            choices.samples = {5, 17};
            choices.points = {2, 16};
            choices.angles = angles;
            choices.angleDecimals = 1;
            // The text and the parsed rule come from the same string, so the two cannot disagree.
            // The result is used unchecked, so each entry of the list must be a rule the parser
            // knows.
            choices.ruleText = rule;
            choices.rule = *ParseArithmeticRule(rule);
            for (const SheetVariant& v : MakeSheet(choices)) {
                const SheetAnswer key = AnswerVariant(v, false);
                // A variant whose calculation stops has no key to check. It is left out and not
                // counted.
                if (!key.stop.empty())
                    continue;
                WindowSession w;
                SetUpWindow(w, {v.samples, v.points, v.angle, v.arithmetic});
                // The last argument asks for the error too, so an empty error in the key would
                // count as missing. A correct verdict therefore covers both lines.
                const CheckResult r =
                    CheckAnswer(w.CurrentExercise(), {key.estimate, key.error, {}, true});
                EXPECT_EQ(r.verdict, CheckResult::Verdict::Correct)
                    << rule << " at " << v.angle << ", " << v.samples << "/" << v.points << ": "
                    << r.line << " | " << r.errorLine;
                ++checked;
            }
        }
    // 8 rules, 3 ranges and 25 exercises ask for 600 variants; more than 400 must remain after
    // those that stop.
    EXPECT_GT(checked, 400);
}
