/*
 * Cuts pasted or loaded text into rows of cell strings without interpreting the cells. Lines are
 * found first, and each is then split on its own, so the separator can differ from line to line.
 * The row and column limits drop whatever goes beyond them.
 */
#include "numbers/BlockText.h"

namespace kelmora {

std::vector<std::string> SplitCells(std::string_view line, std::size_t maxColumns,
                                    char decimalMark) {
    char separator = '\0';
    if (line.find('\t') != std::string_view::npos)
        separator = '\t';
    else if (line.find(';') != std::string_view::npos)
        separator = ';';
    else if (decimalMark == '.' && line.find(',') != std::string_view::npos)
        separator = ',';
    std::vector<std::string> cells;
    std::size_t start = 0;
    // The last cell runs to the end of the line, so "1;2;" gives "1", "2" and an empty cell, and
    // an empty line gives one empty cell.
    while (cells.size() < maxColumns) {
        const std::size_t end =
            separator == '\0' ? std::string_view::npos : line.find(separator, start);
        cells.emplace_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return cells;
}

TextBlock BlockFromText(std::string_view text, std::size_t maxRows, std::size_t maxColumns,
                        char decimalMark) {
    TextBlock block;
    if (maxColumns < 1)
        return block;
    std::size_t start = 0;
    while (block.size() < maxRows && start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        // Without a final LF the line keeps a trailing CR. The test end > start keeps an empty
        // first line from reading before the text.
        if (end == std::string_view::npos)
            end = text.size();
        else if (end > start && text[end - 1] == '\r')
            --end; // CR LF
        block.push_back(SplitCells(text.substr(start, end - start), maxColumns, decimalMark));
        start = next;
    }
    return block;
}

} // namespace kelmora
