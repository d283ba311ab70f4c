/*
 * Converts between extended values and their exact sign, exponent and significand, and holds the
 * common exit for arithmetic faults. Building from parts rounds first and then reads the result
 * back, refusing anything the rounding changed.
 */
#include "numbers/Extended.h"

#include <bit>
#include <cfenv>
#include <stdexcept>

namespace kelmora {

namespace {

// The same value with bit 63 of the significand set, for comparing descriptions.
ExtendedParts Normalised(ExtendedParts parts) {
    // Zero has no leading bit to shift to, so its exponent is dropped and all zeros of one sign
    // compare equal.
    if (parts.significand == 0)
        return {parts.negative, 0, 0};
    const int shift = std::countl_zero(parts.significand);
    return {parts.negative, parts.exponent - shift, parts.significand << shift};
}

} // namespace

void RaiseArithmeticFault(ArithmeticFault::Kind kind) {
    std::feclearexcept(FE_ALL_EXCEPT);
    throw ArithmeticFault(kind);
}

Extended Extended::FromParts(const ExtendedParts& parts) {
    if (parts.significand == 0)
        return parts.negative ? -Extended() : Extended();
    // Far outside the format either way; also keeps the exponent arithmetic in range.
    if (parts.exponent < -20000 || parts.exponent > 20000)
        throw std::invalid_argument("not exactly an extended value");
    const soft::ExtendedBits bits =
        soft::RoundToExtended(parts.negative, parts.exponent, parts.significand, false);
    const Extended value = FromBits(bits);
    // Infinity is tested first because Parts would raise the overflow fault on it. Normalising
    // both sides lets {1, 0} match the stored 2^63 x 2^-63.
    if (soft::IsInfinite(bits) || Normalised(value.Parts()) != Normalised(parts))
        throw std::invalid_argument("not exactly an extended value");
    return value;
}

ExtendedParts Extended::Parts() const {
    const soft::ExtendedBits bits = Bits();
    if (soft::IsZero(bits))
        return {soft::IsNegative(bits), 0, 0};
    // Subnormals have a biased exponent of 0 but the scale of 1, which gives -16445; the 63 makes
    // the significand an integer.
    const int biased = soft::BiasedExponent(bits);
    return {soft::IsNegative(bits), (biased == 0 ? 1 : biased) - soft::kExponentBias - 63,
            bits.significand};
}

Extended Extended::Max() {
    return FromBits({~std::uint64_t{0}, soft::kMaxBiasedExponent - 1});
}

} // namespace kelmora
