// The long division of the decimal conversions against GMP, with limbs drawn from the values
// that make its quotient estimates go wrong (runs of ones, lone high bits, zeros).
#include "numbers/BigNatural.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <random>

using namespace kelmora;

namespace {

// Limbs are joined from the top down, and about two in three come from the list. Zero limbs give
// 0, and leading zero limbs make the number shorter than asked.
mpz_class RandomNumber(std::mt19937_64& random, int limbs) {
    constexpr std::uint32_t kLimbs[] = {0, 1, 0x7fffffffu, 0x80000000u, 0xffffffffu, 0xfffffffeu};
    mpz_class value = 0;
    for (int i = 0; i < limbs; ++i) {
        const std::uint32_t limb =
            random() % 3 ? kLimbs[random() % 6] : static_cast<std::uint32_t>(random());
        value = (value << 32) + limb;
    }
    return value;
}

BigNatural Big(const mpz_class& value) {
    return BigNatural::FromDecimal(value.get_str());
}

TEST(BigNaturalReference, long_division_gives_quotient_and_remainder) {
    std::mt19937_64 random(5);
    for (int n = 0; n < 200000; ++n) {
        mpz_class divisor = RandomNumber(random, 1 + static_cast<int>(random() % 6));
        if (divisor == 0)
            divisor = 1;
        // At most four limbs, because DivideBounded returns the quotient in 128 bits.
        const mpz_class quotient = RandomNumber(random, static_cast<int>(random() % 5)); // < 2^128
        const mpz_class remainder = RandomNumber(random, 6) % divisor;
        // Built backwards: with the remainder below the divisor, quotient and remainder are the
        // unique answer, so no second division is needed to know it.
        const mpz_class dividend = quotient * divisor + remainder;

        BigNatural a = Big(dividend);
        // The division leaves the remainder in a, which is why a is compared afterwards.
        const UInt128 got = a.DivideBounded(Big(divisor));
        const mpz_class gotQuotient = (mpz_class(static_cast<unsigned long>(got.high)) << 64) +
                                      mpz_class(static_cast<unsigned long>(got.low));
        ASSERT_EQ(gotQuotient, quotient) << dividend.get_str(16) << " / " << divisor.get_str(16);
        ASSERT_EQ(Compare(a, Big(remainder)), 0)
            << dividend.get_str(16) << " / " << divisor.get_str(16);
    }
}

} // namespace
