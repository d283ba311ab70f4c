#include "cli/EchoedField.h"

#include "controls/ShownAsPlaceholder.h"
#include "numbers/NumberText.h"

namespace kelmora::cli {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// The bytes of a character that the views show as the placeholder (one that would end the
// field or the line, or turn the text's direction), or 0.
std::size_t PlaceholderLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const auto follows = [&](std::size_t k) {
        return i + k < text.size() && (byte(k) & 0xC0) == 0x80;
    };
    std::size_t length = 1;
    char32_t c = byte(0);
    if (c >= 0xC2 && c <= 0xDF && follows(1)) {
        length = 2;
        c = (c & 0x1F) << 6 | (byte(1) & 0x3F);
    } else if (c >= 0xE0 && c <= 0xEF && follows(1) && follows(2)) {
        length = 3;
        c = (c & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    } else if (c >= 0x80) {
        return 0; // a longer sequence or no UTF-8: none of the characters above
    }
    return IsShownAsPlaceholder(c) ? length : 0;
}

} // namespace

bool IsNumber(std::string_view text, char mark) {
    try {
        ParseNumber(text, mark);
        return true;
    } catch (...) {
        return false; // not a number's text (or one beyond every range)
    }
}

std::string EchoedField(std::string_view text, char mark, bool tsv) {
    std::string field;
    field.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t length = PlaceholderLength(text, i)) {
            field += kReplacement;
            i += length;
        } else {
            field += text[i++];
        }
    }
    if (!field.empty() && std::string_view("=+-@").find(field.front()) != std::string_view::npos &&
        !IsNumber(field, mark))
        field.insert(field.begin(), '\'');
    if (tsv && field.starts_with('"')) {
        std::string quoted = "\"";
        for (const char c : field)
            quoted.append(c == '"' ? "\"\"" : std::string(1, c));
        field = quoted + '"';
    }
    return field;
}

} // namespace kelmora::cli
