/*
 * Reads signed whole numbers by hand: ParseWholeNumberSaturated checks the syntax and clamps to 64
 * bits, and ParseWholeNumber narrows its result to 32 bits or gives nothing.
 */
#include "numbers/NumberText.h"

#include <limits>

namespace kelmora {

std::optional<std::int64_t> ParseWholeNumberSaturated(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Empty text, blanks alone or a lone sign hold no digit.
    if (i == text.size())
        return std::nullopt;
    // Counted as a magnitude up to one past the 64-bit range; any more digits change nothing.
    constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;
    constexpr std::uint64_t kBeyond = kLimit + 1;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(text[i] - '0');
        // Testing before multiplying keeps the magnitude from wrapping; once at kBeyond it stays
        // there, while later characters are still checked as digits.
        magnitude = magnitude > (kBeyond - digit) / 10 ? kBeyond : magnitude * 10 + digit;
    }
    // A magnitude of 2^63 has no positive int64_t to negate, so the minimum is returned directly.
    if (negative)
        return magnitude >= kLimit ? std::numeric_limits<std::int64_t>::min()
                                   : -static_cast<std::int64_t>(magnitude);
    return magnitude >= kLimit ? std::numeric_limits<std::int64_t>::max()
                               : static_cast<std::int64_t>(magnitude);
}

std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
    const std::optional<std::int64_t> value = ParseWholeNumberSaturated(text);
    // A clamped 64-bit value also lies outside these bounds, so twenty nines give nothing.
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

} // namespace kelmora
