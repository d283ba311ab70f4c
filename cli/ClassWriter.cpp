/*
 * Writes checked answers in the chosen format, keeps count of them and closes with a summary. The
 * calls go Begin, then Write for each answer, then End. Text, tsv and JSON reach the stream as
 * each answer comes, while document formats collect rows in table_ and are written whole by End.
 * If the summary alone is asked for, Begin writes nothing, Write only counts, and End puts out the
 * summary in the chosen format. Headings and rows are built in separate places, so a column added
 * to one must be added at the same position in the other.
 */
#include "cli/ClassWriter.h"

#include "cli/EchoedField.h"
#include "cli/JsonRecord.h"
#include "cli/Output.h"
#include "records/CheckRecords.h"

namespace kelmora::cli {

namespace {

// "window (likely), samples (possible)".
std::string SlipKinds(const CheckResult& result) {
    std::string kinds;
    for (const Slip& slip : result.slips)
        kinds.append(kinds.empty() ? "" : ", ")
            .append(slip.kind + " (" + std::string(CertaintyName(slip.certainty)) + ")");
    return kinds;
}

// What explains the verdict best: the first slip, or why no slip does, or the term that differs;
// for an estimate that is right, the table's first differing entry, by its slip where one gives
// it.
std::string Explanation(const CheckedAnswer& answer) {
    if (!answer.result)
        return answer.message;
    const CheckResult& r = *answer.result;
    if (!r.slips.empty())
        return r.slips.front().text;
    // Reached only when the estimate has no slips of its own, so a slip in the estimate is
    // preferred to anything found in the table.
    if (r.estimateVerdict == PartVerdict::Correct && answer.tableau && !answer.tableau->correct)
        return answer.tableau->slips.empty() ? answer.tableau->line
                                             : answer.tableau->slips.front().text;
    return !r.nothing.empty() ? r.nothing : r.termLine;
}

// "denominator (likely), entry-copied (possible)".
std::string TableSlipKinds(const CheckedAnswer& answer) {
    if (!answer.tableau)
        return {};
    // A temporary result carries the table's slips, so that SlipKinds words both lists in the same
    // way.
    CheckResult slipsOnly;
    slipsOnly.slips = answer.tableau->slips;
    return SlipKinds(slipsOnly);
}

// The tsv header is written in this order, and WriteLine pushes its fields in the same order
// without naming them. Moving a name here without moving its push there would put values under the
// wrong heading.
constexpr const char* kOwnColumns[] = {
    "angle", "estimate", "expected",        "verdict",     "decimals",      "firstDifferingDecimal",
    "slips", "text",     "explanation",     "error",       "expectedError", "errorVerdict",
    "term",  "notes",    "estimateVerdict", "termVerdicts"};

// A passed-through column's name in text and tsv: one that Kelmora's own columns also have
// gets " (file)" after it, so that no two columns share a name.
std::string PassedName(const std::string& name) {
    // The match ignores case but the file's spelling is kept: "Verdict" becomes "Verdict (file)".
    // The whole list counts in text and documents too, so a column called "notes" is renamed there
    // although they have no such heading of their own.
    for (const char* own : kOwnColumns)
        if (AsciiLower(name) == AsciiLower(own))
            return name + " (file)";
    return name;
}

std::string Joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text.append(i ? between : "").append(parts[i]);
    return text;
}

} // namespace

ClassWriter::ClassWriter(std::ostream& out, const Options& options, char mark,
                         const ClassColumns& columns)
    : out_(out), format_(options.format), summaryAlone_(options.summary), mark_(mark),
      columns_(columns), summary_(columns) {}

// TableRow must give its cells in this same order: the passed columns, then these five.
std::vector<std::string> ClassWriter::TableColumns(const ClassColumns& columns) {
    std::vector<std::string> names;
    for (const std::size_t c : columns.passed)
        names.push_back(PassedName(columns.names[c]));
    names.insert(names.end(), {"angle", "estimate", "expected", "verdict", "explanation"});
    return names;
}

std::vector<std::string> ClassWriter::TableRow(const CheckedAnswer& a, const ClassColumns& columns,
                                               char mark) {
    std::vector<std::string> row;
    for (std::size_t i = 0; i < columns.passed.size(); ++i)
        row.push_back(EchoedField(i < a.passed.size() ? a.passed[i] : std::string(), mark, false));
    // Null for a stopped answer, which then shows an empty expected value, the verdict "stopped"
    // and its message as the explanation.
    const CheckResult* r = a.result ? &*a.result : nullptr;
    row.insert(row.end(), {EchoedField(a.angle, mark, false), EchoedField(a.estimate, mark, false),
                           r ? r->expected : std::string(),
                           std::string(r ? VerdictName(r->verdict) : "stopped"),
                           EchoedField(Explanation(a), mark, false)});
    return row;
}

