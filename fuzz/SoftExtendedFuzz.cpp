// The integer implementation of the extended format against the x87 unit on fuzzed operands:
// every operation, the comparison and both double conversions must give the same bits.
#include "SoftExtended.h"
#include "X87Bits.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace kelmora;
using soft::ExtendedBits;

namespace {

static_assert(KELMORA_X87_AVAILABLE, "needs the x87 extended format to compare against");

using x87::BitsOf;

long double Hardware(ExtendedBits bits) {
    return x87::FromBits(bits);
}

// Only the encodings the format itself produces: x87 treats unnormals as invalid operands.
bool Canonical(ExtendedBits x) {
    const int biased = soft::BiasedExponent(x);
    const bool leadingBit = (x.significand >> 63) != 0;
    return biased == soft::kMaxBiasedExponent ? leadingBit : leadingBit == (biased != 0);
}

void ExpectSame(ExtendedBits soft, long double hardware) {
    if (!x87::Same(soft, BitsOf(hardware)))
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
