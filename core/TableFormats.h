#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelmora {

// A table of texts (a caption row, then the rows) with the lines said before and after it, as
// a document takes it.
struct TextTable {
    std::vector<std::string> before; // paragraphs above the table (a reason, a caption)
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> after; // paragraphs below it (a sum, a bound, a note)
};

// As LaTeX: the paragraphs, and a `tabular` with booktabs rules (\toprule, \midrule,
// \bottomrule), the first column left-aligned and the others right-aligned; every text escaped
// (# $ % & _ { } ~ ^ \), a number that carries a sign set in math mode ("$-0.7596$ \%"), so
// that its minus is a minus.
std::string LatexTable(const TextTable& table);
// A text with LaTeX's special characters escaped.
std::string LatexText(std::string_view text);

// As Markdown (CommonMark with the tables of GitHub's dialect): the paragraphs, and a pipe
// table, the first column left-aligned and the others right-aligned; "|", "\" and the
// characters that would start markup escaped.
std::string MarkdownTable(const TextTable& table);
std::string MarkdownText(std::string_view text);

// As HTML: the paragraphs and a <table> with a header row, every text escaped (& < > ").
std::string HtmlTable(const TextTable& table);
std::string HtmlText(std::string_view text);

} // namespace kelmora
