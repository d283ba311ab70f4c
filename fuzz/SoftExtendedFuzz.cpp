// The integer implementation of the extended format against the x87 unit on fuzzed operands:
// every operation, the comparison and both double conversions must give the same bits.
#include "numbers/SoftExtended.h"
#include "tests/numbers/X87Bits.h"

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

// Only the encodings the format itself produces (x87 treats unnormals as invalid operands):
// the explicit leading bit is set exactly when the exponent field is nonzero.
ExtendedBits Canonical(ExtendedBits x) {
    constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
    if (soft::BiasedExponent(x) == 0)
        x.significand &= ~kLeadingBit;
    else
        x.significand |= kLeadingBit;
    return x;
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
    a = Canonical(a);
    b = Canonical(b);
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
