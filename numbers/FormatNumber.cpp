#include "numbers/NumberText.h"

#include "numbers/FloatEnvironment.h"

#include "numbers/BigNatural.h"
#include "numbers/UInt128.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace kelmora {

namespace {

constexpr int kSignificantDigits = 18;

constexpr std::array<unsigned long long, 20> Pow10Table = [] {
    std::array<unsigned long long, 20> table{};
    unsigned long long p = 1;
    for (auto& entry : table) {
        entry = p;
        p *= 10;
    }
    return table;
}();

struct FixedPattern {
    int width;
    int decimals;
    std::string_view suffix;
};

FixedPattern PatternFor(std::string_view pattern) {
    if (pattern == "%8.6f")
        return {8, 6, ""};
    if (pattern == "%3.0f")
        return {3, 0, ""};
    if (pattern == "%6.4f %%")
        return {6, 4, " %"};
    throw std::invalid_argument("unsupported number pattern: " + std::string(pattern));
}

// The magnitude as 0.d1d2...d18 x 10^exponent, rounded to 18 significant digits with ties
// to even on the exact binary value.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// Decimal exponent E of a nonzero value with 10^(E-1) <= value < 10^E, from the position of
// its leading bit: exact or one too small. 1292913987 / 2^32 is log10(2) within 3e-11, and no
// multiple of log10(2) by a leading-bit position of the format lies within 2e-5 of a whole
// number, so the floor below is exact.
int EstimateDecimalExponent(const ExtendedParts& parts) {
    const int top = parts.exponent + 63 - std::countl_zero(parts.significand);
    const long long scaled = static_cast<long long>(top) * 1292913987LL;
    const long long floor = scaled >= 0 ? scaled >> 32 : -((-scaled + (1LL << 32) - 1) >> 32);
    return static_cast<int>(floor) + 1;
}

void WriteDigits(std::uint64_t q, int exponent, Digits& out, int count = kSignificantDigits) {
    out.digits.resize(static_cast<std::size_t>(count));
    for (int i = count - 1; i >= 0; --i, q /= 10)
        out.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + q % 10);
    out.exponent = exponent;
}

// Any magnitude, exactly: round(m x 2^e x 10^(count-E)) as a quotient of natural numbers,
// 10^k split into 5^k and 2^k so that powers of two stay shifts; `count` digits, 1 to 18.
Digits DigitsByDivision(const ExtendedParts& parts, int count = kSignificantDigits) {
    const unsigned long long kLow = Pow10Table[static_cast<std::size_t>(count - 1)];
    const unsigned long long kHigh = Pow10Table[static_cast<std::size_t>(count)];
    int exponent = EstimateDecimalExponent(parts);
    for (;;) {
        const int k = count - exponent;
        const int twos = parts.exponent + k;
        BigNatural numerator(parts.significand), denominator(1);
        if (k >= 0)
            numerator.MultiplyByPowerOfFive(k);
        else
            denominator.MultiplyByPowerOfFive(-k);
        if (twos >= 0)
            numerator.ShiftLeft(twos);
        else
            denominator.ShiftLeft(-twos);
        // The quotient is below 10^19 < 2^64 while the estimate is at most one too small.
        std::uint64_t q = numerator.DivideBounded(denominator).low;
        if (q >= kHigh) {
            ++exponent;
            continue;
        }
        if (q < kLow) { // not with an exact estimate; kept as a guard
            --exponent;
            continue;
        }
        numerator.ShiftLeft(1); // twice the remainder against the divisor: the rounding
        const int half = Compare(numerator, denominator);
        if (half > 0 || (half == 0 && (q & 1)))
            ++q;
        if (q == kHigh) {
            q = kLow;
            ++exponent;
        }
        Digits d;
        WriteDigits(q, exponent, d, count);
        return d;
    }
}

