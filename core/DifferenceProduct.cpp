#include "core/DifferenceProduct.h"

#include "numbers/Arithmetic.h"
#include "numbers/BitCast.h"

#include <cmath>
#include <cstdint>

namespace kelmora {

namespace {

// Far enough inside the double range that the splits below cannot overflow. (The product's
// rounding error may still be subnormal; Dekker's tail is exact all the same.)
bool WellInsideRange(double value) {
    const double magnitude = std::fabs(value);
    return magnitude >= 0x1p-480 && magnitude <= 0x1p480;
}

// Veltkamp's split: value == high + low, each with at most 26 significant bits.
void Split(double value, double& high, double& low) {
    constexpr double kSplitter = 0x1p27 + 1;
    const double scaled = kSplitter * value;
    high = scaled - (scaled - value);
    low = value - high;
}

// The distance from a normal double to the next double towards zero: half its unit in the
// last place when it is a power of two.
double GapBelow(double value) {
    constexpr std::uint64_t kExponentBits = 0x7ff0000000000000u;
    constexpr std::uint64_t kFractionBits = 0x000fffffffffffffu;
    const auto bits = BitCast<std::uint64_t>(value);
    const double unit = BitCast<double>(bits & kExponentBits) * 0x1p-52;
    return (bits & kFractionBits) == 0 ? unit / 2 : unit;
}

} // namespace

std::optional<double> DifferenceProductByDoubles(double a, double b, double c) {
    // Knuth's two-sum: the difference is exact, and so equal to its extended value, when the
    // rounding error comes out zero (an overflow gives a NaN there and is refused too).
    const double difference = a - b;
    const double part = difference - a;
    const double error = (a - (difference - part)) + (-b - part);
    if (error != 0)
        return std::nullopt;
    // An exact, signed zero in both formats; a zero difference times an infinity or a NaN is
    // left to the extended arithmetic, which raises its fault.
    if (c == 0 || (difference == 0 && std::isfinite(c)))
        return difference * c;
    if (!WellInsideRange(difference) || !WellInsideRange(c))
        return std::nullopt;
    // Dekker's product: difference x c == product + tail exactly.
    const double product = difference * c;
    double dHigh = 0, dLow = 0, cHigh = 0, cLow = 0;
    Split(difference, dHigh, dLow);
    Split(c, cHigh, cLow);
    const double tail = (((dHigh * cHigh - product) + dHigh * cLow) + dLow * cHigh) + dLow * cLow;
    // Rounding to 64 bits first moves the exact product to the middle between two doubles only
    // when it lies within half a 64-bit unit (2^-12 of the gap) from there; anywhere else both
    // roundings agree. The margin refused is 2^-10 of the gap, well beyond that.
    if (std::fabs(tail) >= GapBelow(product) * (0.5 - 0x1p-10))
        return std::nullopt;
    return product;
}

#if !KELMORA_HARDWARE_EXTENDED
double StoreDifferenceProduct(double a, double b, double c) {
    if (const std::optional<double> quick = DifferenceProductByDoubles(a, b, c))
        return *quick;
    return StoreDouble((Extended(a) - b) * c);
}
#endif

} // namespace kelmora
