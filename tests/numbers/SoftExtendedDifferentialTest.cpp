// The integer implementation of the extended format against the x87 unit, bit for bit: a table
// of edge operands in every pair, then millions of random ones. Runs where long double is the
// x87 format; elsewhere there is nothing to compare against.
#include "numbers/SoftExtended.h"
#include "tests/numbers/X87Bits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

using namespace kelmora;
using soft::ExtendedBits;

namespace {

#if KELMORA_X87_AVAILABLE

using x87::BitsOf;
using x87::Same;

long double Hardware(ExtendedBits bits) {
    return x87::FromBits(bits);
}

std::string Show(ExtendedBits x) {
    std::ostringstream out;
    out << std::hex << std::setfill('0') << std::setw(4) << x.signExponent << ':' << std::setw(16)
        << x.significand;
    return out.str();
}

ExtendedBits Make(bool negative, int biased, std::uint64_t significand) {
    return {significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased)};
}

// Zeros, subnormals of both formats, the ends of both ranges, values whose sums and products
// fall on ties in the last bit, infinities and a NaN; each with both signs.
std::vector<ExtendedBits> EdgeOperands() {
    constexpr std::uint64_t top = std::uint64_t{1} << 63;
    const std::vector<ExtendedBits> magnitudes = {
        Make(false, 0, 0),                              // zero
        Make(false, 0, 1),                              // smallest subnormal
        Make(false, 0, top - 1),                        // largest subnormal
        Make(false, 0, top >> 1 | 1),                   // a subnormal with a tie in sight
        Make(false, 1, top),                            // smallest normal
        Make(false, 1, top | 1),                        // just above it
        Make(false, 16383, top),                        // 1
        Make(false, 16383, top | 1),                    // 1 + one unit in the last place
        Make(false, 16383, top | 3),                    // odd last bits: ties when halved
        Make(false, 16383, ~std::uint64_t{0}),          // just below 2
        Make(false, 16382, ~std::uint64_t{0}),          // just below 1
        Make(false, 16384, top | (top >> 1)),           // 3
        Make(false, 16383 + 63, top | 1),               // 2^63 + 1: halfway cases in sums with 1
        Make(false, 16383 - 64, top),                   // 2^-64: half a unit of 1
        Make(false, 16383 - 65, top | 1),               // just above a quarter unit of 1
        Make(false, 32766, ~std::uint64_t{0}),          // the largest value
        Make(false, 32766, top),                        // 2^16383
        Make(false, 16383 + 1023, ~std::uint64_t{0}),   // above the largest double
        Make(false, 16383 + 1023, 0xfffffffffffff800u), // the largest double
        Make(false, 16383 + 1023, 0xfffffffffffffc00u), // halfway above it: overflows to double
        Make(false, 16383 - 1022, top),                 // the smallest normal double
        Make(false, 16383 - 1074, top),                 // the smallest subnormal double
        Make(false, 16383 - 1075, top),                 // half of it: a tie to even, to zero
        Make(false, 16383 - 1075, top | 1),             // just above: rounds up
        Make(false, 16383 - 1023, 0xfffffffffffffc00u), // rounds up into the normal range
        Make(false, 8000, 0x8badf00ddeadbeefu),         // large
        Make(false, 8383, 0xc0ffee0000000001u),         // small
        Make(false, 32767, top),                        // infinity
        Make(false, 32767, top | (top >> 1)),           // a quiet NaN
    };
    std::vector<ExtendedBits> operands;
    for (ExtendedBits x : magnitudes) {
        operands.push_back(x);
        operands.push_back(soft::Negate(x));
    }
    return operands;
}

