// The extended value type as the rest of the core sees it: exact descriptions, the rounding
// into a double, and the faults that replace infinities and NaNs.
#include "numbers/Extended.h"

#include "tests/numbers/FaultFlags.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <limits>

using namespace kelmora;

namespace {

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

template <typename Operation> ArithmeticFault::Kind FaultOf(Operation operation) {
    try {
        operation();
    } catch (const ArithmeticFault& fault) {
        EXPECT_EQ(RaisedFaultFlags(), 0) << "a fault leaves no flag behind";
        return fault.kind();
    }
    ADD_FAILURE() << "no fault";
    return ArithmeticFault::Kind::InvalidOperation;
}

TEST(Extended, parts_describe_values_exactly_and_read_back_the_same) {
    const ExtendedParts cases[] = {
        {false, -63, kTop},                // 1
        {true, -64, kTop | 1},             // -(1/2 + 2^-64)
        {false, 16320, ~std::uint64_t{0}}, // the largest value
        {false, -16445, 1},                // the smallest subnormal
        {true, -16445, kTop - 1},          // the largest subnormal
        {false, -16382 - 63, kTop},        // the smallest normal
    };
    for (const ExtendedParts& parts : cases)
        EXPECT_EQ(Extended::FromParts(parts).Parts(), parts);
    EXPECT_EQ(Extended::FromParts({false, 16320, ~std::uint64_t{0}}), Extended::Max());
    // Any description of the same value gives the same canonical parts.
    EXPECT_EQ(Extended::FromParts({false, 0, 3}).Parts(),
              (ExtendedParts{false, -62, 0xc000000000000000u}));
    EXPECT_EQ(Extended::FromParts({true, 5, 0}).Parts(), (ExtendedParts{true, 0, 0}));
    EXPECT_TRUE(Extended::FromParts({true, 5, 0}).IsNegative());
}

TEST(Extended, parts_that_are_no_extended_value_are_refused) {
    EXPECT_THROW(Extended::FromParts({false, 16321, kTop}), std::invalid_argument); // 2^16384
    EXPECT_THROW(Extended::FromParts({false, -16446, 1}), std::invalid_argument);   // below range
    EXPECT_THROW(Extended::FromParts({false, -16446, 3}), std::invalid_argument);   // bit lost
    EXPECT_THROW(Extended::FromParts({false, std::numeric_limits<std::int32_t>::max(), 1}),
                 std::invalid_argument);
}

TEST(Extended, doubles_widen_exactly) {
    for (double d : {0.1, -1e-310, std::numeric_limits<double>::denorm_min(),
                     std::numeric_limits<double>::max(), -0.0}) {
        EXPECT_EQ(Extended(d).ToDouble(), d);
        EXPECT_EQ(std::signbit(Extended(d).ToDouble()), std::signbit(d));
    }
    EXPECT_EQ(Extended(0.1).Parts(), (ExtendedParts{false, -67, 0xccccccccccccd000u}));
}

TEST(Extended, narrowing_rounds_to_nearest_even_and_keeps_the_sign_below_the_range) {
    // 1 + 2^-53 is half-way between two doubles: ties go to the even 1.
    EXPECT_EQ(Extended::FromParts({false, -63, kTop | (1u << 10)}).ToDouble(), 1.0);
    EXPECT_EQ(Extended::FromParts({false, -63, kTop | (3u << 10)}).ToDouble(),
              1.0 + 2 * std::numeric_limits<double>::epsilon());
    // Half the smallest subnormal rounds to a zero of the same sign; a little more does not.
    const double negativeZero = Extended::FromParts({true, -1075, 1}).ToDouble();
    EXPECT_EQ(negativeZero, 0.0);
    EXPECT_TRUE(std::signbit(negativeZero));
    EXPECT_EQ(Extended::FromParts({false, -1076, 3}).ToDouble(),
              std::numeric_limits<double>::denorm_min());
}

TEST(Extended, overflow_division_by_zero_and_invalid_operations_raise_faults) {
    using Kind = ArithmeticFault::Kind;
    EXPECT_EQ(FaultOf([] { (Extended::Max() * Extended(2.0)).RequireFinite(); }), Kind::Overflow);
    EXPECT_EQ(FaultOf([] { (void)(Extended::Max() + Extended::Max()).IsZero(); }), Kind::Overflow);
    EXPECT_EQ(FaultOf([] { (void)(-Extended::Max() - Extended::Max()).ToDouble(); }),
              Kind::Overflow);
    EXPECT_EQ(FaultOf([] { (void)(Extended::Max() / Extended(0.5)).Parts(); }), Kind::Overflow);
    // An overflow stays an overflow through later operations, whatever they do to it.
    const auto overflow = [] { return Extended::Max() * Extended(4.0); };
    EXPECT_EQ(FaultOf([&] { (void)(overflow() * Extended(0.0)).ToDouble(); }), Kind::Overflow);
    EXPECT_EQ(FaultOf([&] { (void)(overflow() - overflow()).ToDouble(); }), Kind::Overflow);
    EXPECT_EQ(FaultOf([&] { (void)(Extended(1.0) / overflow()); }), Kind::Overflow);
    EXPECT_EQ(FaultOf([&] { (void)(overflow() / Extended(0.0)); }), Kind::Overflow);
    EXPECT_EQ(FaultOf([&] { (void)(overflow() < Extended(1.0)); }), Kind::Overflow);
    EXPECT_EQ(FaultOf([] { (void)(Extended(1e300) * Extended(1e300)).ToDouble(); }),
              Kind::Overflow);
    EXPECT_EQ(FaultOf([] { (void)(Extended(1.0) / Extended(0.0)); }), Kind::DivisionByZero);
    EXPECT_EQ(FaultOf([] { (void)(Extended(-1.0) / Extended(-0.0)); }), Kind::DivisionByZero);
    EXPECT_EQ(FaultOf([] { (void)(Extended(0.0) / Extended(0.0)); }), Kind::InvalidOperation);
    // Underflow is no fault: a subnormal extended result, or zero.
    const Extended tiny = Extended::FromParts({false, -16445, 1});
    EXPECT_EQ((tiny / Extended(4.0)).Parts(), (ExtendedParts{false, 0, 0}));
    EXPECT_EQ((tiny * Extended(-3.0)).Parts(), (ExtendedParts{true, -16445, 3}));
}

// Catches a unit left at double precision (a runtime that sets the x87 control word so): one
// plus the last of 64 significand bits must survive the sum, and ties must go to even.
TEST(Extended, sums_keep_sixty_four_significant_bits) {
    const Extended last = Extended::FromParts({false, -63, 1});
    EXPECT_EQ((Extended(1.0) + last).Parts(), (ExtendedParts{false, -63, kTop | 1}));
    EXPECT_EQ((Extended(1.0) / Extended(3.0)).Parts(),
              (ExtendedParts{false, -65, 0xaaaaaaaaaaaaaaabu}));
}

TEST(Extended, compares_as_numbers) {
    EXPECT_EQ(Extended(0.0), Extended(-0.0));
    EXPECT_LT(Extended(-1.0), Extended(-0.5));
    EXPECT_GT(Extended::Max(), Extended(std::numeric_limits<double>::max()));
    EXPECT_LT(Extended::FromParts({false, -16445, 1}),
              Extended(std::numeric_limits<double>::denorm_min()));
    EXPECT_EQ((Extended(1.0) + Extended::FromParts({false, -64, 1})).Parts(),
              (ExtendedParts{false, -63, kTop})); // half a unit: ties to even
}

} // namespace
