#include "session/WindowSession.h"
#include "session/Report.h"
#include "session/UiTexts.h"

#include "core/BoundTexts.h"
#include "numbers/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace kelmora;

namespace {

std::vector<std::string> Results(const WindowSession& s) {
    return {s.Edit2.Text(), s.Edit3.Text(), s.Edit4.Text(), s.Edit5.Text()};
}

TEST(WindowSession, starts_from_the_stored_layout_and_shows_the_table) {
    WindowSession s;
    EXPECT_EQ(s.SpinEdit1.Text(), "3");
    EXPECT_EQ(s.SpinEdit2.Text(), "9");
    EXPECT_EQ(s.StringGrid1.Cell(2, 2), "");
    s.FormShow();
    EXPECT_EQ(s.SpinEdit2.Text(), "5");
    EXPECT_EQ(s.SampleCount, 5);
    EXPECT_EQ(s.SpinEdit1.MaxValue(), 4);
    EXPECT_EQ(s.StringGrid1.Cell(1, 19), "360");
    EXPECT_EQ(s.StringGrid1.Cell(2, 14), "-0.984808");
}

// Two windows side by side: each has its own table, counts, results and decimal mark.
TEST(WindowSession, two_sessions_do_not_disturb_each_other) {
    WindowSession point('.'), comma(',');
    point.FormShow();
    comma.FormShow();
    comma.SpinEdit2.SetValue(17);
    comma.StringGrid1.SetCell(2, 2, "0,5");
    point.Edit1.SetText("30");
    comma.Edit1.SetText("30,0");
    point.Button1Click();
    comma.Button1Click();
    EXPECT_EQ(Results(point), (std::vector<std::string>{"0.502095", "0.500000", "0.2095 %", "24"}));
    EXPECT_EQ(point.SampleCount, 5);
    EXPECT_EQ(point.SampleY[1], 0.34202);
    EXPECT_EQ(comma.SampleCount, 17);
    EXPECT_EQ(comma.SampleY[1], 0.5);
    EXPECT_EQ(comma.Edit2.Text().find(','), 1u);
    EXPECT_EQ(point.LastWorkingTexts()->sum, "Sum = 0.502095, the estimate");
    EXPECT_EQ(comma.PlotNow().decimalMark, ',');
}

TEST(WindowSession, calculate_reads_the_controls_and_reports_its_errors) {
    WindowSession s;
    s.FormShow();
    s.Edit1.SetText("abc");
    s.Button1Click();
    EXPECT_EQ(s.Edit1.Text(), "0");
    EXPECT_EQ(Results(s), (std::vector<std::string>{"0.000000", "0.000000", "0.0000 %", "22"}));
    EXPECT_TRUE(s.Calculated());

    s.StringGrid1.SetCell(1, 2, "40");
    s.Edit1.SetText("30");
    const auto message = RunCaught([&] { s.Button1Click(); });
    EXPECT_EQ(message, "Floating point division by zero");
    EXPECT_FALSE(s.Calculated());
    EXPECT_EQ(s.Edit5.Text(), "22"); // the results stay
    s.NoteStopped(*message);
    EXPECT_EQ(s.LastWorkingTexts()->sum, "Stopped: Floating point division by zero.");
    EXPECT_FALSE(s.PlotNow().x.has_value());
    EXPECT_EQ(s.ResultsText(),
              "Enter X Value\tCalculated Y Value\tSine (x)\tError\tIterations\n30\t0.000000\t"
              "0.000000\t0.0000 %\t22");
}

// A table that cannot be read: the side views say where and why, the fields and the plot keep
// the calculation before, and the next Calculate that reads the table clears it all.
TEST(WindowSession, a_stopped_read_is_named_by_the_cell_and_the_views_keep_the_last_calculation) {
    WindowSession s;
    s.FormShow();
    EXPECT_EQ(s.WorkingPlaceholder(), "Calculate to see the working of the estimate.");
    EXPECT_EQ(s.ConvergencePlaceholder(), "Calculate to see the estimate with every points count.");
    s.Edit1.SetText("30");
    s.Button1Click();
    s.StringGrid1.SetCell(2, 3, "abc"); // the row the grid labels 2
    s.Edit1.SetText("50");
    const auto message = RunCaught([&] { s.Button1Click(); });
    ASSERT_TRUE(message);
    s.NoteStopped(*message);
    const std::string where = "Reading the table stopped at row 2, y value: 'abc' is not a valid "
                              "floating point value.";
    EXPECT_EQ(s.WorkingPlaceholder(), where + " The fields show the calculation before.");
    EXPECT_EQ(s.ConvergencePlaceholder(), where + " The fields show the calculation before.");
    EXPECT_FALSE(s.LastWorkingTexts());
    const PlotInput plot = s.PlotNow();
    EXPECT_EQ(plot.x, 30.0);
    EXPECT_EQ(plot.ys[2], ParseNumber("0.642788"));
    EXPECT_EQ(plot.note, where + " The plot shows the calculation before.");
    EXPECT_EQ(Results(s)[0], "0.502095");

    s.StringGrid1.SetCell(2, 3, "0.642788");
    s.Button1Click();
    EXPECT_EQ(s.WorkingPlaceholder(), "Calculate to see the working of the estimate.");
    EXPECT_EQ(s.PlotNow().note, "");
    EXPECT_EQ(s.PlotNow().x, 50.0);
}

// A side rule changes the working, never the window's results; Exact gives the working as it
// always was.
TEST(WindowSession, the_side_rule_works_the_estimate_as_the_rule_says) {
    WindowSession s;
    s.FormShow();
    s.Edit1.SetText("30");
    s.Button1Click();
    const WorkingTexts exact = *s.LastWorkingTexts();
    EXPECT_FALSE(s.SetSideRule("round:1"));
    EXPECT_EQ(s.SideRuleSpelling(), "exact");
    ASSERT_TRUE(s.SetSideRule("round:4"));
    s.Button1Click();
    EXPECT_EQ(Results(s), (std::vector<std::string>{"0.502095", "0.500000", "0.2095 %", "24"}));
    const WorkingTexts ruled = *s.LastWorkingTexts();
    EXPECT_EQ(ruled.reason, exact.reason);
    EXPECT_EQ(ruled.rows.back(), (std::array<std::string, 7>{"3", "60.00", "0.8660", "-100.0",
                                                             "800.0", "-0.1083", "0.5021"}));
    EXPECT_EQ(ruled.sum, "Sum = 0.5021 in 4 significant digits, rounded after every operation; "
                         "0.502095 in the extended format");
    EXPECT_EQ(ruled.ledger, "Error ledger: interpolation 0.265829 %, table 0.000063 %, "
                            "arithmetic 0.000463 %; this estimate's error 0.210000 %");
    EXPECT_EQ(ruled.exactRows, ruled.rows);
    ASSERT_TRUE(s.SetSideRule("exact"));
    const WorkingTexts again = *s.LastWorkingTexts();
    EXPECT_EQ(again.rows, exact.rows);
    EXPECT_EQ(WorkingCopyText(again), WorkingCopyText(exact));
}

// Under a rule the convergence gains the rule's estimate and its error for each count, each the
// sum the working shows with that count; its own columns and the window's results stay; a
// denominator the rule makes zero stops that count's rule column only.
TEST(WindowSession, the_side_rule_adds_its_estimate_to_the_convergence) {
    WindowSession s;
    s.FormShow();
    s.SpinEdit2.SetValue(7);
    s.Edit1.SetText("30");
    s.Button1Click();
    const ConvergenceTexts exact = *s.LastConvergence();
    ASSERT_TRUE(s.SetSideRule("chop:3"));
    const ConvergenceTexts ruled = *s.LastConvergence();
    EXPECT_EQ(ruled.caption, exact.caption + "; the rule's columns in 3 significant digits, "
                                             "chopped after every operation");
    ASSERT_EQ(ruled.columns.size(), 9u);
    EXPECT_EQ(ruled.columns[5], "Rule's estimate");
    EXPECT_EQ(ruled.columns[7], "Newton's estimate"); // the other forms, in the same rule
    EXPECT_EQ(ruled.columns[8], "Neville's estimate");
    ASSERT_EQ(ruled.rows.size(), exact.rows.size());
    for (std::size_t r = 0; r < ruled.rows.size(); ++r) {
        const ConvergenceRow& row = ruled.rows[r];
        EXPECT_EQ(std::vector(row.cells.begin(), row.cells.begin() + 5), exact.rows[r].cells);
        WindowSession with;
        with.FormShow();
        with.SpinEdit2.SetValue(7);
        with.SpinEdit1.SetValue(row.points);
        with.Edit1.SetText("30");
        ASSERT_TRUE(with.SetSideRule("chop:3"));
        with.Button1Click();
        EXPECT_EQ(with.LastWorkingTexts()->sum.substr(0, 6 + row.cells[5].size()),
                  "Sum = " + row.cells[5]);
        EXPECT_EQ(with.LastRuleLedger()->estimate, row.cells[5]);
        EXPECT_EQ(with.LastRuleLedger()->error, row.cells[6]);
        // The forms' columns are the working's in each form.
        with.SetWorkingForm(FormKind::Newton);
        EXPECT_EQ(with.LastWorkingForm()->estimate,
                  "Estimate = " + row.cells[7] + " (Newton's form)");
        with.SetWorkingForm(FormKind::Neville);
        EXPECT_EQ(with.LastWorkingForm()->estimate,
                  "Estimate = " + row.cells[8] + " (Neville's tableau)");
    }
    EXPECT_EQ(ruled.rows[1].cells[5], "0.501");
    EXPECT_EQ(ruled.rows[1].cells[6], "0.100000 %");
    EXPECT_EQ(s.LastRuleLedger()->estimate, "0.501");

    s.StringGrid1.SetCell(1, 3, "40.2"); // rows 2 and 3 both at 40 to no decimal places
    s.StringGrid1.SetCell(1, 4, "40.4");
    ASSERT_TRUE(s.SetSideRule("decimals:0"));
    for (const auto& [angle, points, fault] :
         {std::tuple("45", 5, "Floating point division by zero."),
          std::tuple("40.3", 3, "Invalid floating point operation.")}) { // x is 40 too: 0 / 0
        s.SpinEdit1.SetValue(points);
        s.Edit1.SetText(angle);
        s.Button1Click();
        const ConvergenceRow row = s.LastConvergence()->rows.at(points - 2);
        EXPECT_EQ(row.cells[1], s.Edit2.Text()) << angle;
        EXPECT_EQ(row.cells[5], std::string("Stopped: ") + fault) << angle;
        EXPECT_EQ(row.cells[6], "") << angle;
        EXPECT_EQ(s.LastRuleLedger()->stop, fault) << angle;
    }
    ASSERT_TRUE(s.SetSideRule("exact"));
    EXPECT_FALSE(s.LastRuleLedger().has_value());
    EXPECT_EQ(s.LastConvergence()->columns.size(), 5u);
}

// Many angles over one read of the table, as the command line calculates them, give what
// Calculate gives for each; a fault leaves the working up to it; an angle that is not a number
// is written back as 0 there too.
TEST(WindowSession, angles_over_one_read_table_match_calculate_for_each) {
    WindowSession once, each;
    for (WindowSession* s : {&once, &each}) {
        s->FormShow();
        s->SpinEdit2.SetValue(9);
        s->SpinEdit1.SetValue(4);
        s->StringGrid1.SetCell(1, 9, "140"); // rows 8 and 9 equal: a fault when both are used
    }
    once.ReadSamples();
    once.KeepWorking = false;
    const struct {
        const char* angle;
        bool faults; // its window holds both rows at 140
    } cases[] = {{"30", false}, {"-45.5", false}, {"x", false},
                 {"1e3", true}, {"147", true},    {"0", false}};
    for (const auto& [angle, faults] : cases) {
        once.Edit1.SetText(angle);
        each.Edit1.SetText(angle);
        const auto fault = RunCaught([&] { once.CalculateAngle(); });
        EXPECT_EQ(fault, RunCaught([&] { each.Button1Click(); })) << angle;
        EXPECT_EQ(fault.has_value(), faults) << angle;
        EXPECT_EQ(Results(once), Results(each)) << angle;
        EXPECT_EQ(once.Edit1.Text(), each.Edit1.Text()) << angle;
        EXPECT_EQ(once.StepCount, each.StepCount) << angle;
        EXPECT_FALSE(once.LastWorkingTexts().has_value());
        ASSERT_TRUE(each.LastWorkingTexts().has_value());
    }
}

// Leaving a box brings any typed number outside its bounds to the nearest bound, however many
// digits it has; in a box without bounds it stays as typed, never wrapped.
TEST(WindowSession, numbers_beyond_32_bits_are_bounded_on_leaving) {
    const struct {
        controls::SpinModel WindowSession::*box;
        const char* typed;
        const char* samples; // after leaving
        const char* points;
    } cases[] = {
        {&WindowSession::SpinEdit2, "99999999999", "17", "2"},
        {&WindowSession::SpinEdit2, "-2147483649", "3", "2"},
        {&WindowSession::SpinEdit1, "-2147483649", "5", "2"},
        {&WindowSession::SpinEdit1, "99999999999999999999999", "5", "4"},
    };
    for (const auto& c : cases) {
        WindowSession s;
        s.FormShow();
        s.SpinEdit1.SetValue(2); // below the 3 rows that a text beyond 32 bits reads as
        (s.*c.box).SetText(c.typed);
        (s.*c.box).Leave();
        EXPECT_EQ(s.SpinEdit2.Text(), c.samples) << c.typed;
        EXPECT_EQ(s.SpinEdit1.Text(), c.points) << c.typed;
    }
    WindowSession unbounded; // 3 rows: the point box's bounds are equal, so none apply
    unbounded.FormShow();
    unbounded.SpinEdit1.SetValue(2);
    unbounded.SpinEdit2.SetValue(3);
    unbounded.SpinEdit1.SetText("-99999999999");
    unbounded.SpinEdit1.Leave();
    EXPECT_EQ(unbounded.SpinEdit1.Text(), "-99999999999");
}

TEST(WindowSession, the_spin_boxes_keep_the_points_below_the_rows) {
    WindowSession s;
    s.FormShow();
    s.SpinEdit1.StepBy(-1);
    s.SpinEdit2.StepBy(-1);
    s.SpinEdit2.StepBy(-1);
    EXPECT_EQ(s.SpinEdit2.Text(), "3");
    EXPECT_EQ(s.SampleCount, 3);
    s.SpinEdit1.StepBy(1);
    s.SpinEdit1.StepBy(1); // unbounded at 2 to 2, cut back to the rows
    EXPECT_EQ(s.SpinEdit1.Text(), "3");
    s.SpinEdit2.SetText("42");
    EXPECT_EQ(s.SampleCount, 42);
    s.SpinEdit2.Leave();
    EXPECT_EQ(s.SpinEdit2.Text(), "17");
    EXPECT_EQ(s.SpinEdit1.MaxValue(), 16);
}

} // namespace

