#include "numbers/SoftExtended.h"

#include "numbers/BitCast.h"

#include <algorithm>
#include <bit>

namespace kelmora::soft {

namespace {

constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
constexpr ExtendedBits kDefaultNaN{0xc000000000000000u, 0xffff};

constexpr std::uint16_t SignBit(bool negative) {
    return negative ? 0x8000 : 0;
}

constexpr ExtendedBits Infinity(bool negative) {
    return {kLeadingBit, static_cast<std::uint16_t>(SignBit(negative) | kMaxBiasedExponent)};
}

constexpr ExtendedBits Zero(bool negative) {
    return {0, SignBit(negative)};
}

// A NaN operand comes back quiet; of two, the one with the larger significand, as x87 does.
ExtendedBits PropagateNaN(ExtendedBits a, ExtendedBits b) {
    constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
    if (IsNaN(a) && IsNaN(b)) {
        const ExtendedBits larger =
            (a.significand | kQuietBit) >= (b.significand | kQuietBit) ? a : b;
        return {larger.significand | kQuietBit, larger.signExponent};
    }
    const ExtendedBits nan = IsNaN(a) ? a : b;
    return {nan.significand | kQuietBit, nan.signExponent};
}

// A finite value as significand x 2^exponent.
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

Unpacked Unpack(ExtendedBits x) {
    const int biased = BiasedExponent(x);
    // Subnormals share the unit of the smallest normal exponent.
    const int exponent = (biased == 0 ? 1 : biased) - kExponentBias - 63;
    return {IsNegative(x), exponent, x.significand};
}

// (high:low) / divisor for high < divisor: the 64-bit quotient and the remainder, by 32-bit
// digits (schoolbook division with normalised divisor).
std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                         std::uint64_t& remainder) {
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const int s = std::countl_zero(divisor);
    divisor <<= s;
    const std::uint64_t dHigh = divisor >> 32, dLow = divisor & 0xffffffffu;
    const std::uint64_t top = (high << s) | (s ? low >> (64 - s) : 0);
    const std::uint64_t shiftedLow = low << s;
    const std::uint64_t n1 = shiftedLow >> 32, n0 = shiftedLow & 0xffffffffu;

    auto digit = [&](std::uint64_t numerator, std::uint64_t next) {
        std::uint64_t q = numerator / dHigh;
        std::uint64_t rest = numerator - q * dHigh;
        while (q >= kBase || q * dLow > ((rest << 32) | next)) {
            --q;
            rest += dHigh;
            if (rest >= kBase)
                break;
        }
        return q;
    };
    const std::uint64_t q1 = digit(top, n1);
    const std::uint64_t middle = (top << 32) + n1 - q1 * divisor;
    const std::uint64_t q0 = digit(middle, n0);
    remainder = ((middle << 32) + n0 - q0 * divisor) >> s;
    return (q1 << 32) | q0;
}

ExtendedBits AddMagnitudes(bool negativeB, ExtendedBits a, ExtendedBits b) {
    // a + (-1)^negativeB |b|, both finite.
    Unpacked x = Unpack(a);
    Unpacked y = Unpack(b);
    y.negative = negativeB;
    if (x.significand == 0 && y.significand == 0) {
        // Exact zero sum: negative only when both zeros are.
        return Zero(x.negative && y.negative);
    }
    if (x.significand == 0)
        return RoundToExtended(y.negative, y.exponent, y.significand, false);
    if (y.significand == 0)
        return a;
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand))
        std::swap(x, y);
    // x has the larger magnitude. Both go 63 bits up: the smaller keeps 63 guard bits and a
    // carry out of the sum still fits.
    const UInt128 big = UInt128(x.significand) << 63;
    const int distance = x.exponent - y.exponent;
    const UInt128 smallFull = UInt128(y.significand) << 63;
    const UInt128 small = smallFull >> distance;
    const bool sticky = smallFull.AnyBelow(distance);
    const int exponent = x.exponent - 63;
    if (x.negative == y.negative)
        return RoundToExtended(x.negative, exponent, big + small, sticky);
    if (big == small && !sticky)
        return Zero(false); // exact cancellation is +0 when rounding to nearest
    // A lost tail of the subtrahend makes the difference a little smaller: borrow one unit
    // and keep the tail as a sticky remainder.
    return RoundToExtended(x.negative, exponent, big - small - UInt128(sticky ? 1 : 0), sticky);
}

} // namespace

