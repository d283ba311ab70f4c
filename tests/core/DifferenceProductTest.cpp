// The interpolation's inner step, (a - b) x c rounded to extended twice and stored as a double:
// the short path in doubles must give the bits of the extended arithmetic wherever it answers,
// and must refuse where rounding twice differs from rounding once.
#include "core/DifferenceProduct.h"
#include "numbers/BitCast.h"
#include "numbers/Errors.h"
#include "numbers/SoftExtended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using namespace kelmora;

namespace {

// The step in the integer extended format, operation by operation (itself checked against
// the x87 unit elsewhere).
double ByExtended(double a, double b, double c) {
    return soft::ToDouble(soft::Multiply(soft::Subtract(soft::FromDouble(a), soft::FromDouble(b)),
                                         soft::FromDouble(c)));
}

std::uint64_t BitsOf(double value) {
    return BitCast<std::uint64_t>(value);
}

struct Triple {
    double a, b, c;
};

// Checks one triple; returns whether the short path answered.
bool Check(const Triple& t) {
    const std::optional<double> quick = DifferenceProductByDoubles(t.a, t.b, t.c);
    const double expected = ByExtended(t.a, t.b, t.c);
    if (quick) {
        EXPECT_EQ(BitsOf(*quick), BitsOf(expected))
            << std::hexfloat << t.a << " - " << t.b << " times " << t.c;
    }
    if (std::isfinite(expected)) {
        EXPECT_EQ(BitsOf(StoreDifferenceProduct(t.a, t.b, t.c)), BitsOf(expected))
            << std::hexfloat << t.a << " - " << t.b << " times " << t.c;
    }
    return quick.has_value();
}

TEST(DifferenceProduct, rounding_twice_is_refused_where_it_differs_from_once) {
    // (1 + 2^-52)(1.5 + 2^-52) lies 2^-104 above the middle between two doubles: rounded to
    // 64 bits it lands on the middle and then goes to the even neighbour, below the product.
    const Triple twice{1 + 0x1p-52, 0, 1.5 + 0x1p-52};
    EXPECT_FALSE(DifferenceProductByDoubles(twice.a, twice.b, twice.c));
    EXPECT_EQ(ByExtended(twice.a, twice.b, twice.c), 1.5 + 0x1p-51);
    EXPECT_NE(twice.a * twice.c, 1.5 + 0x1p-51); // a double product rounds once, upwards
    Check(twice);

    const std::vector<Triple> table = {
        {1 + 0x1p-52, 0, 1.5},          // exactly in the middle: ties to even either way
        {30, 20, 0.25},                 // exact
        {170.123456789, 160, -1.0 / 3}, // an ordinary inner step
        {1e300, -1e300, 2},             // the difference overflows the doubles
        {1, 0x1p-60, 3},                // an inexact difference
        {0x1p-1000, 0, 0x1p-70},        // a product below the doubles' normal range
        {0x1p600, 0, 0x1p500},          // a product above the doubles' range
        {5, 5, -3},                     // +0 times a negative
        {-0.0, 0.0, 2},                 // -0
        {3, 4, 0.0},                    // -1 times +0
    };
    for (const Triple& t : table)
        Check(t);
}

TEST(DifferenceProduct, agrees_with_the_extended_format_on_random_steps) {
    std::mt19937_64 random(20261215);
    auto anyDouble = [&] {
        double value;
        do
            value = BitCast<double>(random());
        while (!std::isfinite(value));
        return value;
    };
    // Short significands make exact products and ties common; nearby exponents make the
    // differences exact, as a sample table's are.
    auto shortSignificand = [&](int bits, int exponent) {
        const auto whole = static_cast<double>((random() >> (64 - bits)) | 1);
        return std::ldexp(random() & 1 ? whole : -whole, exponent);
    };
    std::uniform_int_distribution<int> exponent(-8, 8), bits(20, 53);
    int answered = 0;
    const int cases = 400000;
    for (int i = 0; i < cases; ++i) {
        Triple t{};
        switch (i % 4) {
        case 0:
            t = {anyDouble(), anyDouble(), anyDouble()};
            break;
        case 1:
            t = {shortSignificand(bits(random), exponent(random)),
                 shortSignificand(bits(random), exponent(random)),
                 shortSignificand(bits(random), exponent(random) - 40)};
            break;
        case 2: // the middle between two doubles, give or take a few 64-bit units
        {
            const double a = 1 + std::ldexp(static_cast<double>(random() >> 12), -52);
            const double c = shortSignificand(27, -26);
            t = {a, 0, c};
            break;
        }
        default:
            t = {std::ldexp(static_cast<double>(random() >> 11), -45 + exponent(random)),
                 20.0 * static_cast<double>(random() % 18),
                 std::ldexp(static_cast<double>(random() >> 11), -53 + 4 * exponent(random))};
        }
        answered += Check(t) ? 1 : 0;
        if (HasFailure())
            return;
    }
    EXPECT_GT(answered, cases / 2); // the short path must actually be taken
}

} // namespace

namespace {

// A zero difference times an infinity or a NaN is no exact zero: the short path leaves it to
// the extended arithmetic, which faults in every build, as the x87 unit does.
TEST(DifferenceProduct, a_zero_difference_times_a_non_finite_factor_faults) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double c : {inf, -inf, nan}) {
        EXPECT_FALSE(DifferenceProductByDoubles(5, 5, c).has_value()) << c;
        EXPECT_THROW(StoreDifferenceProduct(5, 5, c), ArithmeticFault) << c;
    }
    EXPECT_EQ(BitsOf(*DifferenceProductByDoubles(5, 5, -3)), BitsOf(-0.0));
    EXPECT_EQ(BitsOf(*DifferenceProductByDoubles(5, 7, 0)), BitsOf(-0.0));
}

} // namespace
