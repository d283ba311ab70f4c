/*
 * Checks decimal arithmetic under rules spelled as text, such as round:4: reading the rules,
 * showing values, dividing, and working a whole interpolation estimate with rounding after every
 * step. Most expected results are compared as text, because trailing zeros and the last digit are
 * part of what a rule promises.
 */
#include "core/Decimal.h"
#include "core/RuleWorking.h"
#include "numbers/Errors.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>

using namespace kelmora;

namespace {

// A spelling that does not parse makes value() throw, so a mistyped rule fails the test instead of
// running under another one.
ArithmeticRule Rule(std::string_view spelling) {
    return ParseArithmeticRule(spelling).value();
}

Decimal D(std::string_view text) {
    return Decimal::Parse(text).value();
}

TEST(ArithmeticRule, spellings_read_back_and_counts_stay_in_their_ranges) {
    // These sit on the limits: 2 to 15 significant digits and 0 to 12 decimals. The refused list
    // below steps just past them, and also shows that signs, spaces, capitals and a count after
    // exact are not accepted.
    for (std::string_view text :
         {"exact", "round:2", "round:15", "chop:4", "decimals:0", "decimals:12", "decimals-chop:6"})
        EXPECT_EQ(ArithmeticRuleSpelling(Rule(text)), text);
    for (std::string_view text : {"", "round", "round:", "round:1", "round:16", "chop:+4",
                                  "decimals:13", "decimals:-1", "round: 4", "Round:4", "exact:1"})
        EXPECT_FALSE(ParseArithmeticRule(text)) << text;
    EXPECT_EQ(ArithmeticRuleName(Rule("round:4")),
              "4 significant digits, rounded after every operation");
    EXPECT_EQ(ArithmeticRuleName(Rule("decimals-chop:1")),
              "1 decimal place, chopped after every operation");
}

// What a view shows: exactly k significant digits (trailing zeros kept, the exponent form
// below 0.0001 and from 10^k on), or exactly d decimals.
TEST(Decimal, values_show_the_digits_their_rule_keeps) {
    // Halves round away from zero, so 0.125 gives 0.13, -0.125 gives -0.13 and 2.5 gives 3. A
    // carry keeps the digit count: 999.96 becomes 1000, still four digits.
    const struct {
        std::string_view value, rule, shown;
    } cases[] = {
        {"30", "round:4", "30.00"},
        {"0.502095", "round:4", "0.5021"},
        {"0.50205", "chop:4", "0.5020"},
        {"-0.00012345", "round:3", "-0.000123"},
        {"0.0000123", "round:3", "1.23E-5"},
        {"12345", "round:3", "1.23E4"},
        {"999.96", "round:4", "1000"},
        {"0", "round:4", "0.000"},
        {"0.125", "decimals:2", "0.13"},
        {"-0.125", "decimals:2", "-0.13"},
        {"0.125", "decimals-chop:2", "0.12"},
        {"7", "decimals:3", "7.000"},
        {"0.0004", "decimals:3", "0.000"},
        {"2.5", "decimals:0", "3"},
        {"1e20", "decimals:1", "100000000000000000000.0"},
    };
    for (const auto& c : cases) {
        const ArithmeticRule rule = Rule(c.rule);
        EXPECT_EQ(D(c.value).Rounded(rule).Text(rule), c.shown) << c.value << " " << c.rule;
    }
    EXPECT_EQ(D("0.5021").Rounded(Rule("round:4")).Text(Rule("round:4"), ','), "0,5021");
}

// The quick approximation for weighing: close, and infinite or zero beyond the doubles.
TEST(Decimal, approximates_every_size_without_leaving_the_doubles) {
    const struct {
        const char* text;
        double near;
    } cases[] = {{"0.502095", 0.502095}, {"-123456789012345678901234567", -1.2345678901234568e26},
                 {"1E300", 1e300},       {"-2.5E-300", -2.5e-300},
                 {"1E400", HUGE_VAL},    {"-1E400", -HUGE_VAL},
                 {"1E-400", 0},          {"0", 0}};
    for (const auto& c : cases) {
        const double value = Decimal::Parse(c.text)->Approximate();
        // Infinity and zero are compared directly, since a ratio to them means nothing. The rest
        // use a relative error, so 1e300 and 2.5e-300 are held to the same closeness.
        if (std::isinf(c.near) || c.near == 0)
            EXPECT_EQ(value, c.near) << c.text;
        else
            EXPECT_NEAR(value / c.near, 1, 1e-14) << c.text;
    }
}

// One rounding is made from the true quotient: 1/2000 = 0.0005 is exactly half and goes up to
// 0.001, while 1/3000 falls below half and becomes zero.
TEST(Decimal, quotients_round_from_their_exact_value_and_zero_divisors_fault) {
    EXPECT_EQ(Decimal::Divide(D("1"), D("3"), Rule("round:4")).ExactText(), "0.3333");
    EXPECT_EQ(Decimal::Divide(D("2"), D("3"), Rule("round:4")).ExactText(), "0.6667");
    EXPECT_EQ(Decimal::Divide(D("2"), D("3"), Rule("chop:4")).ExactText(), "0.6666");
    EXPECT_EQ(Decimal::Divide(D("-1"), D("8"), Rule("decimals:2")).ExactText(), "-0.13");
    EXPECT_EQ(Decimal::Divide(D("1"), D("2000"), Rule("decimals:3")).ExactText(), "0.001");
    EXPECT_TRUE(Decimal::Divide(D("1"), D("3000"), Rule("decimals:3")).IsZero());
    EXPECT_EQ(Decimal::Divide(D("9.9995"), D("1"), Rule("round:4")).ExactText(), "10.00");
    try {
        Decimal::Divide(D("1"), D("0"), Rule("round:4"));
        // Reached only if no fault was thrown.
        FAIL();
    } catch (const ArithmeticFault& fault) {
        EXPECT_EQ(fault.message(), "Floating point division by zero");
    }
    try {
        // Zero over zero has its own message, and a zero written with decimals is still a zero
        // divisor.
        Decimal::Divide(D("0"), D("0.0"), Rule("decimals:2"));
        FAIL();
    } catch (const ArithmeticFault& fault) {
        EXPECT_EQ(fault.message(), "Invalid floating point operation");
    }
}

// The start-up table at 30 degrees with 3 points (rows 1 to 3): four-digit rounding after
// every step, in the loop's order, gives 0.5021 where the extended format gives 0.502095.
TEST(RuleWorking, four_digit_rounding_at_30_degrees_in_the_loops_order) {
    const ArithmeticRule rule = Rule("round:4");
    // The terms are 0.3750 x 0.3420 = 0.1283, 0.7500 x 0.6428 = 0.4821 and -0.1250 x 0.8660 =
    // -0.1083. Summed in that order they give 0.6104, then 0.5021.
    const RuleWorking w =
        WorkUnderRule(rule, "30", {"20", "40", "60"}, {"0.342020", "0.642788", "0.866025"});
    ASSERT_TRUE(w.estimate);
    EXPECT_EQ(w.estimate->Text(rule), "0.5021");
    const auto rows = RuleWorkingRows(w, rule, 1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[0][1], "20.00");
    EXPECT_EQ(rows[0][2], "0.3420");
    EXPECT_EQ(rows[0][3], "300.0");  // (30 - 40)(30 - 60)
    EXPECT_EQ(rows[0][4], "800.0");  // (20 - 40)(20 - 60)
    EXPECT_EQ(rows[0][5], "0.1283"); // 0.3750 x 0.3420
    EXPECT_EQ(rows[1][5], "0.4821"); // 0.7500 x 0.6428
    EXPECT_EQ(rows[2][6], "0.5021");
    // Two equal x values make a zero denominator. That fault is not thrown to the caller: the
    // estimate stays empty and stop holds the message, here with a full stop. Text that is no
    // number does throw.
    const RuleWorking equal = WorkUnderRule(rule, "30", {"20", "20"}, {"0.3", "0.4"});
    EXPECT_FALSE(equal.estimate);
    EXPECT_EQ(equal.stop, "Floating point division by zero.");
    EXPECT_THROW(WorkUnderRule(rule, "30", {"20", "x"}, {"0.3", "0.4"}), ConversionError);
}

} // namespace
