/*
 * Renders one TextTable as LaTeX, Markdown or HTML, in the order of paragraphs, column captions,
 * rows and closing paragraphs. Text passes through the escaper of the chosen format as it is
 * appended, while the markup itself is added unescaped. The number of columns comes from the
 * captions: a shorter row is filled with empty cells and surplus cells are dropped. The escapers
 * go through the input once, character by character, so a backslash or ampersand they add is not
 * escaped again.
 */
#include "core/TableFormats.h"

#include "numbers/NumberText.h"

namespace kelmora {

namespace {

// A number with a sign, and the rest after it (" %", empty): "-0.759600 %" is ("-0.759600",
// " %"); anything else, nothing.
bool SignedNumber(std::string_view cell, std::string_view& number, std::string_view& rest) {
    // A number without a sign is turned away here and stays ordinary text, because it has no minus
    // to set.
    if (cell.empty() || (cell.front() != '-' && cell.front() != '+'))
        return false;
    // Without a space, end is npos and the number is the whole cell. Otherwise the rest keeps its
    // leading space, so the unit stays apart from the number once the closing dollar sign is in
    // between.
    const std::size_t end = cell.find(' ');
    number = cell.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : cell.substr(end);
    // The decimal mark is not passed in, so either one is accepted. Both views have been
    // overwritten by now even if the answer is false; use them only after true.
    return ScanNumberText(number, '.').has_value() || ScanNumberText(number, ',').has_value();
}

std::string LatexCell(std::string_view cell) {
    std::string_view number, rest;
    if (SignedNumber(cell, number, rest))
        return "$" + LatexText(number) + "$" + LatexText(rest);
    return LatexText(cell);
}

} // namespace

std::string LatexText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '#':
        case '$':
        case '%':
        case '&':
        case '_':
        case '{':
        case '}':
            out += '\\';
            out += c;
            break;
        // The empty braces end the command name. Without them a following letter would be read as
        // part of the name, and a following space would be swallowed.
        case '~':
            out += "\\textasciitilde{}";
            break;
        case '^':
            out += "\\textasciicircum{}";
            break;
        case '\\':
            out += "\\textbackslash{}";
            break;
        // Line breaks become spaces because an empty line would end the paragraph or break up a
        // table row.
        case '\t':
        case '\n':
        case '\r':
            out += ' ';
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string LatexTable(const TextTable& table) {
    std::string out;
    for (const std::string& line : table.before)
        out += LatexText(line) + "\n\n";
    // The first column's "l" is fixed and the loop starts at 1, so three columns give "lrr".
    out += "\\begin{tabular}{l";
    for (std::size_t c = 1; c < table.columns.size(); ++c)
        out += 'r';
    out += "}\n\\toprule\n";
    // Walks the captions rather than the cells, which gives each line the number of separators
    // that the column specification expects. Captions skip LatexCell, so a signed number there is
    // not set in math mode.
    const auto row = [&](const std::vector<std::string>& cells, bool header) {
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const std::string cell = c < cells.size() ? cells[c] : std::string();
            out += (c ? " & " : "") + (header ? LatexText(cell) : LatexCell(cell));
        }
        out += " \\\\\n";
    };
    row(table.columns, true);
    out += "\\midrule\n";
    for (const auto& cells : table.rows)
        row(cells, false);
    out += "\\bottomrule\n\\end{tabular}\n";
    for (const std::string& line : table.after)
        out += "\n" + LatexText(line) + "\n";
    return out;
}

std::string MarkdownText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '|' || c == '\\' || c == '*' || c == '_' || c == '`' || c == '[' || c == ']' ||
            c == '<' || c == '>' || c == '#')
            out += '\\';
        // A pipe table row has to stay on one line, so a break inside a cell is flattened to a
        // space.
        out += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
    }
    return out;
}

std::string MarkdownTable(const TextTable& table) {
    std::string out;
    for (const std::string& line : table.before)
        out += MarkdownText(line) + "\n\n";
    const auto row = [&](const std::vector<std::string>& cells) {
        out += "|";
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            out += " " + MarkdownText(c < cells.size() ? cells[c] : std::string()) + " |";
        out += "\n";
    };
    row(table.columns);
    // The delimiter line must directly follow the captions for the block to count as a table.
    // Three columns give "| :--- | ---: | ---: |", where the colon marks the side of alignment.
    out += "|";
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        out += c ? " ---: |" : " :--- |";
    out += "\n";
    for (const auto& cells : table.rows)
        row(cells);
    for (const std::string& line : table.after)
        out += "\n" + MarkdownText(line) + "\n";
    return out;
}

std::string HtmlText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string HtmlTable(const TextTable& table) {
    std::string out;
    for (const std::string& line : table.before)
        out += "<p>" + HtmlText(line) + "</p>\n";
    out += "<table>\n<thead><tr>";
    for (const std::string& column : table.columns)
        out += "<th>" + HtmlText(column) + "</th>";
    out += "</tr></thead>\n<tbody>\n";
    for (const auto& cells : table.rows) {
        out += "<tr>";
        // The first cell of a body row is written as a th, making it the row's heading, and the
        // others as td. The opening and closing tags test the same c, so they match.
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            out += (c ? "<td>" : "<th>") + HtmlText(c < cells.size() ? cells[c] : std::string()) +
                   (c ? "</td>" : "</th>");
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
    for (const std::string& line : table.after)
        out += "<p>" + HtmlText(line) + "</p>\n";
    return out;
}

} // namespace kelmora
