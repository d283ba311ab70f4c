// The working as every front end shows it: which rows and why, the numbers rounded for a
// person, the sum line equal to the estimate's field, and a copy that reads back exactly.
#include "core/WorkingTexts.h"

#include "core/CalcState.h"
#include "numbers/BitCast.h"
#include "numbers/Errors.h"
#include "numbers/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace kelmora;

namespace {

// The default table as the grid shows it, searched over `rows` rows.
struct Worked {
    WorkingTexts texts;
    double estimate = 0;

    // An all-zero xs means "use the default abscissae", so a test that wants its own column must
    // put at least one nonzero value in it.
    Worked(double x, std::int32_t rows, std::int32_t points, SampleArray xs = {}) {
        SampleArray defaultXs{}, defaultYs{};
        FillDefaultSamples(defaultXs, defaultYs);
        if (xs == SampleArray{})
            xs = defaultXs;
        SampleArray ys{};
        // The ordinates go through their six-decimal text and back, so the terms are worked from
        // what a grid cell shows, such as 0.342020, and not from any further digits of the
        // default.
        for (int k = 0; k < SampleCapacity; ++k)
            ys[k] = ParseNumber(FormatNumber("%8.6f", defaultYs[k]));
        LagrangeWorking working;
        std::int32_t steps = 0;
        try {
            // The working is filled in as the evaluation runs, so after a throw it still holds the
            // terms reached; the handler describes that partial working together with the message.
            estimate = LagrangeEvaluate(points, xs, x, ys, rows, steps, &working);
            texts = DescribeWorking(working, x);
        } catch (const Error& error) {
            texts = DescribeWorking(working, x, error.what());
        }
    }
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(WorkingTexts, the_reason_names_the_rows_the_search_found_and_the_window_took) {
    struct Case {
        double x;
        std::int32_t rows, points;
        const char* reason;
    };
    // The default x are 20 apart, so 70 falls between row 3 (60) and row 4 (80). Three points from
    // row 3 would need a row 5, but 5 rows end at row 4, so the window starts at 5 - 3 = 2. With
    // 17 rows and 16 points the same limit gives 17 - 16 = 1. An exact hit on row 2 closes the
    // interval before it, so 40 starts at row 1 just as 30 does.
    const Case cases[] = {
        {30, 5, 3, "x = 30 lies between rows 1 and 2; 3 points from row 1"},
        {40, 5, 3, "x = 40 is row 2's x; 3 points from row 1"},
        {70, 5, 3,
         "x = 70 lies between rows 3 and 4; 3 points from row 2, moved back to fit "
         "the rows in use"},
        {-5, 5, 3, "x = -5 lies at or before row 0; 3 points from row 0"},
        {0, 5, 2, "x = 0 lies at or before row 0; 2 points from row 0"},
        {10.5, 5, 2, "x = 10.5 lies between rows 0 and 1; 2 points from row 0"},
        {400, 5, 3, "x = 400 lies after every row in use; the last 3 points, from row 2"},
        {-1e300, 5, 3, "x = -1E300 lies at or before row 0; 3 points from row 0"},
        {170, 17, 16,
         "x = 170 lies between rows 8 and 9; 16 points from row 1, moved back to "
         "fit the rows in use"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Worked(c.x, c.rows, c.points).texts.reason, c.reason) << c.x;
}

TEST(WorkingTexts, rows_follow_the_window_and_the_sum_line_is_the_estimates_field) {
    const Worked w(30, 5, 3);
    ASSERT_EQ(w.texts.rows.size(), 3u);
    using Row = std::array<std::string, WorkingColumns.size()>;
    // (30-40)(30-60) = 300 over (20-40)(20-60) = 800, times 0.342020: 0.1282575 in decimal, a
    // little less in binary. The running sums end at the estimate.
    EXPECT_EQ(w.texts.rows[0], (Row{"1", "20.000000", "0.342020", "300.000000", "800.000000",
                                    "0.128257", "0.128257"}));
    EXPECT_EQ(w.texts.rows[1][0], "2");
    EXPECT_EQ(w.texts.rows[2][6], "0.502095");
    EXPECT_EQ(w.texts.sum, "Sum = 0.502095, the estimate");

    // Worked has no way to choose the decimal mark, so the working is made again here to be
    // described with a comma.
    LagrangeWorking working;
    std::int32_t steps = 0;
    SampleArray xs{}, ys{};
    FillDefaultSamples(xs, ys);
    LagrangeEvaluate(3, xs, 30, ys, 5, steps, &working);
    EXPECT_EQ(DescribeWorking(working, 30, {}, ',').sum, "Sum = 0,502095, the estimate");
}

TEST(WorkingTexts, the_copy_is_tab_separated_and_reads_back_bit_for_bit) {
    const Worked w(170, 17, 16);
    const std::vector<std::string> lines = Lines(WorkingCopyText(w.texts));
    ASSERT_EQ(lines.size(), 1 + 1 + 16 + 2u);
    EXPECT_EQ(lines[0], w.texts.reason);
    EXPECT_EQ(lines[1], "Row\tx\ty\tNumerator\tDenominator\tTerm\tSum");
    EXPECT_EQ(lines[18], "Sum = 0.173648, the estimate");
    EXPECT_EQ(lines.back(), w.texts.bound);
    EXPECT_EQ(lines.back().rfind("Error bound ", 0), 0u) << lines.back();
    // The last row's sum is the estimate, to the last bit.
    const std::string& last = lines[17];
    // The sum is the last column, so it starts after the last tab. The copy must carry more digits
    // here than the six-decimal sum line, or strtod could not give back the same double.
    const std::string sum = last.substr(last.rfind('\t') + 1);
    EXPECT_EQ(std::strtod(sum.c_str(), nullptr), w.estimate) << sum;
    for (std::size_t i = 2; i < 18; ++i)
        EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), 6) << lines[i];
}

TEST(WorkingTexts, a_fault_shows_the_rows_up_to_it_and_says_where_it_stopped) {
    SampleArray xs{};
    for (int k = 0; k < SampleCapacity; ++k)
        xs[k] = 20.0 * k;
    xs[2] = 20; // rows 1 and 2 share an x: the second term divides by zero
    // x = 10 lies between rows 0 and 1, so the window is rows 0 to 2 with x = 0, 20, 20. The
    // second denominator is (20-0)(20-20) = 0; the row keeps it, but its term stays empty. All
    // three rows are listed although the loop ended in the second.
    const Worked w(10, 5, 3, xs);
    ASSERT_EQ(w.texts.rows.size(), 3u);
    EXPECT_EQ(w.texts.sum.rfind("Stopped: ", 0), 0u) << w.texts.sum;
    EXPECT_FALSE(w.texts.rows[0][6].empty());
    EXPECT_EQ(w.texts.rows[1][4], "0.000000"); // the denominator that stopped it
    EXPECT_TRUE(w.texts.rows[1][5].empty());
    EXPECT_TRUE(w.texts.rows[2][3].empty()); // the loop never got there
    EXPECT_NE(WorkingCopyText(w.texts).find(w.texts.sum), std::string::npos);
}

TEST(WorkingTexts, a_term_beyond_the_range_shows_as_overflow) {
    // 1e300 x 1e300 / 1e-300: the term overflows the extended format's range only after the
    // division, and its sum is never stored.
    LagrangeWorking working;
    working.xs = {0, 1};
    working.ys = {1e300, 0};
    LagrangeTerm term;
    term.numerator = 1e300;
    term.denominator = 1e-300;
    // Max() * 2 throws nothing by itself: the overflow is carried in the value and raised when it
    // is read. The description therefore has to notice it and write a word in place of digits.
    term.term = Extended::Max() * Extended(2.0);
    working.terms = {term};
    const WorkingTexts texts = DescribeWorking(working, 0.5, "Floating point overflow.");
    EXPECT_EQ(texts.rows[0][5], "overflow");
    EXPECT_EQ(texts.exactRows[0][5], "overflow");
    EXPECT_EQ(texts.rows[0][6], "");
    EXPECT_EQ(texts.sum, "Stopped: Floating point overflow.");
}

TEST(FormatWorkingNumber, six_places_or_enough_for_three_significant_digits) {
    struct Case {
        double value;
        const char* text;
    };
    // 1.234e-7 has its first digit in the seventh place, so three significant digits take nine
    // places; 1.5e-12 takes fourteen and keeps its closing zero. By 2.5e-19 the text has gone over
    // to the exponent form, which drops such zeros.
    const Case cases[] = {
        {0.5020951234, "0.502095"}, {-300, "-300.000000"},          {0, "0.000000"},
        {1.234e-7, "0.000000123"},  {-4.5678e-9, "-0.00000000457"}, {1.5e-12, "0.00000000000150"},
        {2.5e-19, "2.5E-19"},       {-1e-300, "-1E-300"},           {4e-7, "0.000000400"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatWorkingNumber(c.value), c.text) << c.value;
}

TEST(FormatSignificant, seventeen_digits_read_back_as_the_same_double) {
    EXPECT_EQ(FormatSignificant(0.1, 17), "0.10000000000000001");
    EXPECT_EQ(FormatSignificant(-300, 17), "-300");
    EXPECT_EQ(FormatSignificant(1e-5, 17), "1.0000000000000001E-5");
    EXPECT_EQ(FormatSignificant(-0.0, 17), "0");
    EXPECT_EQ(FormatSignificant(1e17, 17), "1E17");
    EXPECT_EQ(FormatSignificant(12345678901234567.0, 17), "12345678901234568");
    std::mt19937_64 random(17);
    for (int i = 0; i < 20000; ++i) {
        // Random bits spread over the whole range of exponents, where random decimals would crowd
        // into a few; infinities and NaNs are drawn again.
        double value;
        do
            value = BitCast<double>(random());
        while (!std::isfinite(value));
        const std::string text = FormatSignificant(value, 17);
        std::string cText = text;
        if (const auto e = cText.find('E'); e != std::string::npos)
            cText[e] = 'e';
        ASSERT_EQ(std::strtod(cText.c_str(), nullptr), value) << text;
    }
}

} // namespace
