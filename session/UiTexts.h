#pragma once

// Every text a view shows of itself, by name: captions, tabs, hints, accessible names, menu items,
// file dialogs' titles and filters, messages. A result, a working or a check is the core's; the
// window's controls' captions are the stated layout's (WindowLayout.h), named here by their
// controls' names ("Label2", "Button1"). The page's assembly writes index.html's {{Name}} from
// this table, the desktop's views read it through UiString (translated where a translation
// would go), and a test fails on a user-visible literal written anywhere else in the views.
#include <span>
#include <string_view>

namespace kelmora {

struct UiText {
    std::string_view name;
    std::string_view text;
};

std::span<const UiText> UiTexts();

// The text of that name; a name the table lacks is a fault of the program (std::out_of_range).
std::string_view UiTextOf(std::string_view name);

} // namespace kelmora