// Every row of the convergence is what Calculate gives with that points count, estimate and
// iterations text for text, the count in use marked; its error falls and stays under the bound.
TEST(WindowSession, convergence_rows_are_what_calculate_gives_with_each_count) {
    for (const char* angle : {"30", "-45.5", "170", "400"}) {
        WindowSession s;
        s.FormShow();
        s.SpinEdit2.SetValue(9);
        s.SpinEdit1.SetValue(4);
        s.Edit1.SetText(angle);
        s.Button1Click();
        const auto convergence = s.LastConvergence();
        ASSERT_TRUE(convergence.has_value());
        ASSERT_EQ(convergence->rows.size(), 7u);
        EXPECT_TRUE(convergence->note.empty());
        for (const ConvergenceRow& row : convergence->rows) {
            WindowSession with;
            with.FormShow();
            with.SpinEdit2.SetValue(9);
            with.SpinEdit1.SetValue(row.points);
            with.Edit1.SetText(angle);
            with.Button1Click();
            EXPECT_EQ(row.cells[1], with.Edit2.Text()) << angle << " " << row.points;
            EXPECT_EQ(row.cells[4], with.Edit5.Text()) << angle << " " << row.points;
            EXPECT_EQ(row.inUse, row.points == 4);
            const double error = std::stod(row.cells[2]), bound = std::stod(row.cells[3]);
            EXPECT_LE(std::fabs(error), bound) << angle << " " << row.points;
        }
        EXPECT_EQ(convergence->rows[2].cells[0], "4 (in use)");
    }
}

