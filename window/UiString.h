#pragma once

#include "session/UiTexts.h"
#include "widgets/TextBridge.h"

#include <QString>

#include <string_view>

// A view's own text by its name in the views' table (session/UiTexts.h), translated where a
// translation would go.
inline QString UiString(std::string_view name) {
    return Translated(kelmora::UiTextOf(name));
}
