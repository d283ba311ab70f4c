#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora {

// A block of cells as spreadsheets exchange it: lines of cell texts.
using TextBlock = std::vector<std::vector<std::string>>;

// The cells of one line, at most maxColumns: it splits at tabs, or, having none, at ";", or,
// having neither and the decimal mark being ".", at ","; otherwise it is one cell.
std::vector<std::string> SplitCells(std::string_view line, std::size_t maxColumns,
                                    char decimalMark);

// At most maxRows lines of such cells, each text verbatim. Lines end at LF or CR LF; a line
// end at the very end starts no further line.
TextBlock BlockFromText(std::string_view text, std::size_t maxRows, std::size_t maxColumns,
                        char decimalMark);

} // namespace kelmora