// The states without a bound: no calculation yet, a table Calculate cannot read, a table that
// is not the sine's, a fault in the loop.
TEST(WindowSession, convergence_and_bound_say_when_there_is_none) {
    WindowSession s;
    s.FormShow();
    EXPECT_FALSE(s.LastConvergence().has_value());
    s.Edit1.SetText("30");
    s.Button1Click();
    EXPECT_EQ(s.LastWorkingTexts()->bound,
              "Error bound 0.265891 %: 0.265829 % from interpolating, 0.000063 % from the "
              "table's six decimals");
    EXPECT_EQ(s.LastConvergence()->caption, "At x = 30 over the first 5 rows: points 2 to 4");

    s.StringGrid1.SetCell(2, 5, "0.9"); // row 4's y, not the sine of 80
    s.Button1Click();
    EXPECT_EQ(s.LastWorkingTexts()->bound.substr(0, 23),
              "Error bound 0.265891 %:"); // row 4 not in use
    const auto edited = s.LastConvergence();
    EXPECT_EQ(edited->note, NoBoundLine);
    EXPECT_EQ(edited->rows[1].cells[3], "0.265891 %"); // rows 1 to 3
    EXPECT_EQ(edited->rows[2].cells[3], "none");       // rows 1 to 4
    s.SpinEdit1.SetValue(4);
    s.Button1Click();
    EXPECT_EQ(s.LastWorkingTexts()->bound, NoBoundLine);

    s.StringGrid1.SetCell(2, 5, "0.984808");
    s.SpinEdit1.SetValue(3);
    s.Edit1.SetText("1e150"); // the estimate is a number; its bound is beyond every number
    s.Button1Click();
    EXPECT_EQ(s.Edit2.Text(), "-1.30567500000000048E296");
    EXPECT_EQ(s.LastWorkingTexts()->bound, BoundOverflowLine);
    EXPECT_EQ(s.LastConvergence()->rows[1].cells[3], "overflow");
    EXPECT_EQ(s.LastConvergence()->rows[2].cells[1], "Stopped: Floating point overflow.");
    EXPECT_EQ(s.LastConvergence()->note, BoundOverflowLine);

    s.Edit1.SetText("30");
    s.StringGrid1.SetCell(1, 2, "x");
    EXPECT_TRUE(RunCaught([&] { s.Button1Click(); }).has_value());
    EXPECT_FALSE(s.LastConvergence().has_value());

    s.StringGrid1.SetCell(1, 2, "40"); // rows 1 and 2 both at 40
    const auto fault = RunCaught([&] { s.Button1Click(); });
    ASSERT_TRUE(fault.has_value());
    s.NoteStopped(*fault);
    EXPECT_TRUE(s.LastWorkingTexts()->bound.empty());
    EXPECT_EQ(s.LastConvergence()->rows[1].cells[1], "Stopped: Floating point division by zero.");
}

