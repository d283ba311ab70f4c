// Prints the window's stated layout and the views' texts as JSON, for the page's assembly
// (assemble.mjs), which writes the page's placement and its texts from it: {"window": {"width",
// "height"}, "controls": [{"name", "role", "kind", "left", "top", "width", "height"}, ...],
// "texts": {name: text, ...}}. Built for the page and run by Node at build time.
#include "session/UiTexts.h"
#include "session/WindowLayout.h"

#include <iostream>
#include <string>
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

// A JSON string of UTF-8 text.
std::string JsonText(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            json += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char hex[] = "0123456789abcdef";
            json += "\\u00";
            json += hex[(c >> 4) & 0xF];
            json += hex[c & 0xF];
            continue;
        }
        json += c;
    }
    return json + "\"";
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
    std::cout << "], \"texts\": {";
    separator = "";
    for (const kelmora::UiText& text : kelmora::UiTexts()) {
        std::cout << separator << JsonText(text.name) << ": " << JsonText(text.text);
        separator = ", ";
    }
    std::cout << "}}\n";
    return std::cout.flush() ? 0 : 1;
}
