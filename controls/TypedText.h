#pragma once

#include "controls/GridModel.h"

#include <string_view>

namespace controls {

// Whether a key press types its text into a control: some text (UTF-8) whose first character
// is not a control character (C0, DEL or C1), with neither Ctrl nor Alt held, which make it a
// shortcut. Every view asks this before it hands a key's text to a model.
bool TypesText(std::string_view text, const KeyModifiers& modifiers);

} // namespace controls
