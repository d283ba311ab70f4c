#pragma once

// The x87 unit as the reference for the integer extended format: moving encodings in and out
// of long double, where long double is that format.
#include "numbers/SoftExtended.h"

#include <cfloat>
#include <cstring>

#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__))
#define KELMORA_X87_AVAILABLE 1

namespace kelmora::x87 {

inline long double FromBits(soft::ExtendedBits bits) {
    long double value = 0.0L;
    std::memcpy(&value, &bits.significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &bits.signExponent, 2);
    return value;
}

inline soft::ExtendedBits BitsOf(long double value) {
    soft::ExtendedBits bits;
    std::memcpy(&bits.significand, &value, 8);
    std::memcpy(&bits.signExponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    return bits;
}

// Equal bits, or both NaN (x87 and the integer code may pick different payloads).
inline bool Same(soft::ExtendedBits a, soft::ExtendedBits b) {
    return a == b || (soft::IsNaN(a) && soft::IsNaN(b));
}

} // namespace kelmora::x87

#else
#define KELMORA_X87_AVAILABLE 0
#endif