// The same digits with 128-bit integers for the common magnitudes (0.01 up to 10^18):
// magnitude = m / 2^s, and round(m x 10^k / 2^s) is exact while m x 10^k fits 128 bits.
bool DigitsByInteger(const ExtendedParts& parts, Digits& out) {
    const std::uint64_t m = parts.significand;
    const int s = -parts.exponent;
    if (s < 1 || s > 127 || (m >> 63) == 0)
        return false;
    int exponent = EstimateDecimalExponent(parts);
    constexpr unsigned long long kLow = Pow10Table[kSignificantDigits - 1];
    constexpr unsigned long long kHigh = Pow10Table[kSignificantDigits];
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int k = kSignificantDigits - exponent;
        if (k < 0 || k > 19)
            return false;
        const UInt128 product = UInt128::Product(m, Pow10Table[static_cast<std::size_t>(k)]);
        std::uint64_t q = (product >> s).low;
        if ((product >> s).high != 0 || q >= kHigh) {
            ++exponent;
            continue;
        }
        if (q < kLow) {
            --exponent;
            continue;
        }
        const UInt128 rest = product & ((UInt128(1) << s) - UInt128(1));
        const UInt128 half = UInt128(1) << (s - 1);
        if (rest > half || (rest == half && (q & 1)))
            ++q;
        if (q == kHigh) {
            q = kLow;
            ++exponent;
        }
        WriteDigits(q, exponent, out);
        return true;
    }
    return false;
}

Digits EighteenDigits(const Extended& magnitude) {
    const ExtendedParts parts = magnitude.Parts();
    Digits d;
    if (DigitsByInteger(parts, d))
        return d;
    return DigitsByDivision(parts);
}

// Keeps the digits that fall within `decimals` places; the first dropped digit rounds half
// away from zero. Returns false when nothing nonzero is left.
bool RoundAtDecimals(Digits& d, int decimals) {
    const int kept = d.exponent + decimals;
    if (kept < 0)
        return false;
    if (kept < kSignificantDigits) {
        const bool roundUp = d.digits[static_cast<std::size_t>(kept)] >= '5';
        d.digits.resize(static_cast<std::size_t>(kept));
        if (roundUp) {
            int i = kept - 1;
            while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
                d.digits[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) {
                ++d.digits[static_cast<std::size_t>(i)];
            } else {
                // The carry ran out of the first digit: the digits become a single 1.
                d.digits = "1";
                ++d.exponent;
            }
        }
    }
    return d.digits.find_first_not_of('0') != std::string::npos;
}

std::string ExponentForm(const Digits& d, char mark) {
    std::string text(1, d.digits[0]);
    const std::size_t last = d.digits.find_last_not_of('0');
    if (last != std::string::npos && last > 0) {
        text.push_back(mark);
        text.append(d.digits, 1, last);
    }
    text.push_back('E');
    text.append(std::to_string(d.exponent - 1));
    return text;
}

std::string FixedForm(const Digits& d, int decimals, char mark) {
    // Digit i of the value (0-based) stands at decimal position exponent - 1 - i.
    auto digitAt = [&](int i) {
        return i >= 0 && i < static_cast<int>(d.digits.size())
                   ? d.digits[static_cast<std::size_t>(i)]
                   : '0';
    };
    // Sized once and filled in place: no call per character (in the browser each call that may
    // throw is a trip through JavaScript). A value below 1 starts with its "0".
    const int whole = d.exponent > 0 ? d.exponent : 1;
    std::string text(static_cast<std::size_t>(whole + (decimals > 0 ? decimals + 1 : 0)), '0');
    std::size_t at = static_cast<std::size_t>(whole) - 1;
    for (int i = 0; i < d.exponent; ++i)
        text[static_cast<std::size_t>(i)] = digitAt(i);
    if (decimals > 0) {
        text[++at] = mark;
        for (int place = 1; place <= decimals; ++place)
            text[++at] = digitAt(d.exponent + place - 1);
    }
    return text;
}

std::string Zero(int decimals, char mark) {
    std::string text = "0";
    if (decimals > 0) {
        text.push_back(mark);
        text.append(static_cast<std::size_t>(decimals), '0');
    }
    return text;
}

