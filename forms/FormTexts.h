#pragma once

// A form's table as the views show it, laid out as textbooks print it: a row of the window on
// every other line (its row and x and its y), each entry of a higher order on the line between
// the two entries it comes from; under it Newton's nested evaluation step by step, the estimate,
// and one line comparing it with Lagrange's form.
#include "core/ArithmeticRule.h"
#include "core/TableFormats.h"
#include "forms/Tableau.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kelmora {

struct FormTexts {
    FormKind kind = FormKind::Newton;
    std::string title;                // "Neville's tableau at x = 30 (exact)"
    std::vector<std::string> columns; // "Row", "x", "f[xi]", "f[xi, xi+1]", "f[xi..xi+2]", ...
    std::vector<std::vector<std::string>> rows; // 2n - 1 lines, empty cells between the entries
    // The same lines for a spreadsheet: in the extended format with 17 significant digits, so
    // that every stored double reads back as itself (a rule's as it shows them).
    std::vector<std::vector<std::string>> exactRows;
    std::vector<std::string> steps; // Newton's: "p1 = p2 (x - x1) + f[x0, x1] = ..."
    std::string estimate;   // "Estimate = 0.502095 (Newton's form)", or where the table stopped
    std::string comparison; // "Newton's form and Lagrange's both give 0.502095 ..."
};

// In the extended format over the window's rows (`first` the grid's row of its first), beside
// Lagrange's estimate when Calculate got through. The texts as the working shows numbers.
FormTexts DescribeForm(FormKind kind, std::span<const double> xs, std::span<const double> ys,
                       double x, std::int32_t first, std::optional<double> lagrange,
                       char mark = '.');
// Under a rule, from the texts as Calculate reads them, beside Lagrange's estimate under the
// same rule (empty when its loop stopped).
FormTexts DescribeFormUnderRule(FormKind kind, const ArithmeticRule& rule, std::string_view x,
                                const std::vector<std::string>& xs,
                                const std::vector<std::string>& ys, std::int32_t first,
                                const std::optional<Decimal>& lagrange, char mark = '.');

// The table for a spreadsheet (tab-separated, its exact lines, the title above and the lines
// below) and for a document (LaTeX, Markdown).
std::string FormCopyText(const FormTexts& texts);
TextTable FormTable(const FormTexts& texts);

} // namespace kelmora
