#include "BigNatural.h"

#include <algorithm>
#include <bit>

namespace kelmora {

BigNatural::BigNatural(std::uint64_t value) {
    for (; value; value >>= 32)
        limbs_.push_back(static_cast<std::uint32_t>(value));
}

BigNatural BigNatural::FromDecimal(std::string_view digits) {
    BigNatural result;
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
    return static_cast<int>(limbs_.size() * 32) - std::countl_zero(limbs_.back());
}

void BigNatural::MultiplySmall(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        carry += static_cast<std::uint64_t>(limb) * factor;
        limb = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    if (carry)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
}

void BigNatural::MultiplyByPowerOfFive(int power) {
    constexpr std::uint32_t kFiveTo13 = 1220703125; // the largest power of five in a limb
    for (; power >= 13; power -= 13)
        MultiplySmall(kFiveTo13);
    std::uint32_t rest = 1;
    for (; power > 0; --power)
        rest *= 5;
    MultiplySmall(rest);
}

void BigNatural::ShiftLeft(int bits) {
    if (limbs_.empty() || bits <= 0)
        return;
    const int words = bits / 32, shift = bits % 32;
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(words), 0);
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

void BigNatural::ShiftRightOne() {
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint32_t next = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
        limbs_[i] = (limbs_[i] >> 1) | (next << 31);
    }
    Trim();
}

void BigNatural::Subtract(const BigNatural& b) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::int64_t difference = static_cast<std::int64_t>(limbs_[i]) - borrow -
                                  (i < b.limbs_.size() ? b.limbs_[i] : 0);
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

int Compare(const BigNatural& a, const BigNatural& b) {
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
}

UInt128 BigNatural::DivideBounded(const BigNatural& divisor, int quotientBits) {
    // Restoring division, one quotient bit at a time, from the top.
    BigNatural shifted = divisor;
    shifted.ShiftLeft(quotientBits - 1);
    UInt128 quotient;
    for (int bit = quotientBits - 1; bit >= 0; --bit) {
        if (Compare(*this, shifted) >= 0) {
            Subtract(shifted);
            quotient = quotient | (UInt128(1) << bit);
        }
        shifted.ShiftRightOne();
    }
    return quotient;
}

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
            const int below = drop - limbLow;
            rest = rest || (limbs_[i] & ((std::uint32_t{1} << below) - 1)) != 0;
            result = result | (part >> below);
        }
    }
    return result;
}

} // namespace kelmora
