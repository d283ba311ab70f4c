/*
 * Turns a number into text for a handful of fixed patterns, which are matched as whole strings
 * rather than parsed. A nonzero magnitude first becomes 18 decimal digits and an exponent, through
 * 128-bit integers where they suffice and std::to_chars otherwise. Those digits are then rounded a
 * second time, to the pattern's decimals, and laid out in fixed or exponent form. Sign, left
 * padding and suffix are added last, in that order. The separator is read from the shared
 * DecimalMark while the text is built, so changing it affects later calls.
 */
#include "NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace kelmora {

namespace {

__extension__ typedef unsigned __int128 UInt128;

constexpr int kSignificantDigits = 18;

// Holds 10^0 to 10^19, the largest power of ten that fits 64 bits. The multiplication after the
// last entry wraps, which is defined for unsigned values, and its result is never stored.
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
    // Minimum length of the number with its sign; the suffix is not counted.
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

// Exact and locale-independent for any magnitude, but several times slower.
Digits DigitsByCharConv(long double magnitude) {
    // Ample room: 18 digits, a point, the 'e', a sign and at most four exponent digits come to 25
    // characters.
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                         std::chars_format::scientific, kSignificantDigits - 1);
    if (ec != std::errc())
        throw std::logic_error("number too long to format");
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    Digits result;
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c >= '0' && c <= '9')
            result.digits.push_back(c);
    int scientific = 0;
    // std::from_chars accepts a minus sign but not a plus, so a '+' after the 'e' is skipped
    // first.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                    scientific);
    // Scientific form has one digit before the point and Digits has none: 2.5e0 becomes 0.25 x
    // 10^1.
    result.exponent = scientific + 1;
    return result;
}

// The same digits with 128-bit integers for the common magnitudes (0.01 up to 10^18):
// magnitude = m / 2^s, and round(m x 10^k / 2^s) is exact while m x 10^k fits 128 bits.
bool DigitsByInteger(long double magnitude, Digits& out) {
    int binaryExponent = 0;
    const long double fraction = std::frexp(magnitude, &binaryExponent);
    const auto m = static_cast<unsigned long long>(std::ldexp(fraction, 64));
    const int s = 64 - binaryExponent;
    // Keeps the shifts by s and s - 1 below within the 128-bit width.
    if (s < 1 || s > 127)
        return false;
    // Only an estimate: the logarithm is taken in double and can land on the wrong side of a power
    // of ten. The loop corrects it by one step; if that is not enough, the caller falls back to
    // the slower conversion.
    int exponent = static_cast<int>(std::floor(std::log10(static_cast<double>(magnitude)))) + 1;
    constexpr unsigned long long kLow = Pow10Table[kSignificantDigits - 1];
    constexpr unsigned long long kHigh = Pow10Table[kSignificantDigits];
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int k = kSignificantDigits - exponent;
        // Both the table's end and the overflow limit: m is below 2^64 and 10^19 is too, so the
        // product fits 128 bits. An exponent of -1 (0.01) gives k = 19, the last usable entry.
        if (k < 0 || k > 19)
            return false;
        const UInt128 product = static_cast<UInt128>(m) * Pow10Table[k];
        unsigned long long q = static_cast<unsigned long long>(product >> s);
        if (q < kLow) {
            --exponent; // the estimate was one too high
            continue;
        }
        if (q >= kHigh) {
            ++exponent;
            continue;
        }
        // The s bits shifted out are the exact remainder, so comparing them with half a unit
        // decides the rounding without error; on a tie only an odd q moves up.
        const UInt128 rest = product & ((static_cast<UInt128>(1) << s) - 1);
        const UInt128 half = static_cast<UInt128>(1) << (s - 1);
        if (rest > half || (rest == half && (q & 1)))
            ++q;
        // Rounding up eighteen nines gives 10^18, which has nineteen digits; it is stored as 10^17
        // with the exponent one higher.
        if (q == kHigh) {
            q = kLow;
            ++exponent;
        }
        out.digits.resize(kSignificantDigits);
        for (int i = kSignificantDigits - 1; i >= 0; --i, q /= 10)
            out.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + q % 10);
        out.exponent = exponent;
        return true;
    }
    return false;
}

