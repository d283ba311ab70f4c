// The check's certainty, measured over random exercises and rules: answers made by one common
// slip are named likely, and answers that are Kelmora's value moved by an unrelated blunder
// seldom get a likely slip. The table of counts is printed with the verdict.

#include "CheckFixture.h"

#include "core/Lagrange.h"
#include "numbers/NumberText.h"
#include "numbers/Sine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace kelmora;
using namespace kelmora::testing;

namespace {

struct Made {
    std::string kind, value;
};

struct Tally {
    int named = 0, slips = 0;        // common slips named likely, of those tried
    int fooled = 0, blunders = 0;    // blunders given a likely slip, of those tried
    std::vector<std::string> misses; // a few examples for the failure message
};

// The values the common slips give, each worked by the window itself (another count, another
// table), or from the window's own working (a window one row off, a term's sign, a term left
// out, which the exact arithmetic shows).
std::vector<Made> CommonSlips(const Setting& s) {
    std::vector<Made> made;
    for (const int p : {s.points - 1, s.points + 1})
        if (p >= 2 && p <= s.samples - 1) {
            Setting points = s;
            points.points = p;
            made.push_back({"points", Calculated(points)});
        }
    for (int decimals = 3; decimals <= 5; ++decimals)
        made.push_back({"table-decimals", Calculated(s, EachY([decimals](WindowSession& w, int r) {
                                                         return Written(w.StringGrid1.Cell(2, r),
                                                                        decimals);
                                                     }))});
    WindowSession w;
    SetUpWindow(w, s);
    w.Button1Click();
    const double x = w.XValue;
    made.push_back({"sine-itself", Decimal::Exactly(SineOfDegrees(x).ToDouble()).ExactText()});
    int nearest = 0;
    for (int i = 1; i < s.samples; ++i)
        if (std::fabs(w.SampleX[i] - x) < std::fabs(w.SampleX[nearest] - x))
            nearest = i;
    made.push_back({"table-value", std::string(WithoutBlanks(w.StringGrid1.Cell(2, nearest + 1)))});
    if (s.rule != "exact")
        return made;
    const auto rows = w.LastWorkingTexts()->exactRows;
    const std::int32_t first = std::stoi(rows.front()[0]);
    for (const int shift : {-1, 1}) {
        const int from = first + shift;
        if (from < 0 || from + s.points > s.samples)
            continue;
        SampleArray xs{}, ys{};
        for (int i = 0; i < s.points; ++i) {
            xs[i] = w.SampleX[from + i];
            ys[i] = w.SampleY[from + i];
        }
        std::int32_t steps = 0;
        made.push_back(
            {"window",
             Decimal::Exactly(LagrangeEvaluate(s.points, xs, x, ys, s.points, steps)).ExactText()});
    }
    const double sum = w.YEstimate;
    const std::size_t term = static_cast<std::size_t>(s.samples) % rows.size();
    const double value = std::stod(rows[term][5]);
    made.push_back({"term-sign", Decimal::Exactly(sum - 2 * value).ExactText()});
    made.push_back({"term-missing", Decimal::Exactly(sum - value).ExactText()});
    return made;
}

bool NamedLikely(const CheckResult& r, const std::string& kind) {
    return std::any_of(r.slips.begin(), r.slips.end(), [&](const Slip& slip) {
        return slip.kind == kind && slip.certainty == Certainty::Likely;
    });
}

bool AnyLikely(const CheckResult& r) {
    return std::any_of(r.slips.begin(), r.slips.end(),
                       [](const Slip& slip) { return slip.certainty == Certainty::Likely; });
}

} // namespace

TEST(CheckCertainty, names_common_slips_likely_and_seldom_a_blunder) {
    std::mt19937_64 random(20270103);
    const auto pick = [&](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    const char* rules[] = {"exact", "exact", "exact", "round:4", "chop:3", "decimals:5"};
    Tally tally[7];
    for (int round = 0; round < 100; ++round) {
        const Setting s = RandomSetting(random, rules);
        const Exercise exercise = At(s);
        const std::string right = Calculated(s);
        const std::vector<Made> made = CommonSlips(s);
        for (int d = 3; d <= 6; ++d) {
            Tally& t = tally[d];
            const std::string at = Written(right, d);
            std::vector<std::string> taken{at};
            for (const Made& m : made)
                taken.push_back(Written(m.value, d));
            for (const Made& m : made) {
                const std::string answer = Written(m.value, d);
                // Only where the digits tell this slip from the right value and the others.
                const bool apart =
                    answer != at && std::none_of(made.begin(), made.end(), [&](const Made& o) {
                        return o.kind != m.kind && Written(o.value, d) == answer;
                    });
                if (!apart)
                    continue;
                ++t.slips;
                const CheckResult r = CheckAnswer(exercise, {answer, "", {}});
                if (NamedLikely(r, m.kind))
                    ++t.named;
                else if (t.misses.size() < 8)
                    t.misses.push_back(m.kind + " " + answer + " at x = " + s.angle + ", " +
                                       std::to_string(s.samples) + "/" + std::to_string(s.points) +
                                       " " + s.rule);
            }
            for (int b = 0; b < 10; ++b) {
                const int units = pick(2, 300) * (pick(0, 1) ? 1 : -1);
                const Decimal moved =
                    *Decimal::Parse(at) +
                    *Decimal::Parse(std::to_string(units) + "E-" + std::to_string(d));
                const std::string answer = moved.Text({ArithmeticRule::Kind::PlacesRounded, d});
                if (std::find(taken.begin(), taken.end(), answer) != taken.end())
                    continue; // a common slip's own value
                ++t.blunders;
                const CheckResult r = CheckAnswer(exercise, {answer, "", {}});
                if (AnyLikely(r)) {
                    ++t.fooled;
                    if (t.misses.size() < 8)
                        t.misses.push_back("blunder " + answer + " (" + r.slips.front().kind +
                                           ") at x = " + s.angle + ", " +
                                           std::to_string(s.samples) + "/" +
                                           std::to_string(s.points) + " " + s.rule);
                }
            }
        }
    }
    std::string table = "decimals  slips named likely  blunders given a likely slip\n";
    for (int d = 3; d <= 6; ++d) {
        const Tally& t = tally[d];
        char line[120];
        std::snprintf(line, sizeof line, "%8d  %6d of %-6d  %6d of %-6d\n", d, t.named, t.slips,
                      t.fooled, t.blunders);
        table += line;
    }
    std::printf("%s", table.c_str());
    for (int d = 3; d <= 6; ++d) {
        const Tally& t = tally[d];
        std::string examples;
        for (const std::string& miss : t.misses)
            examples += "\n  " + miss;
        // At most 1 in 20 blunders at 3 decimals, 1 in 50 at 4 to 6, fooled.
        EXPECT_LE(t.fooled * (d == 3 ? 20 : 50), t.blunders) << d << " decimals" << examples;
        // At least 9 of 10 single common slips named likely at 4 decimals, 97 of 100 at 6.
        if (d == 4) {
            EXPECT_GE(t.named * 10, t.slips * 9) << table << examples;
        }
        if (d == 6) {
            EXPECT_GE(t.named * 100, t.slips * 97) << table << examples;
        }
    }
}
