// The sine against MPFR's correctly rounded one at 64 bits: within one unit in the last place
// everywhere below 2^63 radians, arguments next to multiples of pi/2 included.
#include "numbers/Sine.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <mpfr.h>
#include <random>
#include <string>

using namespace kelmora;

namespace {

// An MPFR number with the extended format's precision (or more).
struct Real {
    mpfr_t value;
    // A new value is NaN until something is stored in it. The default of 64 bits matches the
    // extended significand, so results rounded into it compare one to one.
    explicit Real(mpfr_prec_t precision = 64) { mpfr_init2(value, precision); }
    ~Real() { mpfr_clear(value); }
    // mpfr_t points to allocated memory, so a memberwise copy would have two destructors clear the
    // same block.
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
};

// Goes through a GMP integer: the value is significand times 2^exponent, so 1 is 2^63 with
// exponent -63. The integer carries no sign, which is applied afterwards.
void Set(Real& out, const Extended& x) {
    const ExtendedParts parts = x.Parts();
    mpz_t significand;
    mpz_init(significand);
    mpz_import(significand, 1, 1, sizeof parts.significand, 0, 0, &parts.significand);
    mpfr_set_z_2exp(out.value, significand, parts.exponent, MPFR_RNDN); // exact at 64 bits
    if (parts.negative)
        mpfr_neg(out.value, out.value, MPFR_RNDN);
    mpz_clear(significand);
}

// The inverse of Set. x must have at most 64 bits of precision, since mpz_export writes as many
// words as the significand needs and there is room for one. Zero leaves early because it has no
// normalised significand; its sign is dropped.
Extended Get(const Real& x) {
    if (mpfr_zero_p(x.value))
        return Extended();
    mpz_t significand;
    mpz_init(significand);
    const mpfr_exp_t exponent = mpfr_get_z_2exp(significand, x.value);
    const bool negative = mpz_sgn(significand) < 0;
    mpz_abs(significand, significand);
    std::uint64_t bits = 0;
    mpz_export(&bits, nullptr, 1, sizeof bits, 0, 0, significand);
    mpz_clear(significand);
    return Extended::FromParts({negative, static_cast<std::int32_t>(exponent), bits});
}

std::string Describe(const Extended& x) {
    const ExtendedParts p = x.Parts();
    char text[64];
    std::snprintf(text, sizeof text, "%s0x%016llx p%d", p.negative ? "-" : "",
                  static_cast<unsigned long long>(p.significand), static_cast<int>(p.exponent));
    return text;
}

// Checks one argument; returns true when the result is the correctly rounded one.
bool CheckSine(const Extended& radians) {
    Real argument, exact;
    Set(argument, radians);
    // Rounded once, to the 64 bits of exact, so this is the single correct answer and its two
    // neighbours are one unit away.
    mpfr_sin(exact.value, argument.value, MPFR_RNDN);
    const Extended got = SineOfRadians(radians);
    Real gotReal, below, above;
    Set(gotReal, got);
    if (mpfr_equal_p(gotReal.value, exact.value))
        return true;
    mpfr_set(below.value, exact.value, MPFR_RNDN);
    mpfr_nextbelow(below.value);
    mpfr_set(above.value, exact.value, MPFR_RNDN);
    mpfr_nextabove(above.value);
    // A non-fatal check, because the fatal ones need a function returning void. Callers look at
    // HasFailure to stop.
    EXPECT_TRUE(mpfr_equal_p(gotReal.value, below.value) ||
                mpfr_equal_p(gotReal.value, above.value))
        << "sin " << Describe(radians) << " gave " << Describe(got) << ", correctly rounded "
        << Describe(Get(exact));
    return false;
}

TEST(SineReference, the_conversion_constant_is_pi_over_180_rounded) {
    // At 256 bits the errors of pi and of the division lie far below the last of the 64 bits kept.
    // The variable pi ends up holding pi/180.
    Real pi(64), wide(256);
    mpfr_const_pi(wide.value, MPFR_RNDN);
    mpfr_div_ui(wide.value, wide.value, 180, MPFR_RNDN);
    mpfr_set(pi.value, wide.value, MPFR_RNDN);
    EXPECT_EQ(Get(pi), DegreesToRadians);
}

TEST(SineReference, is_within_one_unit_for_angles_of_every_size) {
    std::mt19937_64 random(2026);
    // 10^20.7 degrees is about 8.7e18 radians, still below 2^63, about 9.2e18.
    std::uniform_real_distribution<double> decade(-12, 20.7); // up to 5e20 degrees
    std::uniform_int_distribution<int> small(-720, 720);
    int inexact = 0, total = 0;
    for (int n = 0; n < 60000; ++n) {
        const double magnitude = std::pow(10.0, decade(random));
        // The last angle sits just off a whole degree: 90 with magnitude 1e20 gives 90.1.
        for (double degrees : {magnitude, -magnitude, static_cast<double>(small(random)),
                               small(random) + magnitude / 1e21}) {
            const Extended radians = Extended(degrees) * DegreesToRadians;
            inexact += !CheckSine(radians);
            ++total;
            ASSERT_EQ(SineOfDegrees(degrees), SineOfRadians(radians));
        }
        if (HasFailure())
            return;
    }
    RecordProperty("not_correctly_rounded", inexact);
    std::printf("%d of %d sines not correctly rounded (one unit off)\n", inexact, total);
}

// Arguments as close to multiples of pi/2 as the format allows: the reduction's hard cases.
TEST(SineReference, keeps_its_accuracy_next_to_multiples_of_pi_over_two) {
    std::mt19937_64 random(90);
    // k takes up to 64 bits, so 400 bits keep the product accurate far beyond the 64 bits of
    // nearest.
    Real halfPi(400), multiple(400), nearest(64);
    mpfr_const_pi(halfPi.value, MPFR_RNDN);
    mpfr_div_2ui(halfPi.value, halfPi.value, 1, MPFR_RNDN);
    for (int n = 0; n < 20000; ++n) {
        // The random shift varies the size of k: a shift of 60 leaves 1 to 16.
        const std::uint64_t k = 1 + (random() >> (random() % 64));
        mpfr_mul_ui(multiple.value, halfPi.value, static_cast<unsigned long>(k), MPFR_RNDN);
        mpfr_set(nearest.value, multiple.value, MPFR_RNDN);
        const Extended radians = Get(nearest);
        // This is 2^63. Large k pass it, as k times pi/2 can reach about 2.9e19.
        if (radians >= Extended::FromParts({false, 0, std::uint64_t{1} << 63}))
            continue;
        CheckSine(radians);
        CheckSine(-radians);
        if (HasFailure())
            return;
    }
}

} // namespace
