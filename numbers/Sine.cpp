// The sine in integer arithmetic, so that every processor gives the same bits: the argument
// is reduced exactly enough by a long 2/pi, then a Taylor series runs in 128-bit fixed point.
#include "numbers/Sine.h"

#include "numbers/FloatEnvironment.h"
#include "numbers/UInt128.h"

#include <array>
#include <bit>

namespace kelmora {

namespace {

// 2/pi x 2^320, truncated, least significant word first. An argument below 2^63 has at most
// 63 integer bits and 64 significant ones, so 320 bits leave well over 128 correct bits of the
// reduced argument even where it falls closest to a multiple of pi/2.
constexpr std::array<std::uint64_t, 5> kTwoOverPi = {0xb7246e3a424dd2e0u, 0xfe5163abdebbc561u,
                                                     0xdb6295993c439041u, 0xfc2757d1f534ddc0u,
                                                     0xa2f9836e4e441529u};

// pi/2 x 2^127, truncated.
constexpr UInt128 kPiOverTwo(0xc90fdaa22168c234u, 0xc4c6628b80dc1cd1u);

constexpr int kTerms = 17;                  // t^17 / 34! < 2^-138 for t = y^2 <= (pi/4)^2
constexpr UInt128 kOne = UInt128(1) << 127; // fixed point with 127 fraction bits

// 1/n! with 127 fraction bits, for n = 0 .. 2 kTerms + 1.
constexpr std::array<UInt128, 2 * kTerms + 2> kInverseFactorials = [] {
    std::array<UInt128, 2 * kTerms + 2> table{};
    table[0] = kOne;
    for (std::size_t n = 1; n < table.size(); ++n) {
        std::uint32_t ignored = 0;
        table[n] = table[n - 1].DivideSmall(static_cast<std::uint32_t>(n), ignored);
    }
    return table;
}();

// |y| = mantissa x 2^exponent with bit 127 of the mantissa set, |y| <= pi/4.
struct Reduced {
    bool negative = false;
    int exponent = 0;
    UInt128 mantissa;
    int quadrant = 0; // the argument is quadrant x pi/2 + y, modulo 2 pi
};

using Words = std::array<std::uint64_t, 6>; // 384 bits, least significant word first

std::uint64_t WordAt(const Words& words, int position) { // bits [position, position + 64)
    auto word = [&](int i) { return i >= 0 && i < 6 ? words[static_cast<std::size_t>(i)] : 0; };
    const int index = position >= 0 ? position / 64 : -((-position + 63) / 64);
    const int offset = position - index * 64;
    if (offset == 0)
        return word(index);
    return (word(index) >> offset) | (word(index + 1) << (64 - offset));
}

// Reduces m x 2^e (2^-1 <= value < 2^63) by the nearest multiple of pi/2.
Reduced ReduceLarge(std::uint64_t m, int e) {
    Words product{};
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < kTwoOverPi.size(); ++i) {
        const UInt128 term = UInt128::Product(m, kTwoOverPi[i]) + UInt128(carry);
        product[i] = term.low;
        carry = term.high;
    }
    product[5] = carry;
    // value x 2/pi = product x 2^(e - 320): the binary point lies `point` bits up.
    const int point = 320 - e; // 321 .. 384
    std::uint64_t integer = WordAt(product, point);
    Reduced reduced;
    // Keeps the fraction only: the bits below the point.
    auto keepFraction = [&] {
        const int pointWord = point / 64;
        if (pointWord >= 6)
            return;
        product[static_cast<std::size_t>(pointWord)] &=
            (std::uint64_t{1} << (point % 64)) - 1; // point % 64 > 0 below 384
        for (int i = pointWord + 1; i < 6; ++i)
            product[static_cast<std::size_t>(i)] = 0;
    };
    keepFraction();
    const bool upperHalf = (WordAt(product, point - 1) & 1) != 0;
    if (upperHalf) { // round to the nearest multiple: the fraction becomes 1 - fraction
        ++integer;
        reduced.negative = true;
        std::uint64_t borrow = 1;
        for (auto& word : product) { // two's complement, then back to `point` bits
            word = ~word + borrow;
            borrow = borrow && word == 0;
        }
        keepFraction();
    }
    reduced.quadrant = static_cast<int>(integer & 3);
    int top = 383;
    while (top >= 0 && ((WordAt(product, top) & 1) == 0))
        --top; // the fraction of an irrational multiple is never zero
    const UInt128 fraction(WordAt(product, top - 63), WordAt(product, top - 127));
    // y = fraction x 2^(top - 127 - point) x pi/2
    UInt128 y = UInt128::ProductHigh(fraction, kPiOverTwo);
    int exponent = top - point - 126;
    if (y.high >> 63 == 0) {
        y = y << 1;
        --exponent;
    }
    reduced.mantissa = y;
    reduced.exponent = exponent;
    return reduced;
}

// Horner's scheme for sum over k of (-t)^k / (2k + first)!, all in 127-bit fixed point.
UInt128 AlternatingSeries(const UInt128& t, int first) {
    UInt128 sum = kInverseFactorials[static_cast<std::size_t>(2 * kTerms + first)];
    for (int k = kTerms - 1; k >= 0; --k)
        sum = kInverseFactorials[static_cast<std::size_t>(2 * k + first)] -
              UInt128::ProductHigh(t, sum);
    return sum;
}

} // namespace

Extended SineOfRadians(const Extended& radians) {
    const ExtendedParts parts = radians.Parts();
    if (parts.significand == 0)
        return radians;
    const int top = parts.exponent + 63 - std::countl_zero(parts.significand);
    Reduced reduced;
    if (top < -1) { // below 1/2: already reduced
        const int shift = std::countl_zero(parts.significand);
        reduced.mantissa = UInt128(parts.significand << shift, 0);
        reduced.exponent = parts.exponent - shift - 64;
    } else {
        reduced = ReduceLarge(parts.significand, parts.exponent);
    }
    // y^2 with 128 fraction bits (y < 1, so the mantissa's point is at least 128 bits up).
    const int fixedShift = -reduced.exponent - 128;
    const UInt128 yFixed = reduced.mantissa >> fixedShift;
    const UInt128 t = UInt128::ProductHigh(yFixed, yFixed);

    const bool useCosine = (reduced.quadrant & 1) != 0;
    bool negative = parts.negative != (reduced.quadrant >= 2);
    soft::ExtendedBits bits;
    if (useCosine) {
        bits = soft::RoundToExtended(negative, -127, AlternatingSeries(t, 0), false);
    } else {
        negative = negative != reduced.negative;
        const UInt128 sine = UInt128::ProductHigh(reduced.mantissa, AlternatingSeries(t, 1));
        bits = soft::RoundToExtended(negative, reduced.exponent + 1, sine, false);
    }
    return Extended::FromBits(bits);
}

Extended SineOfDegrees(double degrees) {
    const StandardFloatEnvironment environment;
    const Extended radians = Extended(degrees) * DegreesToRadians;
    if (radians.Abs() >= Extended::FromBits({std::uint64_t{1} << 63, soft::kExponentBias + 63}))
        return Extended();
    return SineOfRadians(radians);
}

} // namespace kelmora
