// Any finite extended value through each pattern: the text has the pattern's shape (width,
// decimals, mark, no negative zero), and the six-decimal text reads back as the value rounded
// to six decimals.
#include "numbers/Errors.h"
#include "numbers/NumberText.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

using namespace kelmora;

namespace {

struct Pattern {
    const char* text;
    std::size_t width;
    std::size_t decimals;
    const char* suffix;
};
constexpr Pattern kPatterns[] = {
    {"%8.6f", 8, 6, ""}, {"%3.0f", 3, 0, ""}, {"%6.4f %%", 6, 4, " %"}};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Checks the text without its padding and suffix.
void CheckShape(const std::string& number, const Pattern& p, const Extended& value,
                char decimalMark) {
    std::size_t i = 0;
    const bool negative = !number.empty() && number[0] == '-';
    if (negative) {
        if (!(value < Extended()))
            std::abort();
        ++i;
    }
    const std::size_t e = number.find('E');
    if (e != std::string::npos) { // exponent form: one digit, up to 17 more, E, power
        if (value.Abs() < Extended(9.99e17) || !IsDigit(number[i]) || number[i] == '0')
            std::abort();
        if (e > i + 1 && (number[i + 1] != decimalMark || e - i - 2 > 17 || number[e - 1] == '0'))
            std::abort();
        if (e + 1 >= number.size())
            std::abort();
        for (std::size_t k = e + 1; k < number.size(); ++k)
            if (!IsDigit(number[k]))
                std::abort();
        return;
    }
    const std::size_t mark = number.find(decimalMark);
    const std::size_t integerEnd = p.decimals ? mark : number.size();
    if (integerEnd == std::string::npos || integerEnd == i)
        std::abort();
    if (p.decimals && number.size() - mark - 1 != p.decimals)
        std::abort();
    bool nonzero = false;
    for (std::size_t k = i; k < number.size(); ++k) {
        if (k == mark && p.decimals)
            continue;
        if (!IsDigit(number[k]))
            std::abort();
        nonzero |= number[k] != '0';
    }
    if (negative && !nonzero) // never a negative zero
        std::abort();
    if (integerEnd - i > 1 && number[i] == '0') // no leading zeros
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 12)
        return 0;
    // The first ten bytes are the value's encoding; only the encodings the format produces.
    soft::ExtendedBits bits;
    std::memcpy(&bits.significand, data, 8);
    std::memcpy(&bits.signExponent, data + 8, 2);
    const int biased = soft::BiasedExponent(bits);
    const bool leadingBit = (bits.significand >> 63) != 0;
    if (biased == soft::kMaxBiasedExponent || leadingBit != (biased != 0))
        return 0;
    const Extended value = Extended::FromBits(bits);
    const Pattern& p = kPatterns[data[10] % 3];
    const char mark = data[11] & 1 ? ',' : '.';

    const std::string text = FormatNumber(p.text, value, mark);
    const std::string suffix = p.suffix;
    if (text.size() < p.width + suffix.size() ||
        text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0)
        std::abort();
    std::string number = text.substr(0, text.size() - suffix.size());
    const std::size_t first = number.find_first_not_of(' ');
    if (first == std::string::npos || (first > 0 && number.size() != p.width))
        std::abort();
    number.erase(0, first);
    CheckShape(number, p, value, mark);

    if (p.decimals == 6 && value.Abs() <= Extended(std::numeric_limits<double>::max())) {
        const double back = ParseNumber(text, mark);
        const Extended tolerance = Extended(5e-7) + value.Abs() * Extended(1e-15);
        if ((Extended(back) - value).Abs() > tolerance)
            std::abort();
    }
    return 0;
}
