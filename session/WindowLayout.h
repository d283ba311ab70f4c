#pragma once

#include <span>
#include <string_view>

namespace kelmora {

// The window's stated layout, read by every front end: the desktop places its controls from
// it, and the page's placement is written from it when the page is built.
enum class ControlKind { Label, Edit, Button, Spin, Grid };

struct ControlPlace {
    std::string_view name; // the control's name, as the window's handlers know it
    std::string_view role; // what it is for, as the page names it: "results.error"
    ControlKind kind;
    std::string_view caption; // a label's or button's text; an edit's or spin box's role
    int left, top, width, height;
};

// The client area (the window less its frame) and the extent of its controls.
inline constexpr int WindowWidth = 406, WindowHeight = 627;
inline constexpr int ControlsWidth = 385, ControlsHeight = 577;

// The controls in the order the stored layout creates them. A label sizes itself to its
// caption from its place's top left; its width and height are the stored ones.
std::span<const ControlPlace> WindowLayout();

// The place of the control of that name; a name not in the layout is a programming error
// (std::out_of_range).
const ControlPlace& PlaceOf(std::string_view name);

} // namespace kelmora
