#include "cli/QuotedFields.h"

namespace kelmora::cli {

// The first of tab, ";" and "," found outside quotes, in that order of preference.
char FieldSeparator(std::string_view line) {
    bool quoted = false;
    bool semicolon = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\t')
            return '\t';
        else if (!quoted && c == ';')
            semicolon = true;
    }
    return semicolon ? ';' : ',';
}

std::vector<std::string> SplitQuotedFields(std::string_view line, std::size_t maxFields) {
    return SplitQuotedFields(line, maxFields, FieldSeparator(line));
}

std::vector<std::string> SplitQuotedFields(std::string_view line, std::size_t maxFields,
                                           char separator) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"')
                fields.back() += c;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                fields.back() += line[++i]; // a doubled quote
            else
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            if (fields.size() == maxFields)
                break;
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

} // namespace kelmora::cli