// Every view's Check form is read by the same rules: terms without their blanks, the empty boxes
// after the last term left out, the tolerance and the decimals as spin boxes bound them.
TEST(WindowSession, the_check_form_reads_its_boxes_alike_for_every_view) {
    const kelmora::Answer answer =
        kelmora::CheckForm::TypedAnswer("0.5021", "", {" 0.1 ", "", "  0.3", " ", ""});
    EXPECT_EQ(answer.terms, (std::vector<std::string>{"0.1", "", "0.3"}));

    kelmora::CheckForm form;
    const std::tuple<const char*, int, int> boxes[] = {
        {"3", 3, 3}, {"150", 99, 12}, {"-4", 0, 0}, {"abc", 0, 0}, {"", 0, 0}, {" 7", 7, 7}};
    for (const auto& [text, tolerance, decimals] : boxes) {
        EXPECT_EQ(kelmora::CheckForm::ValueLeft(form.Tolerance, text), tolerance) << text;
        EXPECT_EQ(kelmora::CheckForm::ValueLeft(form.Decimals, text), decimals) << text;
    }

    kelmora::WindowSession session('.');
    session.FormShow();
    session.Edit1.SetText("30");
    session.Button1Click();
    const kelmora::CheckResult typed = session.CheckTyped("0.5", "", {}, "", "6");
    EXPECT_EQ(typed.decimals, 6); // "0.5" padded to the decimals asked
}