std::string PadLeft(std::string text, int width) {
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

// True when the magnitude is certainly below 10^-(decimals+1), where every digit falls past
// the rounding place and the text is zero: saves the exact digits of tiny values.
bool BelowEveryPlace(const Extended& magnitude, int decimals) {
    return EstimateDecimalExponent(magnitude.Parts()) + 1 < -decimals;
}

// The number with `decimals` places, before any padding.
std::string Unpadded(const Extended& value, int decimals, char mark) {
    const Extended magnitude = value.Abs();
    if (value.IsZero() || BelowEveryPlace(magnitude, decimals))
        return Zero(decimals, mark);
    Digits d = EighteenDigits(magnitude);
    if (!RoundAtDecimals(d, decimals))
        return Zero(decimals, mark); // a result that rounds to zero never shows a minus sign
    return (value.IsNegative() ? "-" : "") +
           (d.exponent > kSignificantDigits ? ExponentForm(d, mark) : FixedForm(d, decimals, mark));
}

} // namespace

std::string FormatNumber(std::string_view pattern, const Extended& value, char mark) {
    const StandardFloatEnvironment environment;
    const FixedPattern p = PatternFor(pattern);
    return PadLeft(Unpadded(value, p.decimals, mark), p.width).append(p.suffix);
}

std::string FormatDecimals(double value, int decimals, char mark) {
    const StandardFloatEnvironment environment;
    if (decimals < 0 || decimals > 6)
        throw std::invalid_argument("decimals outside 0 to 6");
    if (!std::isfinite(value))
        throw std::invalid_argument("cannot format a non-finite value");
    return Unpadded(value, decimals, mark);
}

std::string FormatAngle(double value, char mark) {
    const std::string text = FormatTrimmed(value, 6, mark);
    return text.find('E') == std::string::npos ? text : FormatSignificant(value, 6, mark);
}

std::string FormatTrimmed(double value, int decimals, char mark) {
    std::string text = FormatDecimals(value, decimals, mark);
    if (text.find(mark) != std::string::npos && text.find('E') == std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == mark)
            text.pop_back();
    }
    return text;
}

std::string FormatWorkingNumber(const Extended& value, char mark) {
    const StandardFloatEnvironment environment;
    constexpr int kDecimals = 6;
    std::string text = Unpadded(value, kDecimals, mark);
    if (value.IsZero() || text.find_first_of("123456789") != std::string::npos)
        return text;
    // Six places show nothing: as many as three significant digits need, or the exponent form
    // once that would take more places than the digits the format carries.
    Digits d = EighteenDigits(value.Abs());
    const int decimals = 3 - d.exponent;
    if (decimals > kSignificantDigits) {
        d = DigitsByDivision(value.Parts(), 3);
        return (value.IsNegative() ? "-" : "") + ExponentForm(d, mark);
    }
    return Unpadded(value, decimals, mark);
}

std::string FormatSignificant(const Extended& value, int digits, char mark) {
    const StandardFloatEnvironment environment;
    if (digits < 1 || digits > kSignificantDigits)
        throw std::invalid_argument("significant digits outside 1 to 18");
    if (value.IsZero())
        return "0"; // either zero, as the patterns write it
    Digits d = DigitsByDivision(value.Abs().Parts(), digits);
    const std::string sign = value.IsNegative() ? "-" : "";
    if (d.exponent < -3 || d.exponent > digits)
        return sign + ExponentForm(d, mark);
    const std::size_t last = d.digits.find_last_not_of('0');
    const int decimals = std::max(0, static_cast<int>(last) + 1 - d.exponent);
    return sign + FixedForm(d, decimals, mark);
}

std::string FormatNumber(std::string_view pattern, double value, char mark) {
    // The core's own arithmetic never produces one; a caller that passes one has a bug.
    if (!std::isfinite(value))
        throw std::invalid_argument("cannot format a non-finite value");
    return FormatNumber(pattern, Extended(value), mark);
}

std::string FormatNumber(std::string_view pattern, std::int32_t value) {
    if (pattern != "%d")
        throw std::invalid_argument("unsupported number pattern: " + std::string(pattern));
    return std::to_string(value);
}

} // namespace kelmora