ExtendedBits RoundToExtended(bool negative, int exponent, UInt128 significand, bool sticky) {
    if (significand.IsZero())
        return Zero(negative); // callers pass a nonzero significand with a sticky tail
    const int length = significand.BitLength();
    const int top = exponent + length - 1;
    int unit = std::max(top - 63, kSubnormalUnitExponent);
    const int drop = unit - exponent;
    std::uint64_t m = 0;
    bool half = false, rest = sticky;
    if (drop <= 0) {
        m = (significand << -drop).low;
    } else if (drop < 64) { // the common case: the 64 kept bits straddle the two words
        m = (significand.high << (64 - drop)) | (significand.low >> drop);
        half = (significand.low >> (drop - 1)) & 1;
        rest = rest || (significand.low & ((std::uint64_t{1} << (drop - 1)) - 1)) != 0;
    } else if (drop == 64) {
        m = significand.high;
        half = significand.low >> 63;
        rest = rest || (significand.low << 1) != 0;
    } else {
        m = (significand >> drop).low;
        half = drop <= 128 && !(significand >> (drop - 1) & UInt128(1)).IsZero();
        rest = rest || significand.AnyBelow(drop - 1);
    }
    if (half && (rest || (m & 1))) {
        ++m;
        if (m == 0) { // carried out of the 64 bits
            m = kLeadingBit;
            ++unit;
        }
    }
    if (m & kLeadingBit) {
        const int biased = unit + 63 + kExponentBias;
        if (biased >= kMaxBiasedExponent)
            return Infinity(negative);
        return {m, static_cast<std::uint16_t>(SignBit(negative) | biased)};
    }
    return {m, SignBit(negative)}; // subnormal or zero
}

ExtendedBits Negate(ExtendedBits a) {
    a.signExponent ^= 0x8000;
    return a;
}

ExtendedBits Add(ExtendedBits a, ExtendedBits b) {
    if (IsNaN(a) || IsNaN(b))
        return PropagateNaN(a, b);
    if (IsInfinite(a) || IsInfinite(b)) {
        if (IsInfinite(a) && IsInfinite(b) && IsNegative(a) != IsNegative(b))
            return kDefaultNaN;
        return IsInfinite(a) ? a : b;
    }
    return AddMagnitudes(IsNegative(b), a, b);
}

ExtendedBits Subtract(ExtendedBits a, ExtendedBits b) {
    if (IsNaN(a) || IsNaN(b))
        return PropagateNaN(a, b);
    return Add(a, Negate(b));
}

ExtendedBits Multiply(ExtendedBits a, ExtendedBits b) {
    if (IsNaN(a) || IsNaN(b))
        return PropagateNaN(a, b);
    const bool negative = IsNegative(a) != IsNegative(b);
    if (IsInfinite(a) || IsInfinite(b)) {
        if (IsZero(a) || IsZero(b))
            return kDefaultNaN;
        return Infinity(negative);
    }
    const Unpacked x = Unpack(a), y = Unpack(b);
    if (x.significand == 0 || y.significand == 0)
        return Zero(negative);
    return RoundToExtended(negative, x.exponent + y.exponent,
                           UInt128::Product(x.significand, y.significand), false);
}

