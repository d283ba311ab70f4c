/*
 * Unsigned 128-bit arithmetic held in two 64-bit words, with sums, differences and left shifts
 * wrapping modulo 2^128. The operators are constexpr and return new values, so tables such as the
 * inverse factorials of the sine can be built at compile time. Wide multiplication rests on the 64
 * x 64 bit product, which the 128 x 128 bit one combines four times, while division works through
 * 32-bit digits. A right shift drops its tail silently; rounding code pairs it with the test for
 * lost bits.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace kelmora {

// An unsigned 128-bit integer in standard C++: the compiler's 128-bit type is an extension
// that not every compiler has, so only the 64 x 64 bit product may use it, with a fallback.
struct UInt128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    constexpr UInt128() = default;
    // Implicit, so plain integers mix with 128-bit operands. A negative int is not sign-extended
    // past the low word: -1 becomes 2^64 - 1.
    constexpr UInt128(std::uint64_t value) : low(value) {}
    constexpr UInt128(std::uint64_t highPart, std::uint64_t lowPart)
        : high(highPart), low(lowPart) {}

    // The full product of two 64-bit numbers.
    static constexpr UInt128 Product(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
        // Constant evaluation takes the portable path below, so both paths must give identical
        // bits.
        if (!std::is_constant_evaluated()) {
            __extension__ typedef unsigned __int128 Native;
            const Native p = static_cast<Native>(a) * b;
            return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
        }
#endif
        const std::uint64_t aLow = a & 0xffffffffu, aHigh = a >> 32;
        const std::uint64_t bLow = b & 0xffffffffu, bHigh = b >> 32;
        const std::uint64_t ll = aLow * bLow, lh = aLow * bHigh;
        const std::uint64_t hl = aHigh * bLow, hh = aHigh * bHigh;
        // Three terms below 2^32 cannot overflow; the upper half is the carry into the high word.
        // For a = b = 2^64 - 1 they are 0xfffffffe + 1 + 1 = 2^32, which carries 1.
        const std::uint64_t middle = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
        return {hh + (lh >> 32) + (hl >> 32) + (middle >> 32), (middle << 32) | (ll & 0xffffffffu)};
    }

    constexpr bool IsZero() const {
        return (high | low) == 0;
    }

    // Position of the highest set bit plus one; 0 for zero.
    constexpr int BitLength() const {
        // countl_zero of a zero word is 64, which makes the result 0 for zero.
        return high ? 128 - std::countl_zero(high) : 64 - std::countl_zero(low);
    }

    friend constexpr bool operator==(const UInt128&, const UInt128&) = default;
    friend constexpr bool operator<(const UInt128& a, const UInt128& b) {
        return a.high != b.high ? a.high < b.high : a.low < b.low;
    }
    friend constexpr bool operator>(const UInt128& a, const UInt128& b) {
        return b < a;
    }
    friend constexpr bool operator<=(const UInt128& a, const UInt128& b) {
        return !(b < a);
    }
    friend constexpr bool operator>=(const UInt128& a, const UInt128& b) {
        return !(a < b);
    }

    friend constexpr UInt128 operator+(const UInt128& a, const UInt128& b) {
        const std::uint64_t low = a.low + b.low;
        // An unsigned sum smaller than its operand has wrapped, which is the carry.
        return {a.high + b.high + (low < a.low), low};
    }
    friend constexpr UInt128 operator-(const UInt128& a, const UInt128& b) {
        return {a.high - b.high - (a.low < b.low), a.low - b.low};
    }
    friend constexpr UInt128 operator|(const UInt128& a, const UInt128& b) {
        return {a.high | b.high, a.low | b.low};
    }
    friend constexpr UInt128 operator&(const UInt128& a, const UInt128& b) {
        return {a.high & b.high, a.low & b.low};
    }
    // Shifts of 128 or more give zero.
    friend constexpr UInt128 operator<<(const UInt128& a, int n) {
        // Handling 0 here keeps the 64 - n below from becoming 64, an undefined shift of a 64-bit
        // word. Negative counts leave the value unchanged.
        if (n <= 0)
            return a;
        if (n >= 128)
            return {};
        if (n >= 64)
            return {a.low << (n - 64), 0};
        return {(a.high << n) | (a.low >> (64 - n)), a.low << n};
    }
    friend constexpr UInt128 operator>>(const UInt128& a, int n) {
        if (n <= 0)
            return a;
        if (n >= 128)
            return {};
        if (n >= 64)
            return {0, a.high >> (n - 64)};
        return {a.high >> n, (a.low >> n) | (a.high << (64 - n))};
    }

    // The low 128 bits shifted out by `n`, as a flag: are any of them set?
    constexpr bool AnyBelow(int n) const {
        if (n <= 0)
            return false;
        if (n >= 128)
            return !IsZero();
        // For n = 64 the subtraction borrows across the words: {1, 0} - 1 is {0, 2^64 - 1}.
        return !(*this & ((UInt128(1) << n) - 1)).IsZero();
    }

    // The high 128 bits of the 256-bit product.
    static constexpr UInt128 ProductHigh(const UInt128& a, const UInt128& b) {
        const UInt128 ll = Product(a.low, b.low);
        const UInt128 lh = Product(a.low, b.high);
        const UInt128 hl = Product(a.high, b.low);
        const UInt128 hh = Product(a.high, b.high);
        // Sums the column of weight 2^64, whose high word carries at most 2. The omitted ll.low
        // cannot carry, so the result is the exact product rounded down. Factors with 128 and 127
        // fraction bits give 127.
        const UInt128 middle = UInt128(ll.high) + UInt128(lh.low) + UInt128(hl.low);
        return hh + UInt128(lh.high) + UInt128(hl.high) + UInt128(middle.high);
    }

    // Quotient by a divisor below 2^32, with the remainder.
    constexpr UInt128 DivideSmall(std::uint32_t divisor, std::uint32_t& remainder) const {
        const std::uint32_t words[4] = {
            static_cast<std::uint32_t>(high >> 32), static_cast<std::uint32_t>(high),
            static_cast<std::uint32_t>(low >> 32), static_cast<std::uint32_t>(low)};
        std::uint64_t rest = 0;
        std::uint32_t quotient[4] = {};
        // Long division from the top digit. Since rest stays below the divisor, each quotient
        // digit fits 32 bits; the divisor must not be zero. 2^64 / 3 gives digits 0, 0,
        // 0x55555555, 0x55555555 and remainder 1.
        for (int i = 0; i < 4; ++i) {
            const std::uint64_t current = (rest << 32) | words[i];
            quotient[i] = static_cast<std::uint32_t>(current / divisor);
            rest = current % divisor;
        }
        remainder = static_cast<std::uint32_t>(rest);
        return {(static_cast<std::uint64_t>(quotient[0]) << 32) | quotient[1],
                (static_cast<std::uint64_t>(quotient[2]) << 32) | quotient[3]};
    }
};

} // namespace kelmora
