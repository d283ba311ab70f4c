/*
 * Turns the browser's key strings into the controls' keys by exact comparison, and decides
 * separately whether a key types a character. Nothing is kept between calls. A grid key meets the
 * modifier tests first and the table of names after them; a string that matches nothing becomes
 * Other.
 */
#include "pagecore/DomKeys.h"

#include "controls/TypedText.h"

#include <array>
#include <utility>

namespace kelmora::web {

namespace {

// Takes either case, as Shift or Caps Lock turns "z" into "Z"; `lower` must be a lowercase ASCII
// letter.
bool IsLetter(std::string_view key, char lower) {
    return key.size() == 1 && (key[0] == lower || key[0] == lower - 'a' + 'A');
}

// The number of characters in a UTF-8 text: its bytes that are not continuation bytes.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    // "é" is the bytes C3 A9; A9 is a continuation byte, so the count is 1.
    for (unsigned char byte : text)
        if ((byte & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

controls::GridKey GridKeyOf(std::string_view key, const controls::KeyModifiers& modifiers) {
    using controls::GridKey;
    // Ctrl with Alt is left out because AltGr can be reported as both: Ctrl+Alt+Z falls to the
    // next test and gives Other, not Undo.
    if (modifiers.control && !modifiers.alt) {
        if (IsLetter(key, 'a'))
            return GridKey::SelectAll;
        if (IsLetter(key, 'z'))
            return GridKey::Undo;
    }
    if (modifiers.alt)
        return GridKey::Other;
    static constexpr std::array<std::pair<std::string_view, GridKey>, 12> names{{
        {"ArrowUp", GridKey::Up},
        {"ArrowDown", GridKey::Down},
        {"ArrowLeft", GridKey::Left},
        {"ArrowRight", GridKey::Right},
        {"PageUp", GridKey::PageUp},
        {"PageDown", GridKey::PageDown},
        {"Home", GridKey::Home},
        {"End", GridKey::End},
        {"F2", GridKey::F2},
        {"Enter", GridKey::Enter},
        {"Backspace", GridKey::Backspace},
        {"Escape", GridKey::Escape},
    }};
    for (const auto& [name, gridKey] : names)
        if (key == name)
            return gridKey;
    return GridKey::Other;
}

controls::SpinKey SpinKeyOf(std::string_view key) {
    if (key == "ArrowUp")
        return controls::SpinKey::Up;
    if (key == "ArrowDown")
        return controls::SpinKey::Down;
    if (key == "Enter")
        return controls::SpinKey::Enter;
    return controls::SpinKey::Other;
}

bool TypesText(std::string_view key, const controls::KeyModifiers& modifiers) {
    // Named keys ("Tab", "Dead", "Unidentified") are words; a key that types is its one
    // character.
    return CharacterCount(key) == 1 && controls::TypesText(key, modifiers);
}

} // namespace kelmora::web
