#include "cli/Output.h"
#include "cli/JsonRecord.h"
#include "records/ViewRecords.h"

#include "cli/EchoedField.h"
#include "core/RuleConvergence.h"
#include "session/Report.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <vector>

namespace kelmora::cli {

namespace {

// The text format's column widths: each caption and two spaces, or as much as the widest value
// a table of sines gives ("-0.984808", "-100.0000 %") and two spaces. A longer value (an
// extrapolation far outside the table) pushes the rest of its line right.
constexpr std::array<std::size_t, 5> kWidths = {15, 20, 11, 13, 12};
constexpr std::size_t kRuleWidth = 17;

std::string Note(const AngleResult& result, char mark, bool tsv) {
    if (!result.results)
        return EchoedField(result.message, mark, tsv);
    if (!result.readAsZero)
        return "";
    return result.beyondRange ? "beyond the range of numbers: read as 0"
                              : "not a number: read as 0";
}

// The angle as the input gave it, then the four results.
std::array<std::string, 5> Fields(const AngleResult& result, char mark, bool tsv) {
    std::string angle = EchoedField(result.angle, mark, tsv);
    if (!result.results)
        return {std::move(angle), "", "", "", ""};
    const ResultTexts& r = *result.results;
    return {std::move(angle), r.estimate, r.sine, r.error, r.steps};
}

// The columns a text takes on a terminal, counted as its characters (wide and combining
// characters are not told apart).
std::size_t Columns(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Length of a valid UTF-8 sequence starting at `i`, or 0.
std::size_t SequenceLength(const std::string& s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    std::size_t length = b < 0x80         ? 1
                         : (b >> 5) == 6  ? 2
                         : (b >> 4) == 14 ? 3
                         : (b >> 3) == 30 ? 4
                                          : 0;
    if (length == 0 || i + length > s.size())
        return 0;
    std::uint32_t code = length == 1 ? b : b & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    constexpr std::array<std::uint32_t, 5> kLeast = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0; // overlong, beyond Unicode, or a surrogate
    return length;
}

// A table under its result line, indented, in aligned columns with the texts to the right.
template <typename Captions, typename Rows, typename CellsOf>
void WriteTableText(std::ostream& out, const Captions& columns, const Rows& rows, CellsOf cellsOf) {
    const std::size_t n = columns.size();
    std::vector<std::size_t> widths(n);
    for (std::size_t c = 0; c < n; ++c) {
        widths[c] = Columns(columns[c]);
        for (const auto& row : rows)
            widths[c] = std::max(widths[c], Columns(cellsOf(row)[c]));
    }
    const auto line = [&](const auto& cells) {
        std::string text = "   ";
        for (std::size_t c = 0; c < n; ++c)
            text.append(2 + widths[c] - Columns(cells[c]), ' ').append(cells[c]);
        text.erase(text.find_last_not_of(' ') + 1); // cells the loop never reached
        out << text << '\n';
    };
    line(columns);
    for (const auto& row : rows)
        line(cellsOf(row));
}

// The rule's estimate as its column shows it: the estimate, or what stopped it.
std::string RuleCell(const AngleResult& result) {
    if (!result.rule)
        return "";
    return result.rule->estimate.empty() ? "Stopped: " + result.rule->stop : result.rule->estimate;
}

// At least two spaces after every field, even one longer than its column.
void Pad(std::string& line, const std::string& field, std::size_t width) {
    line += field;
    const std::size_t columns = Columns(field);
    line.append(columns + 2 > width ? 2 : width - columns, ' ');
}

// The working: the reason, the rows, the sum line and the bound line.
void WriteWorkingText(std::ostream& out, const WorkingTexts& working) {
    out << "    " << working.reason << '\n';
    WriteTableText(
        out, WorkingColumns, working.rows, [](const auto& row) -> const auto& { return row; });
    out << "    " << working.sum << '\n';
    if (!working.bound.empty())
        out << "    " << working.bound << '\n';
    if (!working.ledger.empty())
        out << "    " << working.ledger << '\n';
}

// A form's working: the title, the table, the nested steps, the estimate and the comparison.
void WriteFormText(std::ostream& out, const FormTexts& form) {
    out << "    " << form.title << '\n';
    WriteTableText(
        out, form.columns, form.rows, [](const auto& row) -> const auto& { return row; });
    for (const std::string& step : form.steps)
        out << "    " << step << '\n';
    out << "    " << form.estimate << '\n';
    if (!form.comparison.empty())
        out << "    " << form.comparison << '\n';
}

// The convergence: the caption, a row per points count, the note when there is one.
void WriteConvergenceText(std::ostream& out, const ConvergenceTexts& convergence) {
    out << "    " << convergence.caption << '\n';
    WriteTableText(
        out, convergence.columns, convergence.rows,
        [](const ConvergenceRow& row) -> const auto& { return row.cells; });
    if (!convergence.note.empty())
        out << "    " << convergence.note << '\n';
}

template <typename Cells> std::string JsonArray(const Cells& cells) {
    std::string json = "[";
    for (std::size_t c = 0; c < cells.size(); ++c)
        json.append(c ? ", " : "").append(JsonString(cells[c]));
    return json + "]";
}

void WriteWorkingJson(std::ostream& out, const WorkingTexts& working) {
    out << ", \"working\": ";
    WriteJsonValue(out, working);
}

void WriteConvergenceJson(std::ostream& out, const ConvergenceTexts& convergence) {
    out << ", \"convergence\": {\"caption\": " << JsonString(convergence.caption)
        << ", \"columns\": " << JsonArray(convergence.columns) << ", \"rows\": [";
    for (std::size_t r = 0; r < convergence.rows.size(); ++r) {
        const ConvergenceRow& row = convergence.rows[r];
        // Named as the top-level objects name them; the cells as the text form shows them.
        constexpr const char* names[] = {"estimate",   "error",        "bound",
                                         "iterations", "ruleEstimate", "ruleError"};
        out << (r ? ", " : "") << "{\"points\": " << row.points
            << ", \"inUse\": " << (row.inUse ? "true" : "false");
        for (std::size_t c = 1; c < row.cells.size() && c <= std::size(names); ++c)
            out << ", \"" << names[c - 1] << "\": " << JsonString(row.cells[c]);
        out << ", \"cells\": " << JsonArray(row.cells) << "}";
    }
    out << "], \"note\": " << JsonString(convergence.note) << "}";
}

// A ledger's figure, or null where it has none.
std::string JsonText(const std::string& text) {
    return text.empty() ? "null" : JsonString(text);
}

void WriteRuleJson(std::ostream& out, const std::string& spelling, const RuleLedger& ledger) {
    out << ", \"arithmetic\": {\"rule\": " << JsonString(spelling);
    if (ledger.estimate.empty()) {
        out << ", \"message\": " << JsonString(ledger.stop) << "}";
        return;
    }
    out << ", \"estimate\": " << JsonString(ledger.estimate)
        << ", \"interpolation\": " << JsonText(ledger.interpolation)
        << ", \"table\": " << JsonText(ledger.table)
        << ", \"arithmetic\": " << JsonText(ledger.arithmetic)
        << ", \"error\": " << JsonText(ledger.error) << "}";
}

} // namespace

std::string JsonString(const std::string& bytes) {
    std::string json = "\"";
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = SequenceLength(bytes, i);
        if (length == 0) {
            json += "\\ufffd";
            ++i;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
        } else {
            json.append(bytes, i, length);
        }
        i += length;
    }
    return json + "\"";
}

std::string DocumentTable(const TextTable& table, Format format) {
    return format == Format::Latex  ? LatexTable(table)
           : format == Format::Html ? HtmlTable(table)
                                    : MarkdownTable(table);
}

std::string DocumentStart(Format format) {
    if (format != Format::Html)
        return {};
    return "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\" />\n<title>" +
           HtmlText(ReportTitle) + "</title>\n<style>\n" + std::string(ReportStyle) +
           "</style>\n</head>\n<body>\n<h1>" + HtmlText(ReportTitle) + "</h1>\n";
}

std::string DocumentEnd(Format format) {
    return format == Format::Html ? "</body>\n</html>\n" : "";
}

void ResultWriter::Begin() {
    if (IsDocument(format_)) {
        results_.columns.assign(ResultCaptions.begin(), ResultCaptions.end());
        if (!rule_.empty())
            results_.columns.emplace_back(RuleEstimateColumn);
        results_.columns.emplace_back("Note");
        return;
    }
    switch (format_) {
    case Format::Text: {
        std::string line;
        for (std::size_t k = 0; k < ResultCaptions.size(); ++k)
            Pad(line, std::string(ResultCaptions[k]), kWidths[k]);
        if (!rule_.empty())
            Pad(line, std::string(RuleEstimateColumn), kRuleWidth);
        out_ << line << "Note\n";
        break;
    }
    case Format::Tsv:
        for (const std::string_view caption : ResultCaptions)
            out_ << caption << '\t';
        if (!rule_.empty())
            out_ << RuleEstimateColumn << '\t';
        out_ << "Note\n";
        break;
    case Format::Json:
        out_ << "[";
        break;
    case Format::Latex: // the documents, above
    case Format::Markdown:
    case Format::Html:
    case Format::Gift: // only with --sheet
    case Format::Moodle:
        break;
    }
}

void ResultWriter::Write(const AngleResult& result) {
    const bool tsv = format_ == Format::Tsv;
    const std::array<std::string, 5> fields = Fields(result, mark_, tsv);
    if (IsDocument(format_)) {
        std::vector<std::string> row(fields.begin(), fields.end());
        if (!rule_.empty())
            row.push_back(RuleCell(result));
        row.push_back(Note(result, mark_, false));
        results_.rows.push_back(std::move(row));
        if (result.working)
            extras_.push_back(WorkingTable(*result.working));
        if (result.form)
            extras_.push_back(FormTable(*result.form));
        if (result.convergence)
            extras_.push_back(ConvergenceTable(*result.convergence));
        return;
    }
    switch (format_) {
    case Format::Text: {
        std::string line;
        for (std::size_t k = 0; k < fields.size(); ++k)
            Pad(line, fields[k], kWidths[k]);
        if (!rule_.empty())
            Pad(line, RuleCell(result), kRuleWidth);
        line += Note(result, mark_, false);
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out_ << line << '\n';
        if (result.working)
            WriteWorkingText(out_, *result.working);
        if (result.form)
            WriteFormText(out_, *result.form);
        if (result.convergence)
            WriteConvergenceText(out_, *result.convergence);
        break;
    }
    case Format::Tsv:
        for (const std::string& field : fields)
            out_ << field << '\t';
        if (!rule_.empty())
            out_ << RuleCell(result) << '\t';
        out_ << Note(result, mark_, true) << '\n';
        if (result.working) // as the window's Copy writes it
            out_ << WorkingCopyText(*result.working) << '\n';
        if (result.form)
            out_ << FormCopyText(*result.form) << '\n';
        if (result.convergence)
            out_ << ConvergenceCopyText(*result.convergence) << '\n';
        break;
    case Format::Json:
        out_ << (first_ ? "\n" : ",\n") << "{\"line\": " << result.line
             << ", \"angle\": " << JsonString(result.angle);
        if (result.results) {
            const ResultTexts& r = *result.results;
            out_ << ", \"readAsZero\": " << (result.readAsZero ? "true" : "false")
                 << ", \"estimate\": " << JsonString(r.estimate)
                 << ", \"sine\": " << JsonString(r.sine) << ", \"error\": " << JsonString(r.error)
                 << ", \"iterations\": " << JsonString(r.steps);
        } else {
            out_ << ", \"message\": " << JsonString(result.message);
        }
        if (result.working)
            WriteWorkingJson(out_, *result.working);
        if (result.form)
            WriteFormAs(out_, *result.form, Format::Json);
        if (result.rule)
            WriteRuleJson(out_, rule_, *result.rule);
        if (result.convergence)
            WriteConvergenceJson(out_, *result.convergence);
        out_ << "}";
        break;
    case Format::Latex: // the documents, above
    case Format::Markdown:
    case Format::Html:
    case Format::Gift: // only with --sheet
    case Format::Moodle:
        break;
    }
    first_ = false;
}

void WriteFormAs(std::ostream& out, const FormTexts& form, Format format) {
    if (format == Format::Json) {
        out << ", \"form\": ";
        WriteJsonValue(out, form);
    } else {
        WriteFormText(out, form);
    }
}

void WriteWorkingAs(std::ostream& out, const WorkingTexts& working, Format format) {
    if (format == Format::Json)
        WriteWorkingJson(out, working);
    else
        WriteWorkingText(out, working);
}

void ResultWriter::End() {
    if (IsDocument(format_)) {
        out_ << DocumentStart(format_) << DocumentTable(results_, format_);
        for (const TextTable& extra : extras_)
            out_ << '\n' << DocumentTable(extra, format_);
        out_ << DocumentEnd(format_);
        return;
    }
    if (format_ == Format::Json)
        out_ << (first_ ? "]\n" : "\n]\n");
}

} // namespace kelmora::cli
