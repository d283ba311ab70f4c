/*
 * Checks the texts written for numbers: width, rounding, the sign of a zero, the exponent form and
 * the decimal mark. One table of pattern, value and expected text feeds a parameterised test,
 * while the cases that need a mark, a whole number or a refusal stand in tests of their own. Most
 * table values enter as decimal text through ParseExtended, so a wrong reading there would show up
 * here as a wrong text. No test depends on another, and they share no changing state.
 */
#include "numbers/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kelmora;

namespace {

struct FormatCase {
    const char* pattern;
    Extended value;
    const char* expected;
};

// Extended values are written as decimal texts, read with correct rounding on any processor.
Extended X(const char* text) {
    // The table is filled during static initialisation, so a text that ParseExtended refused would
    // end the program before the first test.
    return ParseExtended(text);
}

class FormatNumberWithPoint : public ::testing::TestWithParam<FormatCase> {
protected:
    void SetUp() override {}
};

TEST_P(FormatNumberWithPoint, writes_the_documented_text) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.pattern, c.value), c.expected)
        << c.pattern << " of " << c.value.ToDouble();
}

const FormatCase kFormatCases[] = {
    // field width is a minimum: padded, never cut
    {"%8.6f", X("0.5"), "0.500000"},
    {"%8.6f", X("0.0"), "0.000000"},
    {"%3.0f", X("20.0"), " 20"},
    {"%3.0f", X("0.0"), "  0"},
    {"%3.0f", X("360.0"), "360"},
    {"%8.6f", X("-0.3420201433256687"), "-0.342020"},
    // half-way cases round away from zero
    {"%8.6f", X("0.0078125"), "0.007813"},
    {"%3.0f", X("2.5"), "  3"},
    {"%3.0f", X("0.5"), "  1"},
    {"%3.0f", X("-0.5"), " -1"},
    {"%3.0f", X("1.5"), "  2"},
    // a result that rounds to zero has no minus sign
    {"%8.6f", X("-0.0000004"), "0.000000"},
    {"%8.6f", X("-0.0000006"), "-0.000001"},
    {"%3.0f", X("-0.4"), "  0"},
    {"%6.4f %%", X("-1e-15"), "0.0000 %"},
    {"%8.6f", X("-0.0"), "0.000000"},
    {"%8.6f", X("-1e-30"), "0.000000"},
    // carries run through every digit
    {"%8.6f", X("0.9999996"), "1.000000"},
    {"%8.6f", X("9.9999996"), "10.000000"},
    {"%3.0f", X("99.5"), "100"},
    {"%3.0f", X("999.5"), "1000"},
    {"%8.6f", X("0.0000005"), "0.000001"},
    // percent pattern: the field holds the number only
    {"%6.4f %%", X("12.3456"), "12.3456 %"},
    {"%6.4f %%", X("-0.0123"), "-0.0123 %"},
    {"%6.4f %%", X("1.5"), "1.5000 %"},
    {"%6.4f %%", X("100.0"), "100.0000 %"},
    // 18 significant digits come first: this value is 0.12345649999999999999...
    {"%8.6f", X("0.1234564999999999999999"), "0.123457"},
    // magnitudes of 10^18 and beyond use the exponent form
    {"%8.6f", X("1e18"), "    1E18"},
    {"%8.6f", X("-1.5e20"), " -1.5E20"},
    {"%8.6f", X("1.5e20"), "  1.5E20"},
    {"%8.6f", Extended(1.2345678901234569e23), "1.23456789012345686E23"},
    {"%8.6f", X("999999999999999872.0"), "999999999999999872.000000"},
    {"%3.0f", X("999999999999999999.5"), "1E18"},
    {"%6.4f %%", Extended::Max(), "1.18973149535723177E4932 %"},
    {"%8.6f", Extended(std::numeric_limits<double>::denorm_min()), "0.000000"},
};
INSTANTIATE_TEST_SUITE_P(Patterns, FormatNumberWithPoint, ::testing::ValuesIn(kFormatCases));

TEST(FormatNumber, whole_numbers_have_no_padding) {
    EXPECT_EQ(FormatNumber("%d", 18), "18");
    EXPECT_EQ(FormatNumber("%d", 0), "0");
    EXPECT_EQ(FormatNumber("%d", -5), "-5");
    // The magnitude 2147483648 does not fit in a signed 32-bit number, so the sign cannot simply
    // be stripped by negating.
    EXPECT_EQ(FormatNumber("%d", std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(FormatNumber, uses_the_current_decimal_mark) {
    const Extended percent = X("-0.0123"), large = X("-1.5e20");
    EXPECT_EQ(FormatNumber("%8.6f", 0.5, ','), "0,500000");
    EXPECT_EQ(FormatNumber("%6.4f %%", percent, ','), "-0,0123 %");
    EXPECT_EQ(FormatNumber("%8.6f", large, ','), " -1,5E20");
    EXPECT_EQ(FormatNumber("%3.0f", 20.0, ','), " 20");
}

TEST(FormatDecimals, writes_plain_numbers_rounded_as_the_patterns_round) {
    EXPECT_EQ(FormatDecimals(90, 0), "90");
    EXPECT_EQ(FormatDecimals(-0.5, 1), "-0.5");
    EXPECT_EQ(FormatDecimals(0.0078125, 6), "0.007813");
    EXPECT_EQ(FormatDecimals(-0.00004, 4), "0.0000");
    EXPECT_EQ(FormatDecimals(1.5e20, 2), "1.5E20");
    EXPECT_EQ(FormatDecimals(1.25, 2, ','), "1,25");
    // Six decimals are accepted above, seven are refused.
    EXPECT_THROW(FormatDecimals(1, 7), std::invalid_argument);
}

TEST(FormatNumber, rejects_patterns_it_does_not_know_and_values_that_are_no_numbers) {
    EXPECT_THROW(FormatNumber("%f", 1.0), std::invalid_argument);
    // The argument's type counts as well: an integer goes with %d, not with a fixed-point pattern.
    EXPECT_THROW(FormatNumber("%8.6f", 1), std::invalid_argument);
    for (double bad :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(FormatNumber("%8.6f", bad), std::invalid_argument);
        EXPECT_THROW(FormatDecimals(bad, 2), std::invalid_argument);
    }
}

} // namespace
