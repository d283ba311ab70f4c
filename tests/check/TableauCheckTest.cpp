// A student's Newton's table or Neville's tableau checked entry by entry: the first entry that
// differs and the slip that gives its digits, on the start-up table at 30 degrees with 3 points
// (rows 1 to 3: x = 20, 40, 60).
#include "check/TableauCheck.h"
#include "CheckFixture.h"
#include "check/SlipKinds.h"

#include <gtest/gtest.h>

namespace kelmora {
namespace {

using testing::At;
using testing::Setting;

std::vector<std::string> Kinds(const TableauResult& result) {
    std::vector<std::string> kinds;
    for (const Slip& slip : result.slips)
        kinds.push_back(slip.kind + " " + std::string(CertaintyName(slip.certainty)));
    return kinds;
}

TEST(TableauCheck, ARightTableIsCorrectEntryByEntry) {
    const TableauResult newton = CheckTableau(
        At({}), FormKind::Newton, {{1, 0, "0.015038"}, {1, 1, "0.011162"}, {2, 0, "-0.000097"}});
    EXPECT_TRUE(newton.correct);
    EXPECT_EQ(newton.line, "Table: every entry given is correct");
    EXPECT_FALSE(newton.firstDiffering);
    const TableauResult neville =
        CheckTableau(At({}), FormKind::Neville, {{1, 0, "0.4924"}, {2, 0, "0.502095"}});
    EXPECT_TRUE(neville.correct);
    EXPECT_EQ(neville.verdicts, (std::vector{PartVerdict::Correct, PartVerdict::Correct}));
}

TEST(TableauCheck, OneWrongDenominatorIsTheFirstDifferingEntryAndItsSlip) {
    // f[x0..x2] = (f[x1, x2] - f[x0, x1]) / (x2 - x0), divided by x1 - x0 = 20 instead of 40.
    const TableauResult result = CheckTableau(
        At({}), FormKind::Newton, {{2, 0, "-0.000194"}, {1, 0, "0.015038"}, {1, 1, "0.011162"}});
    EXPECT_FALSE(result.correct);
    ASSERT_TRUE(result.firstDiffering);
    EXPECT_EQ(result.firstDiffering->order, 2);
    EXPECT_EQ(result.verdicts,
              (std::vector{PartVerdict::Differs, PartVerdict::Correct, PartVerdict::Correct}));
    EXPECT_EQ(result.line.substr(0, 11), "f[x0..x2]: ");
    ASSERT_FALSE(result.slips.empty());
    EXPECT_EQ(result.slips.front().kind, slips::Denominator);
    EXPECT_EQ(result.slips.front().certainty, Certainty::Likely);
    EXPECT_EQ(result.slips.front().text,
              "You divided f[x0..x2] by x1 - x0 (20.000000), the denominator of f[x0, x1]; it "
              "divides by x2 - x0 (40.000000): -0.000097");
}

TEST(TableauCheck, SlipsOfAnEntryUnderARule) {
    const Exercise rounded = At({.rule = "round:4"});
    struct Case {
        FormKind kind;
        TableauEntry entry;
        std::string slip;
    } cases[] = {
        // Neville's P[0, 1] = 0.4924 under 4 significant digits: its sign flipped.
        {FormKind::Neville, {1, 0, "-0.4924"}, "entry-sign likely"},
        // P[1, 2] = 0.5310 written where P[0, 1] stands.
        {FormKind::Neville, {1, 0, "0.5310"}, "entry-copied likely"},
        // Newton's f[x0, x1] = 0.01504: the one beside it, 0.01116, copied.
        {FormKind::Newton, {1, 0, "0.01116"}, "entry-copied likely"},
    };
    for (const Case& c : cases) {
        const TableauResult result = CheckTableau(rounded, c.kind, {c.entry});
        EXPECT_FALSE(result.correct) << c.entry.text;
        ASSERT_FALSE(result.slips.empty()) << c.entry.text << ": " << result.line;
        EXPECT_EQ(Kinds(result).front(), c.slip) << c.entry.text;
    }
}

TEST(TableauCheck, EntriesOutsideTheTableAndTextsAreSaid) {
    const TableauResult result =
        CheckTableau(At({}), FormKind::Newton, {{3, 0, "0.1"}, {1, 0, "abc"}, {1, 1, "0.011162"}});
    EXPECT_FALSE(result.correct);
    EXPECT_EQ(result.line, "f[x0, x1]: 'abc' is not a number");
    ASSERT_EQ(result.notes.size(), 1u);
    EXPECT_EQ(result.notes[0], "f[x0..x3] '0.1' is not in the window's table: not checked");
}

} // namespace
} // namespace kelmora
