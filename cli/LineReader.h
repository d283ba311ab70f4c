#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace kelmora::cli {

enum class LineRead {
    Line,    // a line, without its LF (a CR before it is kept)
    TooLong, // a line longer than the limit: its first `limit` bytes, the rest skipped when asked
    End,     // nothing more (or a failed read: see ReadFailure)
};

// Reads one line, keeping at most `limit` bytes of it, so that no input, however long its lines,
// takes more memory than that. Past the limit, the rest of the line is read and dropped when
// `skipRest` (the next line is then read next), or left unread.
LineRead ReadLine(std::istream& in, std::string& line, std::size_t limit, bool skipRest = true);

} // namespace kelmora::cli
