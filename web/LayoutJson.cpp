// Prints the window's stated layout as JSON, for the page's assembly (assemble.mjs), which writes
// the page's placement from it: {"window": {"width", "height"}, "controls": [{"name", "role",
// "kind", "left", "top", "width", "height"}, ...]}. Built for the page and run by Node at build
// time.
#include "session/WindowLayout.h"

#include <iostream>
#include <string_view>

namespace {

std::string_view KindName(kelmora::ControlKind kind) {
    switch (kind) {
    case kelmora::ControlKind::Label:
        return "label";
    case kelmora::ControlKind::Edit:
        return "edit";
    case kelmora::ControlKind::Button:
        return "button";
    case kelmora::ControlKind::Spin:
        return "spin";
    case kelmora::ControlKind::Grid:
        return "grid";
    }
    return "label";
}

} // namespace

int main() {
    std::cout << "{\"window\": {\"width\": " << kelmora::WindowWidth
              << ", \"height\": " << kelmora::WindowHeight << "}, \"controls\": [";
    const char* separator = "";
    for (const kelmora::ControlPlace& place : kelmora::WindowLayout()) {
        std::cout << separator << "{\"name\": \"" << place.name << "\", \"role\": \"" << place.role
                  << "\", \"kind\": \"" << KindName(place.kind) << "\", \"left\": " << place.left
                  << ", \"top\": " << place.top << ", \"width\": " << place.width
                  << ", \"height\": " << place.height << "}";
        separator = ", ";
    }
    std::cout << "]}\n";
    return std::cout.flush() ? 0 : 1;
}
