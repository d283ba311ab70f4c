// Whatever a file or a pipe holds (binary bytes, no final line end, CR LF, quoted fields, a
// byte-order mark): the table reader keeps every byte of the unquoted rows it returns, and the
// JSON writer always gives a valid string.
// The first byte picks the decimal mark.
#include "cli/EchoedField.h"
#include "cli/Output.h"
#include "cli/RecordReader.h"
#include "cli/TableText.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

using namespace kelmora::cli;

namespace {

// Well-formed UTF-8 (no overlong form, surrogate or code point past U+10FFFF), checked by the
// table of well-formed byte sequences rather than by decoding.
bool IsUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = [&](std::size_t k) {
            return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u;
        };
        const auto tail = [&](std::size_t k) { return b(k) >= 0x80 && b(k) <= 0xBF; };
        std::size_t n = 0;
        if (b(0) < 0x80)
            n = 1;
        else if (b(0) >= 0xC2 && b(0) <= 0xDF && tail(1))
            n = 2;
        else if (b(0) == 0xE0 && b(1) >= 0xA0 && b(1) <= 0xBF && tail(2))
            n = 3;
        else if (((b(0) >= 0xE1 && b(0) <= 0xEC) || b(0) == 0xEE || b(0) == 0xEF) && tail(1) &&
                 tail(2))
            n = 3;
        else if (b(0) == 0xED && b(1) >= 0x80 && b(1) <= 0x9F && tail(2))
            n = 3;
        else if (b(0) == 0xF0 && b(1) >= 0x90 && b(1) <= 0xBF && tail(2) && tail(3))
            n = 4;
        else if (b(0) >= 0xF1 && b(0) <= 0xF3 && tail(1) && tail(2) && tail(3))
            n = 4;
        else if (b(0) == 0xF4 && b(1) >= 0x80 && b(1) <= 0x8F && tail(2) && tail(3))
            n = 4;
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

// A JSON string: quoted, well-formed UTF-8, with no raw control byte or unescaped quote.
bool IsJsonString(const std::string& json) {
    if (json.size() < 2 || json.front() != '"' || json.back() != '"' || !IsUtf8(json))
        return false;
    bool escaped = false;
    for (std::size_t i = 1; i + 1 < json.size(); ++i) {
        const auto c = static_cast<unsigned char>(json[i]);
        if (c < 0x20 || (c == '"' && !escaped))
            return false;
        escaped = !escaped && c == '\\';
    }
    return !escaped;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char mark = data[0] & 1 ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::istringstream in(text);
    const std::vector<TableRow> rows = ReadTable(in, mark, 19, "the file");
    for (const TableRow& row : rows) {
        // Unquoted, every byte of a row is the input's; quoted fields lose their quotes.
        const bool quoted = text.find('"') != std::string::npos;
        if (!quoted &&
            (text.find(row.x) == std::string::npos || text.find(row.y) == std::string::npos))
            std::abort();
        if (!IsJsonString(JsonString(row.x)) || !IsJsonString(JsonString(row.y)))
            std::abort();
    }
    if (rows.size() > 19 || !IsJsonString(JsonString(text)))
        std::abort();
    // Records as a spreadsheet writes them: every byte is in one record or a line end, no
    // record is longer than the bound, and the reading ends.
    {
        std::istringstream records(text);
        RecordReader reader(records, 64);
        std::string record;
        std::size_t kept = 0, count = 0, lastLine = 0;
        for (RecordReader::Read read; (read = reader.Next(record)) != RecordReader::Read::End;) {
            if (record.size() > 64 || reader.Line() < lastLine || ++count > text.size() + 1)
                std::abort();
            lastLine = reader.Line();
            kept += record.size();
            if (read == RecordReader::Read::NotText) {
                if (text.find('\0') == std::string::npos)
                    std::abort();
                break;
            }
        }
        if (kept > text.size())
            std::abort();
    }
    // An echoed text stays one field on one line and never starts a formula.
    for (const bool tsv : {false, true}) {
        const std::string field = EchoedField(text, mark, tsv);
        if (field.find_first_of("\t\r\n") != std::string::npos ||
            field.find("\xE2\x80\xAE") != std::string::npos) // no turn of direction either
            std::abort();
        if (!field.empty() && std::string_view("=@").find(field.front()) != std::string_view::npos)
            std::abort();
    }
    return 0;
}
