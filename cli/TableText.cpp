#include "cli/TableText.h"

#include "cli/LineReader.h"
#include "cli/QuotedFields.h"
#include "numbers/BlockText.h"

#include <istream>

namespace kelmora::cli {

void SkipByteOrderMark(std::string& firstLine) {
    if (firstLine.starts_with("\xEF\xBB\xBF"))
        firstLine.erase(0, 3);
}

std::vector<TableRow> ReadTable(std::istream& in, char decimalMark, std::size_t maxRows,
                                std::string_view source) {
    std::vector<TableRow> rows;
    std::string line;
    for (LineRead read; rows.size() < maxRows &&
                        (read = ReadLine(in, line, TableLineLimit, false)) != LineRead::End;) {
        if (read == LineRead::TooLong)
            throw TableError("line " + std::to_string(rows.size() + 1) + " of " +
                             std::string(source) + " is longer than " +
                             std::to_string(TableLineLimit) + " bytes");
        if (!line.empty() && line.back() == '\r')
            line.pop_back(); // CR LF
        if (rows.empty())
            SkipByteOrderMark(line);
        // Quotes mean a spreadsheet's export; without them, the grid's paste rules.
        std::vector<std::string> cells = line.find('"') != std::string::npos
                                             ? SplitQuotedFields(line, 2)
                                             : SplitCells(line, 2, decimalMark);
        cells.resize(2);
        rows.push_back({std::move(cells[0]), std::move(cells[1])});
    }
    return rows;
}

} // namespace kelmora::cli
