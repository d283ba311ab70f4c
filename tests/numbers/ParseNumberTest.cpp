#include "numbers/Errors.h"
#include "numbers/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

using namespace kelmora;

namespace {

class WithMark : public ::testing::Test {
protected:
    void SetUp() override {}
    void TearDown() override {}
};

struct ParseCase {
    const char* text;
    double value;
};

class ParseNumberReads : public ::testing::TestWithParam<ParseCase> {
protected:
    void SetUp() override {}
};

TEST_P(ParseNumberReads, the_value_and_its_sign) {
    const ParseCase& c = GetParam();
    const double v = ParseNumber(c.text);
    EXPECT_EQ(v, c.value) << '"' << c.text << '"';
    EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << '"' << c.text << '"';
}

const ParseCase kValid[] = {
    {"  12.5  ", 12.5},
    {"+.5", 0.5},
    {"5.", 5.0},
    {"1e3", 1000.0},
    {"1E-2", 0.01},
    {"2e", 2.0},
    {"2e+", 2.0},
    {"2E-", 2.0},
    {".", 0.0},
    {"-.", -0.0},
    {"-0", -0.0},
    {"0.342020", 0.342020},
    {"-0.984808", -0.984808},
    {"360", 360.0},
    {"1e-400", 0.0},
    {"-1e-400", -0.0},
    {"1e-310", 1e-310},
    {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
    {"1e00004", 1e4},
    {"0e4999", 0.0},
    {"00000000000000000000000000000000012", 12.0},
    {"1.7976931348623157e308", std::numeric_limits<double>::max()},
    {"123456789012345678901234567890", 123456789012345678901234567890.0},
    {"0.1", 0.1},
};

INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberReads, ::testing::ValuesIn(kValid));

class ParseNumberRejects : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {}
};

TEST_P(ParseNumberRejects, naming_the_text_as_given) {
    const std::string& text = GetParam();
    try {
        ParseNumber(text);
        ADD_FAILURE() << "accepted \"" << text << '"';
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), "'" + text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberRejects,
                         ::testing::Values("", "   ", "1,5", "1 000", "\t5", "5\t", "- 5", "--5",
                                           "+-5", "0x10", "e5", "1.5 e3", "1e5000", "0e5000",
                                           "1e0005000", "1e4999", "1e4933", "inf", "nan", "-", "+",
                                           "1..2", "1e5e5", "١", "5\xff", std::string("5\0", 2),
                                           "\n5", "1e+-3", "1.5.", "0x1p3", "١٢", "5 5"));

TEST_F(WithMark, beyond_the_double_range_is_an_overflow) {
    for (const char* text : {"1e400", "-1e400", "1e4932", "1.7976931348623159e308"}) {
        try {
            ParseNumber(text);
            ADD_FAILURE() << text;
        } catch (const ArithmeticFault& e) {
            EXPECT_STREQ(e.what(), "Floating point overflow") << text;
        }
    }
}

TEST_F(WithMark, comma_mark_reads_comma_and_refuses_point) {
    EXPECT_EQ(ParseNumber("0,5", ','), 0.5);
    EXPECT_EQ(ParseNumber(" -1,25e1 ", ','), -12.5);
    EXPECT_THROW(ParseNumber("0.5", ','), ConversionError);
    EXPECT_THROW(ParseNumber("0,5"), ConversionError);
}

// The extended value is formed first and then rounded to a double. This text lies just above
// the midpoint between 1 and the next double, but within half an extended unit of it: the
// extended value is the midpoint itself, which then rounds to even (1.0), whereas a direct
// conversion would round up.
TEST_F(WithMark, rounds_twice_through_the_extended_format) {
    const std::string justAboveMidpoint = "1.00000000000000011102230246251565404" // 1 + 2^-53
                                          "236316680908203125000001";
    EXPECT_EQ(ParseNumber(justAboveMidpoint), 1.0);
    EXPECT_EQ(std::strtod(justAboveMidpoint.c_str(), nullptr), std::nextafter(1.0, 2.0));
}

TEST_F(WithMark, long_and_hostile_texts_end_in_a_value_or_an_error) {
    const std::string megabyteOfDigits(1 << 20, '7');
    EXPECT_THROW(ParseNumber(megabyteOfDigits), ConversionError); // 7.7e1048575
    EXPECT_EQ(ParseNumber("0." + megabyteOfDigits), 0.7777777777777778);
    EXPECT_EQ(ParseNumber("0." + std::string(1 << 20, '0') + "1"), 0.0);
    EXPECT_EQ(ParseNumber(std::string(1 << 20, ' ') + "1" + std::string(1 << 20, ' ')), 1.0);
    EXPECT_EQ(ParseNumber("1" + std::string(400, '0') + "e-400"), 1.0);
    const std::string withNul("1\0002", 3);
    try {
        ParseNumber(withNul);
        ADD_FAILURE();
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), "'" + withNul + "' is not a valid floating point value");
    }
}

// A midpoint between two extended values that sits just above a double midpoint: exactly
// on it the extended rounding goes to even (the double midpoint, then 1.0); one nonzero digit
// twenty thousand places further down tips it up, and the double with it.
TEST_F(WithMark, a_digit_far_down_a_long_text_still_counts) {
    const std::string extendedMidpoint =
        "1.0000000000000001110765125711399292640635394491255283355712890625"; // 1+2^-53+2^-64
    EXPECT_EQ(ParseNumber(extendedMidpoint), 1.0);
    EXPECT_EQ(ParseNumber(extendedMidpoint + std::string(20000, '0') + "1"),
              std::nextafter(1.0, 2.0));
    EXPECT_EQ(ParseNumber(extendedMidpoint + std::string(20000, '0') + "e0"), 1.0);
}

} // namespace

namespace {

TEST(ParseWholeNumber, reads_signed_32_bit_numbers_with_leading_blanks) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"5", 5},
        {"  17", 17},
        {"+3", 3},
        {"-0", 0},
        {"-5", -5},
        {"0042", 42},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"99999999999999999999", {}},
        {"", {}},
        {"-", {}},
        {" ", {}},
        {"3.5", {}},
        {"5 ", {}},
        {"- 5", {}},
        {"\t5", {}},
        {"1e2", {}},
        {"0x10", {}},
        {"++1", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

// A spin box bounds any typed number on leaving, however long: beyond the 64-bit range the value
// saturates, and nothing wraps around.
TEST(ParseWholeNumberSaturated, reads_any_length_and_saturates_at_the_64_bit_ends) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {" -2147483649", -2147483649LL},
        {"99999999999", 99999999999LL},
        {"9223372036854775807", kMax},
        {"9223372036854775808", kMax},
        {"-9223372036854775808", kMin},
        {"-9223372036854775809", kMin},
        {"+000000000000000000000000000012", 12},
        {"184467440737095516161844674407370955161", kMax},
        {"-184467440737095516161844674407370955161", kMin},
        {"3.5", {}},
        {"-", {}},
        {"", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ParseWholeNumberSaturated(text), value) << '"' << text << '"';
}

} // namespace

// A mark is usable when a number text can carry it without reading as part of the number.
TEST(UsableDecimalMark, one_printable_character_outside_the_number_grammar) {
    for (std::string_view mark : {".", ",", ";", ":", "'", "/", "_"})
        EXPECT_EQ(UsableDecimalMark(mark), mark[0]) << mark;
    for (std::string_view mark : {"", "..", " ", "\t", "5", "+", "-", "e", "E", "\x7F",
                                  "\xD9\xAB" /* U+066B, the Arabic decimal separator */})
        EXPECT_EQ(UsableDecimalMark(mark), std::nullopt) << mark;
}