// Counting comes before the choice to print, so the summary and the totals are right even when no
// line is written. A stopped answer raises checked_ but not correct_.
void ClassWriter::Write(const CheckedAnswer& answer) {
    summary_.Add(answer);
    ++checked_;
    correct_ += answer.result && answer.result->verdict == CheckResult::Verdict::Correct;
    if (!summaryAlone_)
        WriteLine(answer);
}

void ClassWriter::WriteSummary() {
    const TextTable table = summary_.Table();
    if (IsDocument(format_)) {
        out_ << DocumentStart(format_) << DocumentTable(table, format_) << DocumentEnd(format_);
        return;
    }
    if (format_ == Format::Json) {
        summary_.WriteJson(out_);
        return;
    }
    const bool tsv = format_ == Format::Tsv;
    WriteFields(table.columns, tsv ? "\t" : "  ");
    for (const std::vector<std::string>& row : table.rows) {
        std::vector<std::string> cells;
        // The cells can hold student names copied from the input, so they go through EchoedField
        // like any other echoed text.
        for (const std::string& cell : row)
            cells.push_back(EchoedField(cell, mark_, tsv));
        WriteFields(cells, tsv ? "\t" : "  ");
    }
}

// Only text output gets these closing lines; added to tsv or JSON they would break the format for
// a program that reads it.
void ClassWriter::WriteBrief() {
    if (format_ != Format::Text)
        return;
    out_ << '\n';
    for (const std::string& line : summary_.Brief())
        out_ << EchoedField(line, mark_, false) << '\n';
}

void ClassWriter::Begin() {
    if (summaryAlone_)
        return;
    if (IsDocument(format_)) {
        // Only the headings are set here; the rows follow from WriteLine, and nothing is written
        // before End.
        table_.columns = TableColumns(columns_);
        return;
    }
    if (format_ == Format::Json) {
        // No line break yet: each object brings its own before it, so a class without answers
        // closes as "[]" on one line.
        out_ << "[";
        return;
    }
    const bool tsv = format_ == Format::Tsv;
    std::vector<std::string> header;
    for (const std::size_t c : columns_.passed)
        header.push_back(EchoedField(PassedName(columns_.names[c]), mark_, tsv));
    if (tsv) {
        for (const char* own : kOwnColumns)
            header.emplace_back(own);
        // Whether these two columns exist depends on the header and not on the line. WriteLine
        // tests the same condition, so the rows stay as wide as the header: 16 own fields, or 18
        // with a table.
        if (!columns_.entries.empty()) // a file with a table's entries: their check
            header.insert(header.end(), {"table", "tableSlips"});
    } else {
        // Text has four headings of its own; the rest of a result follows each row as indented
        // lines.
        header.insert(header.end(), {"angle", "estimate", "expected", "verdict"});
    }
    WriteFields(header, tsv ? "\t" : "  ");
}

