/*
 * Holds an unsigned integer as a vector of 32-bit limbs, least significant first, and gives the
 * few exact operations a decimal conversion needs. A value is built from a machine word or a digit
 * string, scaled in place by small factors, powers of five and shifts, then reduced to at most 128
 * bits by a division or by taking its leading bits. The top limb is never zero and zero is the
 * empty vector; BitLength and Compare rely on this, so code that may clear top limbs ends in Trim.
 */
#include "numbers/BigNatural.h"

#include <algorithm>
#include <bit>

namespace kelmora {

// Pushes the low limb first and stops once nothing is left, so 0 gives no limbs and 2^32 gives {0,
// 1}.
BigNatural::BigNatural(std::uint64_t value) {
    for (; value; value >>= 32)
        limbs_.push_back(static_cast<std::uint32_t>(value));
}

// Each round multiplies the value so far by 10^chunk and adds the chunk: "12345678901" becomes
// 123456789, then 123456789 x 100 + 1. Leading zeros add no limbs, and an empty text gives zero.
BigNatural BigNatural::FromDecimal(std::string_view digits) {
    BigNatural result;
    // A nine-digit chunk adds fewer than 32 bits, so this is enough room to avoid reallocation.
    result.limbs_.reserve(digits.size() / 9 + 2);
    // Nine digits at a time: 10^9 fits a limb.
    std::size_t i = 0;
    while (i < digits.size()) {
        const std::size_t chunk = std::min<std::size_t>(9, digits.size() - i);
        std::uint32_t value = 0, scale = 1;
        for (std::size_t k = 0; k < chunk; ++k, ++i) {
            value = value * 10 + static_cast<std::uint32_t>(digits[i] - '0');
            scale *= 10;
        }
        result.MultiplySmall(scale);
        std::uint64_t carry = value;
        // Adds the chunk at the lowest limb and stops as soon as the carry dies out. On a zero
        // value there are no limbs to visit, so the chunk itself is pushed below.
        for (std::size_t k = 0; carry && k < result.limbs_.size(); ++k) {
            carry += result.limbs_[k];
            result.limbs_[k] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry)
            result.limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
    return result;
}

int BigNatural::BitLength() const {
    if (limbs_.empty())
        return 0;
    // Counts the full limbs less the leading zeros of the top one: {0, 1} gives 64 - 31 = 33.
    return static_cast<int>(limbs_.size() * 32) - std::countl_zero(limbs_.back());
}

void BigNatural::MultiplySmall(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        // Cannot overflow: (2^32 - 1)^2 plus a carry below 2^32 still fits 64 bits.
        carry += static_cast<std::uint64_t>(limb) * factor;
        limb = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    if (carry)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    // Needed for a factor of 0, which turns every limb into zero.
    Trim();
}

// Takes out 5^13 as often as it fits and multiplies the remaining power, at most 5^12, in one go:
// power 30 is 5^13 twice, then 625.
void BigNatural::MultiplyByPowerOfFive(int power) {
    constexpr std::uint32_t kFiveTo13 = 1220703125; // the largest power of five in a limb
    for (; power >= 13; power -= 13)
        MultiplySmall(kFiveTo13);
    std::uint32_t rest = 1;
    for (; power > 0; --power)
        rest *= 5;
    MultiplySmall(rest);
}

// Whole limbs go in as zeros at the bottom, then the rest moves by the remaining 0 to 31 bits; 40
// is one limb and 8 bits. Zero must return early, or the inserted limbs would break the rule that
// zero is empty.
void BigNatural::ShiftLeft(int bits) {
    if (limbs_.empty() || bits <= 0)
        return;
    const int words = bits / 32, shift = bits % 32;
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(words), 0);
    // With shift 0 the carry would need a 32-bit shift of a 32-bit limb, which is undefined.
    if (shift) {
        std::uint32_t carry = 0;
        for (std::size_t i = static_cast<std::size_t>(words); i < limbs_.size(); ++i) {
            const std::uint32_t limb = limbs_[i];
            limbs_[i] = (limb << shift) | carry;
            carry = limb >> (32 - shift);
        }
        if (carry)
            limbs_.push_back(carry);
    }
}

// Runs upwards so that the limb above is read before it changes. The early return also keeps 32 -
// bits below 32.
void BigNatural::ShiftRight(int bits) {
    if (bits <= 0)
        return;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint32_t next = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
        limbs_[i] = (limbs_[i] >> bits) | (next << (32 - bits));
    }
    Trim();
}

void BigNatural::Subtract(const BigNatural& b) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::int64_t difference =
            static_cast<std::int64_t>(limbs_[i]) - borrow - (i < b.limbs_.size() ? b.limbs_[i] : 0);
        borrow = difference < 0;
        if (borrow)
            difference += std::int64_t{1} << 32;
        limbs_[i] = static_cast<std::uint32_t>(difference);
        if (!borrow && i >= b.limbs_.size())
            break;
    }
    Trim();
}

void BigNatural::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

// Sizes can decide first because neither number has zero limbs on top; equal sizes are settled by
// the highest limb that differs.
int Compare(const BigNatural& a, const BigNatural& b) {
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
}

