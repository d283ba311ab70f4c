// Checks the number conversions against exact rational arithmetic (GMP), which shares nothing
// with the production path: thousands of random values plus generated ties and near-ties.
#include "numbers/Errors.h"
#include "numbers/NumberText.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <random>
#include <string>

using namespace kelmora;

namespace {

mpq_class Exact(const Extended& v) {
    const ExtendedParts parts = v.Parts();
    mpz_class integer;
    // 64-bit significand as an unsigned integer, exactly.
    mpz_import(integer.get_mpz_t(), 1, 1, sizeof parts.significand, 0, 0, &parts.significand);
    mpq_class q(integer);
    if (parts.exponent >= 0)
        q *= mpq_class(mpz_class(1) << static_cast<unsigned>(parts.exponent));
    else
        q /= mpq_class(mpz_class(1) << static_cast<unsigned>(-parts.exponent));
    return parts.negative ? mpq_class(-q) : q;
}

mpz_class Pow10(long n) {
    mpz_class r;
    mpz_ui_pow_ui(r.get_mpz_t(), 10, static_cast<unsigned long>(n));
    return r;
}

mpq_class Pow10Q(long n) {
    return n >= 0 ? mpq_class(Pow10(n)) : mpq_class(mpz_class(1), Pow10(-n));
}

// Nearest integer to a non-negative rational; ties go to even or away from zero.
mpz_class RoundToInteger(const mpq_class& q, bool tiesToEven) {
    mpz_class floor = q.get_num() / q.get_den();
    const mpq_class rest = q - mpq_class(floor);
    const int half = cmp(rest, mpq_class(1, 2));
    if (half > 0 || (half == 0 && (!tiesToEven || mpz_odd_p(floor.get_mpz_t()))))
        ++floor;
    return floor;
}

// The expected fixed-form text for |v| < 1e17: 18 significant digits (ties to even), then
// `decimals` places (ties away from zero).
std::string ExpectedFixed(const Extended& v, int decimals, int width) {
    mpq_class magnitude = abs(Exact(v));
    long exponent = 0; // 10^(exponent-1) <= magnitude < 10^exponent
    while (magnitude >= Pow10Q(exponent))
        ++exponent;
    while (magnitude < Pow10Q(exponent - 1))
        --exponent;
    const long shift = 18 - exponent; // 18 digits = round(magnitude x 10^shift)
    const mpz_class digits18 = RoundToInteger(magnitude * Pow10Q(shift), true);
    // value of the 18 digits is digits18 x 10^-shift; now to `decimals` places
    const long scale = decimals - shift;
    const mpz_class units = scale >= 0 ? mpz_class(digits18 * Pow10(scale))
                                       : RoundToInteger(mpq_class(digits18, Pow10(-scale)), false);
    std::string text = units.get_str();
    if (static_cast<int>(text.size()) <= decimals)
        text.insert(0, static_cast<std::size_t>(decimals + 1) - text.size(), '0');
    if (decimals > 0)
        text.insert(text.size() - static_cast<std::size_t>(decimals), 1, '.');
    if (v.IsNegative() && units != 0)
        text.insert(0, 1, '-');
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

struct Pattern {
    const char* text;
    int decimals;
    int width;
};
const Pattern kPatterns[] = {{"%8.6f", 6, 8}, {"%3.0f", 0, 3}, {"%6.4f %%", 4, 6}};

void ExpectFormatMatchesReference(const Extended& v) {
    for (const Pattern& p : kPatterns) {
        std::string expected = ExpectedFixed(v, p.decimals, p.width);
        if (p.decimals == 4)
            expected += " %";
        ASSERT_EQ(FormatNumber(p.text, v), expected) << p.text << " of " << Exact(v).get_d();
    }
}

TEST(ExactReference, formatting_of_random_values) {
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<int> exponent(-40, 55);
    for (int n = 0; n < 4000; ++n) {
        const Extended v = Extended::FromParts(
            {n % 2 == 1, exponent(random) - 64, static_cast<std::uint64_t>(random() | 1ull << 63)});
        ExpectFormatMatchesReference(v);
    }
}

// Dyadic values whose decimal expansion stops right at the rounding digit (exact ties at
// every pattern's last place), and values whose 19th digit decides an 18-digit rounding
// that carries into the decision digit.
TEST(ExactReference, formatting_of_ties_and_near_ties) {
    std::mt19937_64 random(7);
    for (int n = 0; n < 4000; ++n) {
        const int bits = 1 + static_cast<int>(random() % 24);
        const Extended tie = Extended::FromParts({false, -bits, random() % (1u << 30)});
        ExpectFormatMatchesReference(tie);
        ExpectFormatMatchesReference(-tie);
    }
    for (int n = 0; n < 2000; ++n) {
        const std::string head = std::to_string(random() % 1000) + "." +
                                 std::to_string(1000000 + random() % 9000000).substr(1);
        for (const char* tail :
             {"4999999999999995", "49999999999999949", "5000000000000001", "9999999999999995"}) {
            const Extended v = ParseExtended(head + tail);
            ExpectFormatMatchesReference(v);
        }
    }
}

// Rounds a positive rational to `bits` significant bits, ties to even.
mpq_class RoundToBits(const mpq_class& q, int bits) {
    long exponent = static_cast<long>(mpz_sizeinbase(q.get_num().get_mpz_t(), 2)) -
                    static_cast<long>(mpz_sizeinbase(q.get_den().get_mpz_t(), 2));
    auto pow2 = [](long e) {
        return e >= 0 ? mpq_class(mpz_class(1) << static_cast<unsigned>(e))
                      : mpq_class(mpz_class(1), mpz_class(1) << static_cast<unsigned>(-e));
    };
    while (q >= pow2(exponent + 1))
        ++exponent;
    while (q < pow2(exponent))
        --exponent;
    const long shift = bits - 1 - exponent;
    const mpz_class n = RoundToInteger(q * pow2(shift), true);
    return mpq_class(n) * pow2(-shift);
}

double ExpectedParse(const std::string& digits, long exponent10) {
    mpq_class q{mpz_class(digits)};
    q *= Pow10Q(exponent10);
    if (q == 0)
        return 0.0;
    const mpq_class twice = RoundToBits(RoundToBits(q, 64), 53); // extended, then double
    return twice.get_d();                                        // exact: 53 bits
}

TEST(ExactReference, parsing_of_random_and_midpoint_texts) {
    std::mt19937_64 random(99);
    for (int n = 0; n < 3000; ++n) {
        std::string digits = std::to_string(1 + random() % 9);
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i)
            digits.push_back(static_cast<char>('0' + random() % 10));
        const long exponent = static_cast<long>(random() % 590) - 300 - length; // stays finite
        const std::string text = digits + "e" + std::to_string(exponent);
        ASSERT_EQ(ParseNumber(text), ExpectedParse(digits, exponent)) << text;
    }
    // Exact midpoints between neighbouring doubles, and texts a hair above and below them.
    std::uniform_real_distribution<double> magnitude(-30, 30);
    for (int n = 0; n < 1500; ++n) {
        const double low = std::pow(10.0, magnitude(random));
        const mpq_class mid = (mpq_class(low) + mpq_class(std::nextafter(low, 1e300))) / 2;
        // mid = m / 2^k: write it as an exact decimal m x 5^k x 10^-k
        const long k = static_cast<long>(mpz_sizeinbase(mid.get_den().get_mpz_t(), 2)) - 1;
        mpz_class five;
        mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(k));
        const std::string digits = mpz_class(mid.get_num() * five).get_str();
        for (const std::string& variant :
             {digits, digits + "000000000000000000001", digits + "0000000001", digits + "1"}) {
            const long exponent = -k - static_cast<long>(variant.size() - digits.size());
            const std::string text = variant + "e" + std::to_string(exponent);
            ASSERT_EQ(ParseNumber(text), ExpectedParse(variant, exponent)) << text;
        }
        const mpz_class below = mpz_class(digits) * 10 - 1;
        const std::string text = below.get_str() + "e" + std::to_string(-k - 1);
        ASSERT_EQ(ParseNumber(text), ExpectedParse(below.get_str(), -k - 1)) << text;
    }
}

} // namespace
