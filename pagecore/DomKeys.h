#pragma once

#include "controls/GridModel.h"
#include "controls/SpinModel.h"

#include <string_view>

namespace kelmora::web {

// The browser's key names (KeyboardEvent.key) as the controls' keys. Ctrl stands for Command
// on a Mac keyboard too: the page passes either as `control`.
controls::GridKey GridKeyOf(std::string_view key, const controls::KeyModifiers& modifiers);
controls::SpinKey SpinKeyOf(std::string_view key);

// A key that types its own text: one character (named by itself) that the controls take as
// typed text (controls/TypedText.h).
bool TypesText(std::string_view key, const controls::KeyModifiers& modifiers);

} // namespace kelmora::web
