#pragma once

#include "core/CalcState.h"
#include "core/TableFormats.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora {

// How the estimate at one angle changes with the points count, as every front end shows it:
// one row per count from 2 to the samples less one, each made by the very call Calculate
// makes with that count. The estimate as its field shows it; the error and the error bound in
// the error's convention (times 100, with " %") and the working's number rule, so that the two
// compare digit by digit; the loop steps.
inline constexpr std::array<std::string_view, 5> ConvergenceColumns = {
    "Points", "Estimate", "Error", "Error bound", "Iterations"};

struct ConvergenceRow {
    std::int32_t points = 0;
    bool inUse = false;             // the count Calculate used: its Points cell says so too
    std::vector<std::string> cells; // one a column
};

struct ConvergenceTexts {
    std::string caption; // "At x = 30 over the first 5 rows: points 2 to 4"
    std::vector<std::string> columns{ConvergenceColumns.begin(), ConvergenceColumns.end()};
    std::vector<ConvergenceRow> rows;
    std::string note; // why a row has no bound (the last such row's reason), empty when none
};

ConvergenceTexts DescribeConvergence(const SampleArray& xs, const SampleArray& ys,
                                     std::int32_t sampleCount, double x, std::int32_t pointsInUse,
                                     char mark = '.');

// The whole table for the clipboard or a spreadsheet: the caption, the column captions and
// the rows (tab-separated), and the note when there is one, one a line.
std::string ConvergenceCopyText(const ConvergenceTexts& texts);

// The convergence as a document's table: the caption above, the note below.
TextTable ConvergenceTable(const ConvergenceTexts& texts);

} // namespace kelmora