// The views' texts: each name once (the layout's controls' captions among them), an unknown name
// a fault the program cannot hide.
TEST(WindowSession, every_text_of_the_views_has_one_name) {
    std::set<std::string_view> names;
    for (const kelmora::UiText& text : kelmora::UiTexts()) {
        EXPECT_TRUE(names.insert(text.name).second) << text.name;
        EXPECT_FALSE(text.text.empty()) << text.name;
    }
    EXPECT_EQ(kelmora::UiTextOf("Label2"), "Enter X Value:");
    EXPECT_THROW(kelmora::UiTextOf("NoSuchText"), std::out_of_range);
}

// In Newton's form the Check view's table is the window's entries, checked with the answer, and
// the report shows the form's table and the table's check; a new check forgets the last table.
TEST(WindowSession, a_table_in_the_working_form_is_checked_and_reported) {
    kelmora::WindowSession session('.');
    session.FormShow();
    session.Edit1.SetText("30");
    session.Button1Click();
    EXPECT_TRUE(session.TableauEntryNames().empty()); // Lagrange's form has no table
    session.SetWorkingForm(kelmora::FormKind::Newton);
    EXPECT_EQ(session.TableauEntryNames(),
              (std::vector<std::string>{"f[x0, x1]", "f[x1, x2]", "f[x0..x2]"}));
    session.CheckTyped("0.502095", "", {}, "", "");
    const kelmora::TableauResult table =
        session.CheckTableauTyped({"0.015038", "0.011162", "-0.000194"}, "", "");
    EXPECT_EQ(table.slips.front().kind, "denominator");
    const auto sections = kelmora::ReportSections(session);
    const auto section = [&](const std::string& title) {
        for (const kelmora::ReportSection& s : sections)
            if (s.heading == title)
                return s;
        return kelmora::ReportSection{};
    };
    EXPECT_EQ(section("Working").tables.at(0).before.at(0),
              "Newton's form at x = 30 (the extended format)");
    const std::vector<std::string> lines = section("Check").tables.at(1).before;
    EXPECT_NE(std::find(lines.begin(), lines.end(), table.line), lines.end());
    session.CheckTyped("0.5021", "", {}, "", "");
    EXPECT_FALSE(session.LastTableau());
}
