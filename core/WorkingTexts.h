#pragma once

#include "core/Lagrange.h"
#include "core/TableFormats.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora {

// The working of one evaluation as every front end shows it: one row per row of the window,
// with the products as stored, the term added and the running sum; a line saying which rows
// the window took and why; the sum line (the estimate as its field shows it) and the bound line.
inline constexpr std::array<std::string_view, 7> WorkingColumns = {
    "Row", "x", "y", "Numerator", "Denominator", "Term", "Sum"};

struct WorkingTexts {
    std::string reason; // "x = 30 lies between rows 1 and 2; 3 points from row 1"
    std::vector<std::array<std::string, WorkingColumns.size()>> rows;
    // The same rows with 17 significant digits: every stored double reads back as itself.
    std::vector<std::array<std::string, WorkingColumns.size()>> exactRows;
    std::string sum; // "Sum = 0.502095, the estimate", or where the loop stopped
    // The estimate's error bound (see BoundTexts.h), empty when the loop stopped.
    std::string bound;
    // Under an arithmetic rule (RuleWorking.h), the error ledger: the bound's two parts, the
    // arithmetic's and the rule's estimate's error against the sine; empty otherwise.
    std::string ledger;
};

// `stop` is the message of a fault that ended the loop, empty when it ran through.
WorkingTexts DescribeWorking(const LagrangeWorking& working, double x, std::string_view stop = {},
                             char mark = '.');

// The whole working for the clipboard or a spreadsheet: the reason, the captions and the exact
// rows (tab-separated, 17 significant digits), the sum line and the bound line, one a line.
std::string WorkingCopyText(const WorkingTexts& texts);

// The working as a document's table: the reason above, the rows as shown, the sum, the bound
// and the ledger below.
TextTable WorkingTable(const WorkingTexts& texts);

} // namespace kelmora
