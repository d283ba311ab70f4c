#include "numbers/Arithmetic.h"
#include "numbers/NumberText.h"

#include "numbers/BigNatural.h"
#include "numbers/FloatEnvironment.h"

namespace kelmora {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits of the mantissa as one integer and the power of ten that scales it.
struct DecimalValue {
    bool negative = false;
    std::string digits;       // integer and fraction runs together
    long long exponent10 = 0; // value = digits x 10^exponent10
};

// Checks the grammar by hand: the C library would accept tabs, "inf", hex floats and the
// process locale's separator.
bool Scan(std::string_view text, char mark, DecimalValue& out) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        out.negative = text[i++] == '-';

    bool mantissaSeen = false;
    const std::size_t intStart = i;
    while (i < n && IsDigit(text[i]))
        ++i;
    out.digits.assign(text.substr(intStart, i - intStart));
    mantissaSeen = i > intStart;
    long long fractionDigits = 0;
    if (i < n && text[i] == mark) {
        mantissaSeen = true;
        const std::size_t fracStart = ++i;
        while (i < n && IsDigit(text[i]))
            ++i;
        fractionDigits = static_cast<long long>(i - fracStart);
        out.digits.append(text.substr(fracStart, i - fracStart));
    }
    if (!mantissaSeen)
        return false;

    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            exponentNegative = text[i++] == '-';
        // Digits are read only while the exponent is below 500; a digit left over after
        // that makes the text invalid, so 0..4999 is accepted and 5000 or more is not.
        while (i < n && IsDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (exponentNegative)
            exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return false;
    out.exponent10 = exponent - fractionDigits;
    return true;
}

// Enough significant digits that no midpoint between neighbouring extended values (the
// longest has about 11,500) can fall between a truncated text and the original; a sticky
// digit stands for everything dropped, so the rounding is unchanged and the cost bounded.
constexpr std::size_t kMaxSignificantDigits = 11'600;

// Texts of up to 19 digits scaled by at most 10^27: both factors are exact extended values
// (5^27 < 2^64), so one rounded multiplication or division gives the correctly rounded value.
constexpr int kExactPowerLimit = 27;

Extended ExactInteger(std::uint64_t value, int exponent2 = 0) {
    return Extended::FromBits(soft::RoundToExtended(false, exponent2, value, false));
}

soft::ExtendedBits ShortToExtended(std::string_view digits, long long exponent10) {
    std::uint64_t integer = 0;
    for (char c : digits)
        integer = integer * 10 + static_cast<std::uint64_t>(c - '0');
    const int k = static_cast<int>(exponent10 < 0 ? -exponent10 : exponent10);
    std::uint64_t five = 1;
    for (int i = 0; i < k; ++i)
        five *= 5;
    const Extended power = ExactInteger(five, k); // 10^k = 5^k x 2^k
    const Extended d = ExactInteger(integer);
    return (exponent10 < 0 ? d / power : d * power).Bits();
}

// value = digits x 10^exponent10 with exact integers: 10^e = 5^e x 2^e, so only the power of
// five enters the integers and the power of two goes to the exponent.
// A set `above` stands for a little more than the digits: some nonzero amount below the last.
soft::ExtendedBits LongToExtended(std::string_view digits, long long exponent10,
                                  bool above = false) {
    BigNatural a = BigNatural::FromDecimal(digits);
    if (exponent10 >= 0) {
        a.MultiplyByPowerOfFive(static_cast<int>(exponent10));
        bool rest = false;
        const UInt128 leading = a.LeadingBits(128, rest);
        const int exponent = static_cast<int>(exponent10) + a.BitLength() - 128;
        return soft::RoundToExtended(false, exponent, leading, rest || above);
    }
    const int k = static_cast<int>(-exponent10);
    BigNatural b(1);
    b.MultiplyByPowerOfFive(k);
    // Align so that the quotient has 66 or 67 bits: 64 kept, a rounding bit and one more.
    const int shift = 66 + b.BitLength() - a.BitLength();
    if (shift >= 0)
        a.ShiftLeft(shift);
    else
        b.ShiftLeft(-shift);
    const UInt128 quotient = a.DivideBounded(b);
    return soft::RoundToExtended(false, -k - shift, quotient, !a.IsZero() || above);
}

// Long texts: the value lies strictly between its first kLeadingDigits digits and those digits
// plus one unit in their last place. When both ends round alike, so does everything between
// (rounding is monotone), and the rest of the digits need no arithmetic at all.
constexpr std::size_t kLeadingDigits = 40;

soft::ExtendedBits ManyDigitsToExtended(std::string_view digits, long long exponent10) {
    if (digits.size() > kLeadingDigits) {
        const long long dropped = static_cast<long long>(digits.size() - kLeadingDigits);
        std::string low(digits.substr(0, kLeadingDigits));
        std::string high = low;
        std::size_t i = high.size();
        while (i > 0 && high[i - 1] == '9')
            high[--i] = '0';
        if (i == 0)
            high.insert(0, 1, '1');
        else
            ++high[i - 1];
        // The last digit of the text is nonzero, so the value is above the low end.
        const soft::ExtendedBits below = LongToExtended(low, exponent10 + dropped, true);
        if (below == LongToExtended(high, exponent10 + dropped))
            return below;
    }
    return LongToExtended(digits, exponent10);
}

// Correctly rounded conversion to the extended format, in integer arithmetic alone.
// Returns false when the value lies beyond the extended range.
bool ToExtended(const DecimalValue& value, Extended& result) {
    const std::string& digits = value.digits;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        result = Extended();
        return true;
    }
    const std::size_t last = digits.find_last_not_of('0');
    const long long exponent10 =
        value.exponent10 + static_cast<long long>(digits.size() - 1 - last);
    std::string significant = digits.substr(first, last - first + 1);
    // Power of ten of the leading digit: beyond 4933 exceeds the extended range, below -4952
    // rounds to zero in it.
    const long long leading = exponent10 + static_cast<long long>(significant.size()) - 1;
    if (leading > 5000)
        return false;
    if (leading < -5000) {
        result = Extended();
        return true;
    }
    if (significant.size() > kMaxSignificantDigits) {
        significant.resize(kMaxSignificantDigits);
        significant.push_back('1');
    }
    const long long scale = leading - static_cast<long long>(significant.size() - 1);
    const soft::ExtendedBits bits =
        significant.size() <= 19 && scale >= -kExactPowerLimit && scale <= kExactPowerLimit
            ? ShortToExtended(significant, scale)
            : ManyDigitsToExtended(significant, scale);
    if (soft::IsInfinite(bits))
        return false;
    result = Extended::FromBits(bits);
    return true;
}

} // namespace

Extended ParseExtended(std::string_view text, char mark) {
    const StandardFloatEnvironment environment;
    DecimalValue value;
    Extended extended;
    if (!Scan(text, mark, value) || !ToExtended(value, extended))
        throw ConversionError(text);
    return value.negative ? -extended : extended;
}

std::optional<NumberTextParts> ScanNumberText(std::string_view text, char mark) {
    DecimalValue value;
    if (!Scan(text, mark, value))
        return std::nullopt;
    return NumberTextParts{value.negative, std::move(value.digits), value.exponent10};
}

double ParseNumber(std::string_view text, char mark) {
    const StandardFloatEnvironment environment;
    return StoreDouble(ParseExtended(text, mark));
}

} // namespace kelmora
