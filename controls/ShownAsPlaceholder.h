#pragma once

namespace kelmora {

// The characters an untrusted text never shows as themselves, in any view or output: the
// control characters (C0, DEL, C1: tabs and line ends among them), the line and paragraph
// separators, and the bidirectional controls (U+202A-U+202E, U+2066-U+2069, U+200E, U+200F,
// U+061C), which could make "12" read as "21" or a name reverse its row. Each is shown as one
// placeholder, U+FFFD, which every font has.
constexpr bool IsShownAsPlaceholder(char32_t c) {
    switch (c) {
    case 0x061C: // Arabic letter mark
    case 0x200E: // left-to-right mark
    case 0x200F: // right-to-left mark
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        break;
    }
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

} // namespace kelmora