void ClassWriter::WriteLine(const CheckedAnswer& a) {
    const bool tsv = format_ == Format::Tsv;
    const CheckResult* r = a.result ? &*a.result : nullptr;
    const std::string verdict(r ? VerdictName(r->verdict) : "stopped");
    if (IsDocument(format_)) {
        table_.rows.push_back(TableRow(a, columns_, mark_));
        return;
    }
    if (format_ == Format::Json) {
        // Kelmora's own keys at the top (with the file's id, where it has one), the file's
        // other columns under "fields", so that no name can clash.
        out_ << (first_ ? "\n" : ",\n") << "{\"line\": " << a.line;
        // Header names are distinct whatever their case, so at most one column matches and the key
        // is written once. The id is also repeated under "fields" with the file's other columns.
        for (std::size_t i = 0; i < columns_.passed.size(); ++i)
            if (AsciiLower(columns_.names[columns_.passed[i]]) == "id")
                out_ << ", \"id\": "
                     << JsonString(i < a.passed.size() ? a.passed[i] : std::string());
        out_ << ", \"fields\": {";
        for (std::size_t i = 0; i < columns_.passed.size(); ++i)
            out_ << (i ? ", " : "") << JsonString(columns_.names[columns_.passed[i]]) << ": "
                 << JsonString(i < a.passed.size() ? a.passed[i] : std::string());
        out_ << "}";
        out_ << ", \"angle\": " << JsonString(a.angle)
             << ", \"estimate\": " << JsonString(a.estimate);
        // Depends on the header, so the key is present on each line of such a file, even where the
        // field is blank.
        if (columns_.error)
            out_ << ", \"error\": " << JsonString(a.error);
        if (r) {
            WriteJsonFields(out_, *r);
            if (a.tableau) {
                out_ << ", \"table\": {\"line\": " << JsonString(a.tableau->line)
                     << ", \"correct\": " << (a.tableau->correct ? "true" : "false")
                     << ", \"slips\": ";
                WriteJsonValue(out_, a.tableau->slips);
                out_ << "}";
            }
        } else {
            out_ << ", \"verdict\": \"" << verdict << '"';
            out_ << ", \"message\": " << JsonString(a.message);
        }
        out_ << "}";
        // From here on, objects are preceded by a comma, and End puts the closing bracket on a
        // line of its own.
        first_ = false;
        return;
    }
    // The first four own fields are shared by text and tsv; the tsv branch adds the others in the
    // order of kOwnColumns.
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < columns_.passed.size(); ++i)
        fields.push_back(
            EchoedField(i < a.passed.size() ? a.passed[i] : std::string(), mark_, tsv));
    fields.push_back(EchoedField(a.angle, mark_, tsv));
    fields.push_back(EchoedField(a.estimate, mark_, tsv));
    fields.push_back(r ? r->expected : std::string());
    fields.push_back(verdict);
    if (tsv) {
        // The number of decimals is given only where the estimate was compared; otherwise the
        // field is left empty but still pushed, so the columns after it don't shift.
        const bool compared = r && (r->estimateVerdict == PartVerdict::Correct ||
                                    r->estimateVerdict == PartVerdict::Differs);
        fields.push_back(compared ? std::to_string(r->decimals) : std::string());
        // Zero stands for no differing decimal and is written as an empty field, not as "0".
        fields.push_back(r && r->firstDifferingDecimal ? std::to_string(r->firstDifferingDecimal)
                                                       : std::string());
        fields.push_back(r ? SlipKinds(*r) : std::string());
        // For a stopped line both this field and the explanation after it hold the message, since
        // Explanation returns the message when there is no result.
        fields.push_back(EchoedField(r ? r->line : a.message, mark_, true));
        fields.push_back(EchoedField(Explanation(a), mark_, true));
        // The errors as numbers (x 100, the column says so): a spreadsheet reads " %" as
        // a percentage and shows another number.
        fields.push_back(EchoedField(ErrorNumber(a.error), mark_, true));
        fields.push_back(r ? std::string(ErrorNumber(r->expectedError)) : std::string());
        fields.push_back(r ? std::string(PartVerdictName(r->errorVerdict)) : std::string());
        fields.push_back(EchoedField(r ? r->termLine : std::string(), mark_, true));
        fields.push_back(EchoedField(r ? Joined(r->notes, "; ") : std::string(), mark_, true));
        fields.push_back(r ? std::string(PartVerdictName(r->estimateVerdict)) : std::string());
        // Each term's verdict in the window's order, "-" for a term not given.
        std::vector<std::string> terms;
        // A term that was not given still takes its place: of three terms with the middle one left
        // out, the second mark is "-", so the position tells the term.
        if (r)
            for (const PartVerdict term : r->termVerdicts)
                terms.emplace_back(term == PartVerdict::NotGiven ? "-" : PartVerdictName(term));
        fields.push_back(Joined(terms, " "));
        if (!columns_.entries.empty()) {
            // A stopped line has no table result even when the file has entry columns; two empty
            // fields are pushed so that its width still matches the header.
            fields.push_back(EchoedField(a.tableau ? a.tableau->line : std::string(), mark_, true));
            fields.push_back(TableSlipKinds(a));
        }
        WriteFields(fields, "\t");
        return;
    }
    WriteFields(fields, "  ");
    // Skips empty texts, so the parts of a result that don't apply leave no blank indented lines.
    const auto line = [&](const std::string& text) {
        if (!text.empty())
            out_ << "    " << EchoedField(text, mark_, false) << '\n';
    };
    if (!r) {
        line(a.message);
        return;
    }
    // Goes from the finding to its causes: the comparison lines first, then the slips that may
    // explain them, the text for when none does, and the notes. The table's part repeats that
    // order below.
    line(r->line);
    line(r->errorLine);
    line(r->termLine);
    for (const Slip& slip : r->slips)
        line(slip.kind + " (" + std::string(CertaintyName(slip.certainty)) + "): " + slip.text);
    line(r->nothing);
    for (const std::string& note : r->notes)
        line("note: " + note);
    if (a.tableau) {
        line(a.tableau->line);
        for (const Slip& slip : a.tableau->slips)
            line(slip.kind + " (" + std::string(CertaintyName(slip.certainty)) + "): " + slip.text);
        for (const std::string& note : a.tableau->notes)
            line("note: " + note);
    }
}

// Must be called once, after the last Write, since it closes what Begin opened. The summary alone
// replaces the rest of the output, so it returns before the other endings.
void ClassWriter::End() {
    if (summaryAlone_) {
        WriteSummary();
        return;
    }
    // Runs for a class without answers too, which gives a table with headings and no rows.
    if (IsDocument(format_))
        out_ << DocumentStart(format_) << DocumentTable(table_, format_) << DocumentEnd(format_);
    if (format_ == Format::Json)
        out_ << (first_ ? "]\n" : "\n]\n");
    // Returns at once unless the format is text, so documents, tsv and JSON end with what has been
    // written above.
    WriteBrief();
}

// The separator goes between fields and not after the last, so a row has exactly as many columns
// as fields; an empty list gives a bare line break.
void ClassWriter::WriteFields(const std::vector<std::string>& fields, const char* between) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        out_ << (i ? between : "") << fields[i];
    out_ << '\n';
}

} // namespace kelmora::cli
