#include "Arithmetic.h"
#include "NumberText.h"

#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace kelmora {

char DecimalMark = '.';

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
bool Scan(std::string_view text, DecimalValue& out) {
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
    if (i < n && text[i] == DecimalMark) {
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

locale_t ClassicLocale() {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return classic;
}

// Enough significant digits that no midpoint between neighbouring extended values (the
// longest has about 11,500) can fall between a truncated text and the original; a sticky
// digit stands for everything dropped, so the rounding is unchanged and the cost bounded.
constexpr std::size_t kMaxSignificantDigits = 11'600;

// Correctly rounded conversion to the extended format, independent of the process locale.
// Returns false when the value lies beyond the extended range.
bool ToExtended(DecimalValue& value, long double& result) {
    std::string& digits = value.digits;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        result = 0.0L;
        return true;
    }
    const std::size_t last = digits.find_last_not_of('0');
    long long exponent10 = value.exponent10 + static_cast<long long>(digits.size() - 1 - last);
    std::string significant = digits.substr(first, last - first + 1);
    // Power of ten of the leading digit: beyond 4933 exceeds the extended range, below -4952
    // rounds to zero in it.
    const long long leading = exponent10 + static_cast<long long>(significant.size()) - 1;
    if (leading > 5000)
        return false;
    if (leading < -5000) {
        result = 0.0L;
        return true;
    }
    if (significant.size() > kMaxSignificantDigits) {
        significant.resize(kMaxSignificantDigits);
        significant.push_back('1');
    }
    std::string canonical;
    canonical.reserve(significant.size() + 16);
    canonical.push_back(significant[0]);
    canonical.push_back('.');
    canonical.append(significant, 1);
    canonical.push_back('e');
    canonical.append(std::to_string(leading));

    char* end = nullptr;
    result = strtold_l(canonical.c_str(), &end, ClassicLocale());
    return std::isfinite(result);
}

} // namespace

double ParseNumber(std::string_view text) {
    DecimalValue value;
    long double extended = 0.0L;
    if (!Scan(text, value) || !ToExtended(value, extended))
        throw ConversionError(text);
    const double stored = StoreDouble(extended);
    return value.negative ? -stored : stored;
}

} // namespace kelmora