Digits EighteenDigits(long double magnitude) {
    Digits d;
    // The integer path writes to d only when it succeeds, so a refusal leaves nothing to undo.
    if (DigitsByInteger(magnitude, d))
        return d;
    return DigitsByCharConv(magnitude);
}

// Keeps the digits that fall within `decimals` places; the first dropped digit rounds half
// away from zero. Returns false when nothing nonzero is left.
bool RoundAtDecimals(Digits& d, int decimals) {
    // Count of leading digits that survive: 2.5 has exponent 1, so six decimals keep 7. Below
    // zero, the value is under a tenth of the last place and cannot round up. At zero, the first
    // digit alone decides: digits 5000... with exponent -6 become a single 1 with exponent -5,
    // which prints as 0.000001.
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

// Drops trailing zeros and ignores the pattern's decimals: digits 1500... with exponent 21 give
// 1.5E20, and a lone leading digit gets no mark.
std::string ExponentForm(const Digits& d) {
    std::string text(1, d.digits[0]);
    const std::size_t last = d.digits.find_last_not_of('0');
    if (last != std::string::npos && last > 0) {
        text.push_back(DecimalMark);
        text.append(d.digits, 1, last);
    }
    text.push_back('E');
    text.append(std::to_string(d.exponent - 1));
    return text;
}

std::string FixedForm(const Digits& d, int decimals) {
    // Digit i of the value (0-based) stands at decimal position exponent - 1 - i.
    auto digitAt = [&](int i) {
        // Positions outside the stored digits read as zero. Negative ones are the zeros between
        // the mark and the first digit of a small value; those past the end fill places beyond the
        // 18 digits.
        return i >= 0 && i < static_cast<int>(d.digits.size())
                   ? d.digits[static_cast<std::size_t>(i)]
                   : '0';
    };
    std::string text;
    if (d.exponent <= 0)
        text.push_back('0');
    for (int i = 0; i < d.exponent; ++i)
        text.push_back(digitAt(i));
    if (decimals > 0) {
        text.push_back(DecimalMark);
        for (int place = 1; place <= decimals; ++place)
            text.push_back(digitAt(d.exponent + place - 1));
    }
    return text;
}

std::string Zero(int decimals) {
    std::string text = "0";
    if (decimals > 0) {
        text.push_back(DecimalMark);
        text.append(static_cast<std::size_t>(decimals), '0');
    }
    return text;
}

std::string PadLeft(std::string text, int width) {
    // A longer text is left whole, never cut.
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

} // namespace

std::string FormatNumber(std::string_view pattern, long double value) {
    const FixedPattern p = PatternFor(pattern);
    std::string text;
    // Zero has no leading digit or logarithm to work from. Negative zero compares equal as well,
    // so it prints without a minus.
    if (value == 0.0L) {
        text = Zero(p.decimals);
    } else {
        Digits d = EighteenDigits(value < 0 ? -value : value);
        if (!RoundAtDecimals(d, p.decimals))
            text = Zero(p.decimals); // a result that rounds to zero never shows a minus sign
        else
            text = (value < 0 ? "-" : "") +
                   (d.exponent > kSignificantDigits ? ExponentForm(d) : FixedForm(d, p.decimals));
    }
    // The suffix follows the padding, so for "%6.4f %%" the value 0.5 fills the width as 0.5000
    // and " %" comes after it.
    return PadLeft(std::move(text), p.width).append(p.suffix);
}

std::string FormatNumber(std::string_view pattern, double value) {
    return FormatNumber(pattern, static_cast<long double>(value));
}

std::string FormatNumber(std::string_view pattern, std::int32_t value) {
    // Whole numbers take this one pattern, without padding; the floating-point overloads reject it
    // in PatternFor.
    if (pattern != "%d")
        throw std::invalid_argument("unsupported number pattern: " + std::string(pattern));
    return std::to_string(value);
}

} // namespace kelmora
