#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace kelmora::cli {

// Records as a spreadsheet writes them (RFC 4180): a quoted field may hold separators, doubled
// quotes and line breaks, so a record may span lines. The line end is the one the first record
// ends with — CRLF, LF or CR alone — and holds for the whole file; any other CR or LF outside
// quotes is a character of its field. At most `limit` bytes of a record are kept, so that no
// input takes more memory than that.
class RecordReader {
public:
    enum class Read {
        Record,  // a record, as its bytes stand (quotes kept, its line end dropped)
        TooLong, // a record past the limit: its first `limit` bytes, the rest skipped
        NotText, // a NUL byte: the input is no text (the reading stops there)
        End,     // nothing more (or a failed read: see ReadFailure)
    };

    RecordReader(std::istream& in, std::size_t limit) : in_(in), limit_(limit) {}

    // The next record; past the limit, the rest of it is skipped when `skipRest`, else left
    // unread (a header too long stops the reading at once).
    Read Next(std::string& record, bool skipRest = true);
    // The line the last record began on, from 1.
    std::size_t Line() const { return first_; }

private:
    enum class Ending { Unknown, Lf, CrLf, Cr };
    std::istream& in_;
    std::size_t limit_;
    Ending ending_ = Ending::Unknown;
    std::size_t line_ = 1, first_ = 1;
};

} // namespace kelmora::cli
