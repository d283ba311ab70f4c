#pragma once

#include <string>

namespace kelmora {

// Appends one line of cells to a copy for the clipboard or a spreadsheet: a line break first
// (the copy starts with its caption line), then the cells separated by tabs.
template <typename Cells> void AppendTabSeparatedLine(std::string& copy, const Cells& cells) {
    copy.append("\n");
    bool first = true;
    for (const auto& cell : cells) {
        copy.append(first ? "" : "\t").append(cell);
        first = false;
    }
}

} // namespace kelmora
