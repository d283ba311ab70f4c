/*
 * Decides whether a text can serve as decimal mark: one visible ASCII character that number syntax
 * does not already use, so "," passes but "e" fails.
 */
#include "numbers/NumberText.h"

namespace kelmora {

std::optional<char> UsableDecimalMark(std::string_view text) {
    if (text.size() != 1)
        return std::nullopt; // number texts are single bytes
    const char c = text[0];
    const bool usable = c > ' ' && c < 0x7F && !(c >= '0' && c <= '9') && c != '+' && c != '-' &&
                        c != 'e' && c != 'E';
    return usable ? std::optional<char>(c) : std::nullopt;
}

} // namespace kelmora
