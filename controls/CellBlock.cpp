#include "controls/CellBlock.h"

namespace controls {

std::string BlockToText(const CellBlock& block) {
    std::string text;
    for (std::size_t line = 0; line < block.size(); ++line) {
        if (line > 0)
            text.push_back('\n');
        for (std::size_t cell = 0; cell < block[line].size(); ++cell) {
            if (cell > 0)
                text.push_back('\t');
            text.append(block[line][cell]);
        }
    }
    return text;
}

} // namespace controls