void ExpectAgree(ExtendedBits a, ExtendedBits b) {
    const long double x = Hardware(a), y = Hardware(b);
    const auto context = [&] { return Show(a) + " and " + Show(b); };
    ASSERT_TRUE(Same(soft::Add(a, b), BitsOf(x + y))) << "add " << context();
    ASSERT_TRUE(Same(soft::Subtract(a, b), BitsOf(x - y))) << "subtract " << context();
    ASSERT_TRUE(Same(soft::Multiply(a, b), BitsOf(x * y))) << "multiply " << context();
    ASSERT_TRUE(Same(soft::Divide(a, b), BitsOf(x / y))) << "divide " << context();
    const int expected = x < y ? -1 : x > y ? 1 : x == y ? 0 : 2;
    ASSERT_EQ(soft::Compare(a, b), expected) << "compare " << context();
}

void ExpectConversionsAgree(ExtendedBits a) {
    const double narrowed = static_cast<double>(Hardware(a));
    const double soft = soft::ToDouble(a);
    if (narrowed != narrowed) {
        ASSERT_NE(soft, soft) << Show(a);
        return;
    }
    std::uint64_t wanted = 0, got = 0;
    std::memcpy(&wanted, &narrowed, 8);
    std::memcpy(&got, &soft, 8);
    ASSERT_EQ(got, wanted) << "to double " << Show(a);
    ASSERT_EQ(soft::FromDouble(narrowed), BitsOf(static_cast<long double>(narrowed)))
        << "from double " << narrowed;
}

#endif

class SoftExtended : public ::testing::Test {
protected:
    void SetUp() override {
        if (!KELMORA_X87_AVAILABLE)
            GTEST_SKIP() << "no x87 extended format on this processor to compare against";
    }
};

TEST_F(SoftExtended, agrees_with_the_x87_unit_on_every_pair_of_edge_operands) {
#if KELMORA_X87_AVAILABLE
    const std::vector<ExtendedBits> operands = EdgeOperands();
    for (ExtendedBits a : operands) {
        ExpectConversionsAgree(a);
        for (ExtendedBits b : operands)
            ExpectAgree(a, b);
    }
#endif
}

TEST_F(SoftExtended, agrees_with_the_x87_unit_on_random_operands) {
#if KELMORA_X87_AVAILABLE
    std::mt19937_64 random(20261215);
    // Exponents drawn from the whole range, from near each other (cancellation, long
    // alignments) and from the edges of the subnormal and overflow ranges.
    auto exponentNear = [&](int centre, int spread) {
        const int e = centre + static_cast<int>(random() % (2 * spread + 1)) - spread;
        return std::clamp(e, 0, 32766);
    };
    auto significand = [&](int biased) {
        std::uint64_t s = random();
        switch (random() % 4) {
        case 0: // few bits set: exact results and ties
            s &= ~std::uint64_t{0} << (random() % 64);
            break;
        case 1: // long runs of ones: carries
            s |= ~std::uint64_t{0} >> (random() % 64);
            break;
        default:
            break;
        }
        return biased == 0 ? s & ~(std::uint64_t{1} << 63) : s | std::uint64_t{1} << 63;
    };
    const int centres[] = {1, 16383, 16383 - 1023, 16383 + 1023, 32766, 8191, 24575};
    constexpr int kPairs = 3'000'000;
    for (int n = 0; n < kPairs; ++n) {
        int ea = 0, eb = 0;
        switch (n % 3) {
        case 0:
            ea = static_cast<int>(random() % 32767);
            eb = static_cast<int>(random() % 32767);
            break;
        case 1:
            ea = exponentNear(centres[random() % 7], 70);
            eb = exponentNear(ea, 70);
            break;
        default:
            ea = exponentNear(centres[random() % 7], 70);
            eb = exponentNear(16383 + (16383 - ea) % 32000, 70); // products near the edges
            break;
        }
        const ExtendedBits a = Make(random() & 1, ea, significand(ea));
        const ExtendedBits b = Make(random() & 1, eb, significand(eb));
        ExpectAgree(a, b);
        ExpectConversionsAgree(a);
        if (HasFatalFailure())
            return;
    }
#endif
}

} // namespace
