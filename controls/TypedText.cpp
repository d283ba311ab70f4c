#include "controls/TypedText.h"

namespace controls {

bool TypesText(std::string_view text, const KeyModifiers& modifiers) {
    if (modifiers.control || modifiers.alt || text.empty())
        return false;
    const auto first = static_cast<unsigned char>(text[0]);
    if (first < 0x20 || first == 0x7F)
        return false;
    // C1 controls, U+0080 to U+009F, are C2 80 to C2 9F in UTF-8.
    const bool c1 = first == 0xC2 && text.size() > 1 &&
                    static_cast<unsigned char>(text[1]) >= 0x80 &&
                    static_cast<unsigned char>(text[1]) <= 0x9F;
    return !c1;
}

} // namespace controls
