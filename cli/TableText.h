#pragma once

#include "core/CalcState.h"

#include <cstddef>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora::cli {

// A table that cannot be used: a line past the length bound, a cell that is not a number.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The longest table line read: far more than any row of numbers needs, little memory.
constexpr std::size_t TableLineLimit = 1 << 20;

// A table row as read from a file: the x and y texts, before they are read as numbers.
struct TableRow {
    std::string x;
    std::string y;
};

// Drops the UTF-8 byte-order mark that editors on Windows put before a file's first line.
void SkipByteOrderMark(std::string& firstLine);

// Reads the rows of a table the way the grid takes a pasted block: lines end at LF or CR LF;
// a line splits at tabs, or, having none, at ";", or, having neither and the decimal mark
// being ".", at ","; the first two cells of a line are its x and y (a missing one is empty).
// A line with quotes is read as a spreadsheet exports it (SplitQuotedFields).
// Reads at most `maxRows` lines, one at a time; a byte-order mark before the first is skipped.
// A line longer than TableLineLimit is a TableError.
// `source` names the input in that message: "standard input", "the file".
std::vector<TableRow> ReadTable(std::istream& in, char decimalMark, std::size_t maxRows,
                                std::string_view source);

} // namespace kelmora::cli
