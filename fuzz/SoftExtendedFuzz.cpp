// The integer implementation of the extended format against the x87 unit on fuzzed operands:
// every operation, the comparison and both double conversions must give the same bits.
#include "SoftExtended.h"

#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace kelmora;
using soft::ExtendedBits;

namespace {

static_assert(LDBL_MANT_DIG == 64, "needs the x87 extended format to compare against");

long double Hardware(ExtendedBits bits) {
    long double value = 0.0L;
    std::memcpy(&value, &bits.significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &bits.signExponent, 2);
    return value;
}

ExtendedBits BitsOf(long double value) {
    ExtendedBits bits;
    std::memcpy(&bits.significand, &value, 8);
    std::memcpy(&bits.signExponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    return bits;
}

// Only the encodings the format itself produces: x87 treats unnormals as invalid operands.
bool Canonical(ExtendedBits x) {
    const int biased = soft::BiasedExponent(x);
    const bool leadingBit = (x.significand >> 63) != 0;
    return biased == soft::kMaxBiasedExponent ? leadingBit : leadingBit == (biased != 0);
}

void ExpectSame(ExtendedBits soft, long double hardware) {
    const ExtendedBits expected = BitsOf(hardware);
    if (!(soft == expected || (soft::IsNaN(soft) && soft::IsNaN(expected))))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 20)
        return 0;
    ExtendedBits a, b;
    std::memcpy(&a.significand, data, 8);
    std::memcpy(&a.signExponent, data + 8, 2);
    std::memcpy(&b.significand, data + 10, 8);
    std::memcpy(&b.signExponent, data + 18, 2);
    if (!Canonical(a) || !Canonical(b))
        return 0;
    const long double x = Hardware(a), y = Hardware(b);
    ExpectSame(soft::Add(a, b), x + y);
    ExpectSame(soft::Subtract(a, b), x - y);
    ExpectSame(soft::Multiply(a, b), x * y);
    ExpectSame(soft::Divide(a, b), x / y);
    const int order = x < y ? -1 : x > y ? 1 : x == y ? 0 : 2;
    if (soft::Compare(a, b) != order)
        std::abort();
    const double narrowed = static_cast<double>(x), softNarrowed = soft::ToDouble(a);
    if (narrowed == narrowed && std::memcmp(&narrowed, &softNarrowed, 8) != 0)
        std::abort();
    if (narrowed == narrowed) {
        const ExtendedBits widened = soft::FromDouble(narrowed);
        if (!(widened == BitsOf(static_cast<long double>(narrowed))))
            std::abort();
    }
    return 0;
}