// Works in place, so the limbs of this number turn into the remainder. For 10 / 3 the shift is 30,
// the single-limb estimate is 3, and the remainder 2^30 shifts back to 1. A smaller dividend
// returns 0 and is already its own remainder.
UInt128 BigNatural::DivideBounded(const BigNatural& divisor) {
    // Schoolbook long division on 32-bit limbs (Knuth's algorithm D): the divisor is shifted
    // until its top limb has its high bit set, so each estimated quotient limb is at most two
    // too large.
    if (Compare(*this, divisor) < 0)
        return {};
    const int shift = std::countl_zero(divisor.limbs_.back());
    BigNatural v = divisor;
    v.ShiftLeft(shift);
    ShiftLeft(shift);
    const std::size_t n = v.limbs_.size();
    std::vector<std::uint32_t>& u = limbs_;
    // The extra top limb gives the first step a u[j + n] to read; it also makes m at least 1.
    u.push_back(0);
    const std::size_t m = u.size() - n; // quotient limbs, the top one possibly zero
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    std::uint32_t quotient[4] = {};
    const std::uint64_t vTop = v.limbs_[n - 1];
    const std::uint64_t vNext = n >= 2 ? v.limbs_[n - 2] : 0;
    for (std::size_t j = m; j-- > 0;) {
        const std::uint64_t numerator = (static_cast<std::uint64_t>(u[j + n]) << 32) | u[j + n - 1];
        std::uint64_t qhat = numerator / vTop;
        std::uint64_t rhat = numerator % vTop;
        const std::uint64_t uNext = n >= 2 ? u[j + n - 2] : 0;
        // Lowers the estimate while it exceeds a limb or the next divisor limb shows it to be too
        // large. Once rhat reaches 2^32 the second test could no longer hold, and its shift would
        // overflow. A one-limb divisor has zeros here and needs no correction from the second
        // test.
        while (qhat >= kBase || qhat * vNext > ((rhat << 32) | uNext)) {
            --qhat;
            rhat += vTop;
            if (rhat >= kBase)
                break;
        }
        // u[j .. j+n] -= qhat x v
        std::int64_t borrow = 0;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t product = qhat * v.limbs_[i] + carry;
            carry = product >> 32;
            const std::int64_t difference = static_cast<std::int64_t>(u[i + j]) - borrow -
                                            static_cast<std::int64_t>(product & 0xffffffffu);
            // Keeps the difference modulo 2^32; a negative one hands a borrow of 1 to the next
            // limb.
            u[i + j] = static_cast<std::uint32_t>(difference);
            borrow = difference < 0 ? 1 : 0;
        }
        const std::int64_t top =
            static_cast<std::int64_t>(u[j + n]) - borrow - static_cast<std::int64_t>(carry);
        u[j + n] = static_cast<std::uint32_t>(top);
        if (top < 0) { // one too many: add the divisor back
            --qhat;
            std::uint64_t sum = 0;
            for (std::size_t i = 0; i < n; ++i) {
                sum += static_cast<std::uint64_t>(u[i + j]) + v.limbs_[i];
                u[i + j] = static_cast<std::uint32_t>(sum);
                sum >>= 32;
            }
            // The carry out of this limb is dropped on purpose, as it cancels the borrow that made
            // top negative.
            u[j + n] = static_cast<std::uint32_t>(u[j + n] + sum);
        }
        // Limbs from index 4 up are zero by the caller's bound of 2^128, so they are not stored.
        if (j < 4)
            quotient[j] = static_cast<std::uint32_t>(qhat);
    }
    // ShiftRight returns at once for a shift of 0, so the trimming cannot be left to it.
    Trim();
    ShiftRight(shift);
    const UInt128 result((static_cast<std::uint64_t>(quotient[3]) << 32) | quotient[2],
                         (static_cast<std::uint64_t>(quotient[1]) << 32) | quotient[0]);
    return result;
}

// Bits below position drop only feed rest. For 5 (binary 101) and count 2, drop is 1, the result
// is 2 and rest is true. When the number is shorter than count, drop is negative and the value is
// shifted up, so its top bit still lands at count - 1.
UInt128 BigNatural::LeadingBits(int count, bool& rest) const {
    const int length = BitLength();
    const int drop = length - count;
    UInt128 result;
    rest = false;
    // Gather the limbs that hold the leading bits, from the top down.
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        const int limbLow = static_cast<int>(i) * 32; // position of this limb's lowest bit
        if (limbLow + 32 <= drop) {
            rest = rest || limbs_[i] != 0;
            continue;
        }
        UInt128 part(limbs_[i]);
        if (limbLow >= drop) {
            result = result | (part << (limbLow - drop));
        } else {
            // This limb straddles the cut, so below lies between 1 and 31 and both shifts are in
            // range.
            const int below = drop - limbLow;
            rest = rest || (limbs_[i] & ((std::uint32_t{1} << below) - 1)) != 0;
            result = result | (part >> below);
        }
    }
    return result;
}

} // namespace kelmora
