#pragma once

#include "numbers/UInt128.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kelmora {

// A natural number of any size, for the exact decimal conversions: only the few operations
// they need, on 32-bit limbs (least significant first).
class BigNatural {
public:
    BigNatural() = default;
    explicit BigNatural(std::uint64_t value);

    // The decimal digits as one integer; the text holds digits only.
    static BigNatural FromDecimal(std::string_view digits);

    bool IsZero() const { return limbs_.empty(); }
    int BitLength() const;

    void MultiplySmall(std::uint32_t factor);
    void MultiplyByPowerOfFive(int power);
    void ShiftLeft(int bits);

    // this = remainder of this / divisor (not zero); returns the quotient, which the caller
    // knows to be below 2^128.
    UInt128 DivideBounded(const BigNatural& divisor);

    // The leading `count` bits (count <= 128) as an integer, and whether any bit below them
    // is set.
    UInt128 LeadingBits(int count, bool& rest) const;

    friend int Compare(const BigNatural& a, const BigNatural& b);

private:
    void Trim();
    void Subtract(const BigNatural& b); // this -= b, b <= this
    void ShiftRight(int bits);          // bits < 32

    std::vector<std::uint32_t> limbs_;
};

} // namespace kelmora
