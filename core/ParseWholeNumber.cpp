/*
 * Reads a signed 32-bit decimal integer after optional leading spaces, returning nullopt for
 * anything else, trailing spaces included.
 */
#include "core/NumberText.h"

#include <limits>

namespace kelmora {

std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == text.size())
        return std::nullopt;
    constexpr long long kLimit = 1LL << 31; // magnitude of the most negative value
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (text[i] - '0');
        // Checked after each digit, so a digit run of any length stops before the 64-bit magnitude
        // can overflow.
        if (magnitude > kLimit)
            return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    // Only +2147483648 is caught here; its negative fits.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace kelmora
