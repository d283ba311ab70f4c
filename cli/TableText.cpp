#include "cli/TableText.h"

namespace kelmora::cli {

std::vector<std::string> SplitCells(const std::string& line, char decimalMark) {
    char separator = '\0';
    if (line.find('\t') != std::string::npos)
        separator = '\t';
    else if (line.find(';') != std::string::npos)
        separator = ';';
    else if (decimalMark == '.' && line.find(',') != std::string::npos)
        separator = ',';
    std::vector<std::string> cells;
    if (separator == '\0') {
        cells.push_back(line);
        return cells;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(separator, start);
        cells.push_back(line.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            return cells;
        start = end + 1;
    }
}

std::vector<TableRow> ReadTable(std::istream& in, char decimalMark, std::size_t maxRows) {
    std::vector<TableRow> rows;
    std::string line;
    while (rows.size() < maxRows && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back(); // CR LF
        std::vector<std::string> cells = SplitCells(line, decimalMark);
        cells.resize(2);
        rows.push_back({std::move(cells[0]), std::move(cells[1])});
    }
    return rows;
}

} // namespace kelmora::cli
