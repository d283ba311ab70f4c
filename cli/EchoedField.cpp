#include "cli/EchoedField.h"

#include "numbers/NumberText.h"

namespace kelmora::cli {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// The bytes of a character that would end the field or the line, or 0.
std::size_t BreakingLength(std::string_view text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F)
        return 1;
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("\xC2\x85")) // NEL
        return 2;
    if (rest.starts_with("\xE2\x80\xA8") || rest.starts_with("\xE2\x80\xA9")) // LS, PS
        return 3;
    return 0;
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
        if (const std::size_t length = BreakingLength(text, i)) {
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
