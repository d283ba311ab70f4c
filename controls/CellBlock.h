#pragma once

#include <string>
#include <vector>

namespace controls {

// A block of cells as spreadsheets exchange it through the clipboard: lines of cell texts.
using CellBlock = std::vector<std::vector<std::string>>;

// Tab between cells, LF between lines, no line end after the last.
std::string BlockToText(const CellBlock& block);

} // namespace controls