ExtendedBits Divide(ExtendedBits a, ExtendedBits b) {
    if (IsNaN(a) || IsNaN(b))
        return PropagateNaN(a, b);
    const bool negative = IsNegative(a) != IsNegative(b);
    if (IsInfinite(a))
        return IsInfinite(b) ? kDefaultNaN : Infinity(negative);
    if (IsInfinite(b))
        return Zero(negative);
    Unpacked x = Unpack(a), y = Unpack(b);
    if (y.significand == 0)
        return x.significand == 0 ? kDefaultNaN : Infinity(negative);
    if (x.significand == 0)
        return Zero(negative);
    // Normalise both, then take 128 quotient bits: enough for the rounding bit and more.
    const int sx = std::countl_zero(x.significand), sy = std::countl_zero(y.significand);
    x.significand <<= sx;
    y.significand <<= sy;
    const bool atLeastOne = x.significand >= y.significand;
    const std::uint64_t first = atLeastOne ? x.significand - y.significand : x.significand;
    std::uint64_t rest = 0;
    const std::uint64_t high = DivideWide(first, 0, y.significand, rest);
    const std::uint64_t low = DivideWide(rest, 0, y.significand, rest);
    UInt128 quotient(high, low);
    bool sticky = rest != 0;
    int exponent = (x.exponent - sx) - (y.exponent - sy) - 128;
    if (atLeastOne) { // a 129th bit on top: keep the upper 128
        sticky = sticky || (low & 1);
        quotient = (quotient >> 1) | UInt128(kLeadingBit, 0);
        ++exponent;
    }
    return RoundToExtended(negative, exponent, quotient, sticky);
}

ExtendedBits FromDouble(double value) {
    const auto bits = BitCast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7ff) {
        if (fraction == 0)
            return Infinity(negative);
        return {kLeadingBit | (std::uint64_t{1} << 62) | (fraction << 11),
                static_cast<std::uint16_t>(SignBit(negative) | kMaxBiasedExponent)};
    }
    if (biased == 0)
        return fraction == 0 ? Zero(negative)
                             : RoundToExtended(negative, -1074, UInt128(fraction), false);
    return {(fraction | (std::uint64_t{1} << 52)) << 11,
            static_cast<std::uint16_t>(SignBit(negative) | (biased - 1023 + kExponentBias))};
}

double ToDouble(ExtendedBits value) {
    constexpr std::uint64_t kDoubleSign = std::uint64_t{1} << 63;
    const std::uint64_t sign = IsNegative(value) ? kDoubleSign : 0;
    const int biased = BiasedExponent(value);
    const int doubleBiased = biased - kExponentBias + 1023;
    if (doubleBiased >= 1 && doubleBiased <= 2046) { // a normal double, unless rounding carries
        std::uint64_t m = value.significand >> 11;
        const std::uint64_t dropped = value.significand & 0x7ff;
        if (dropped > 0x400 || (dropped == 0x400 && (m & 1)))
            ++m; // may carry into the exponent field below, which is right
        return BitCast<double>(sign + (static_cast<std::uint64_t>(doubleBiased - 1) << 52) + m);
    }
    if (IsNaN(value)) // quiet, with the payload's upper bits
        return BitCast<double>(sign | (std::uint64_t{0x7ff} << 52) | (std::uint64_t{1} << 51) |
                               ((value.significand << 1) >> 12));
    if (IsInfinite(value) || doubleBiased > 2046)
        return BitCast<double>(sign | (std::uint64_t{0x7ff} << 52));
    const Unpacked x = Unpack(value);
    if (x.significand == 0)
        return BitCast<double>(sign);
    // Below the normal doubles: a subnormal, or a zero when nothing is left.
    const int drop = -1074 - x.exponent; // at least 11
    const UInt128 full(x.significand);
    std::uint64_t m = (full >> drop).low;
    const bool half = drop <= 64 && ((full >> (drop - 1)).low & 1);
    const bool rest = full.AnyBelow(drop - 1);
    if (half && (rest || (m & 1)))
        ++m; // reaching 2^52 makes the smallest normal, which the same bits encode
    return BitCast<double>(sign | m);
}

int Compare(ExtendedBits a, ExtendedBits b) {
    if (IsNaN(a) || IsNaN(b))
        return 2;
    const bool zeroA = IsZero(a), zeroB = IsZero(b);
    if (zeroA && zeroB)
        return 0;
    const bool negA = IsNegative(a) && !zeroA, negB = IsNegative(b) && !zeroB;
    if (negA != negB)
        return negA ? -1 : 1;
    // Same sign: the encodings order as unsigned integers (exponent, then significand).
    const UInt128 magA(BiasedExponent(a), a.significand), magB(BiasedExponent(b), b.significand);
    if (magA == magB)
        return 0;
    const bool aLarger = magA > magB;
    return (aLarger != negA) ? 1 : -1;
}

} // namespace kelmora::soft
