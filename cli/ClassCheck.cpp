#include "cli/ClassCheck.h"
#include "cli/JsonRecord.h"

#include "cli/ClassSummary.h"
#include "cli/EchoedField.h"
#include "cli/Output.h"
#include "cli/QuotedFields.h"
#include "cli/RecordReader.h"
#include "cli/StreamErrors.h"
#include "cli/TableText.h"
#include "numbers/NumberText.h"
#include "records/CheckRecords.h"
#include "session/CountRanges.h"

#include <algorithm>
#include <cctype>
#include <future>
#include <thread>

namespace kelmora::cli {

namespace {

// More columns than any class file has; a line's fields past them are dropped.
constexpr std::size_t kMostColumns = 1024;
// Lines checked together, one share on each core, then written in order.
constexpr std::size_t kBatch = 256;
constexpr std::size_t kMostTerms = 16;

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Trimmed(const std::string& text) {
    return std::string(WithoutBlanks(text));
}

std::string FieldAt(const std::vector<std::string>& fields, std::optional<std::size_t> at) {
    return at && *at < fields.size() ? Trimmed(fields[*at]) : std::string();
}

// "samples 20 is not from 3 to 17": a line's own count, checked as --samples and --points are.
std::optional<std::string> CountProblem(const std::string& name, const std::string& text,
                                        std::int32_t fewest, std::int32_t most,
                                        std::int32_t& count) {
    const auto value = ParseWholeNumber(text);
    if (!value)
        return name + " '" + text + "' is not a whole number";
    if (*value < fewest || *value > most)
        return name + " " + text + " is not from " + std::to_string(fewest) + " to " +
               std::to_string(most);
    count = *value;
    return std::nullopt;
}

// "window (likely), samples (possible)".
std::string SlipKinds(const CheckResult& result) {
    std::string kinds;
    for (const Slip& slip : result.slips)
        kinds.append(kinds.empty() ? "" : ", ")
            .append(slip.kind + " (" + std::string(CertaintyName(slip.certainty)) + ")");
    return kinds;
}

// What explains the verdict best: the first slip, or why no slip does, or the term that differs.
std::string Explanation(const CheckedAnswer& answer) {
    if (!answer.result)
        return answer.message;
    const CheckResult& r = *answer.result;
    if (!r.slips.empty())
        return r.slips.front().text;
    return !r.nothing.empty() ? r.nothing : r.termLine;
}

constexpr const char* kOwnColumns[] = {
    "angle", "estimate", "expected",        "verdict",     "decimals",      "firstDifferingDecimal",
    "slips", "text",     "explanation",     "error",       "expectedError", "errorVerdict",
    "term",  "notes",    "estimateVerdict", "termVerdicts"};

// A passed-through column's name in text and tsv: one that Kelmora's own columns also have
// gets " (file)" after it, so that no two columns share a name.
std::string PassedName(const std::string& name) {
    for (const char* own : kOwnColumns)
        if (Lower(name) == Lower(own))
            return name + " (file)";
    return name;
}

std::string Joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text.append(i ? between : "").append(parts[i]);
    return text;
}

class CheckWriter {
public:
    CheckWriter(std::ostream& out, Format format, char mark, const ClassColumns& columns)
        : out_(out), format_(format), mark_(mark), columns_(columns) {}

    // The class's counts alone, in the format asked for (--summary).
    void WriteSummary(const ClassSummary& summary) {
        const TextTable table = summary.Table();
        if (IsDocument(format_)) {
            out_ << DocumentStart(format_) << DocumentTable(table, format_) << DocumentEnd(format_);
            return;
        }
        if (format_ == Format::Json) {
            summary.WriteJson(out_);
            return;
        }
        const bool tsv = format_ == Format::Tsv;
        WriteFields(table.columns, tsv ? "\t" : "  ");
        for (const std::vector<std::string>& row : table.rows) {
            std::vector<std::string> cells;
            for (const std::string& cell : row)
                cells.push_back(EchoedField(cell, mark_, tsv));
            WriteFields(cells, tsv ? "\t" : "  ");
        }
    }

    // After the rows, in text: the class in brief.
    void WriteBrief(const ClassSummary& summary) {
        if (format_ != Format::Text)
            return;
        out_ << '\n';
        for (const std::string& line : summary.Brief())
            out_ << EchoedField(line, mark_, false) << '\n';
    }

    void Begin() {
        if (IsDocument(format_)) {
            for (const std::size_t c : columns_.passed)
                table_.columns.push_back(PassedName(columns_.names[c]));
            table_.columns.insert(table_.columns.end(),
                                  {"angle", "estimate", "expected", "verdict", "explanation"});
            return;
        }
        if (format_ == Format::Json) {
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
        } else {
            header.insert(header.end(), {"angle", "estimate", "expected", "verdict"});
        }
        WriteFields(header, tsv ? "\t" : "  ");
    }

    void Write(const CheckedAnswer& a) {
        const bool tsv = format_ == Format::Tsv;
        const CheckResult* r = a.result ? &*a.result : nullptr;
        const std::string verdict(r ? VerdictName(r->verdict) : "stopped");
        if (IsDocument(format_)) {
            std::vector<std::string> row;
            for (std::size_t i = 0; i < columns_.passed.size(); ++i)
                row.push_back(
                    EchoedField(i < a.passed.size() ? a.passed[i] : std::string(), mark_, false));
            row.insert(row.end(),
                       {EchoedField(a.angle, mark_, false), EchoedField(a.estimate, mark_, false),
                        r ? r->expected : std::string(), verdict,
                        EchoedField(Explanation(a), mark_, false)});
            table_.rows.push_back(std::move(row));
            return;
        }
        if (format_ == Format::Json) {
            // Kelmora's own keys at the top (with the file's id, where it has one), the file's
            // other columns under "fields", so that no name can clash.
            out_ << (first_ ? "\n" : ",\n") << "{\"line\": " << a.line;
            for (std::size_t i = 0; i < columns_.passed.size(); ++i)
                if (Lower(columns_.names[columns_.passed[i]]) == "id")
                    out_ << ", \"id\": "
                         << JsonString(i < a.passed.size() ? a.passed[i] : std::string());
            out_ << ", \"fields\": {";
            for (std::size_t i = 0; i < columns_.passed.size(); ++i)
                out_ << (i ? ", " : "") << JsonString(columns_.names[columns_.passed[i]]) << ": "
                     << JsonString(i < a.passed.size() ? a.passed[i] : std::string());
            out_ << "}";
            out_ << ", \"angle\": " << JsonString(a.angle)
                 << ", \"estimate\": " << JsonString(a.estimate);
            if (columns_.error)
                out_ << ", \"error\": " << JsonString(a.error);
            if (r)
                WriteJsonFields(out_, *r);
            else {
                out_ << ", \"verdict\": \"" << verdict << '"';
                out_ << ", \"message\": " << JsonString(a.message);
            }
            out_ << "}";
            first_ = false;
            return;
        }
        std::vector<std::string> fields;
        for (std::size_t i = 0; i < columns_.passed.size(); ++i)
            fields.push_back(
                EchoedField(i < a.passed.size() ? a.passed[i] : std::string(), mark_, tsv));
        fields.push_back(EchoedField(a.angle, mark_, tsv));
        fields.push_back(EchoedField(a.estimate, mark_, tsv));
        fields.push_back(r ? r->expected : std::string());
        fields.push_back(verdict);
        if (tsv) {
            const bool compared = r && (r->estimateVerdict == PartVerdict::Correct ||
                                        r->estimateVerdict == PartVerdict::Differs);
            fields.push_back(compared ? std::to_string(r->decimals) : std::string());
            fields.push_back(r && r->firstDifferingDecimal
                                 ? std::to_string(r->firstDifferingDecimal)
                                 : std::string());
            fields.push_back(r ? SlipKinds(*r) : std::string());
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
            if (r)
                for (const PartVerdict term : r->termVerdicts)
                    terms.emplace_back(term == PartVerdict::NotGiven ? "-" : PartVerdictName(term));
            fields.push_back(Joined(terms, " "));
            WriteFields(fields, "\t");
            return;
        }
        WriteFields(fields, "  ");
        const auto line = [&](const std::string& text) {
            if (!text.empty())
                out_ << "    " << EchoedField(text, mark_, false) << '\n';
        };
        if (!r) {
            line(a.message);
            return;
        }
        line(r->line);
        line(r->errorLine);
        line(r->termLine);
        for (const Slip& slip : r->slips)
            line(slip.kind + " (" + std::string(CertaintyName(slip.certainty)) + "): " + slip.text);
        line(r->nothing);
        for (const std::string& note : r->notes)
            line("note: " + note);
    }

    void End() {
        if (IsDocument(format_))
            out_ << DocumentStart(format_) << DocumentTable(table_, format_)
                 << DocumentEnd(format_);
        if (format_ == Format::Json)
            out_ << (first_ ? "]\n" : "\n]\n");
    }

private:
    void WriteFields(const std::vector<std::string>& fields, const char* between) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            out_ << (i ? between : "") << fields[i];
        out_ << '\n';
    }

    std::ostream& out_;
    Format format_;
    char mark_;
    const ClassColumns& columns_;
    bool first_ = true;
    TextTable table_; // LaTeX and Markdown: the whole class, at the end
};

} // namespace

ClassColumns ReadClassHeader(const std::vector<std::string>& header) {
    ClassColumns columns;
    columns.names = header;
    // Every column has a name, and no two the same.
    for (std::size_t c = 0; c < header.size(); ++c) {
        std::string& name = columns.names[c];
        name = Trimmed(name);
        if (name.empty())
            name = "column " + std::to_string(c + 1);
        for (std::size_t before = 0; before < c; ++before)
            if (Lower(columns.names[before]) == Lower(name))
                throw UsageError("the answers' header names the column '" + name +
                                 "' twice (columns " + std::to_string(before + 1) + " and " +
                                 std::to_string(c + 1) + ")");
    }
    std::optional<std::size_t> angle, estimate;
    columns.terms.resize(kMostTerms);
    for (std::size_t c = 0; c < header.size(); ++c) {
        const std::string name = Lower(columns.names[c]);
        const auto take = [&](std::optional<std::size_t>& slot) {
            slot = c;
            return true;
        };
        bool own = false;
        if (name == "angle")
            own = take(angle);
        else if (name == "estimate")
            own = take(estimate);
        else if (name == "error")
            own = take(columns.error);
        else if (name == "samples")
            own = take(columns.samples);
        else if (name == "points")
            own = take(columns.points);
        else if (name == "arithmetic")
            own = take(columns.arithmetic);
        else if (name == "decimals")
            own = take(columns.decimals);
        else if (name.rfind("term", 0) == 0) {
            const auto k = ParseWholeNumber(name.substr(4));
            if (k && *k >= 1 && *k <= static_cast<std::int32_t>(kMostTerms) &&
                name.substr(4).front() != ' ')
                own = take(columns.terms[static_cast<std::size_t>(*k - 1)]);
        }
        if (!own)
            columns.passed.push_back(c);
    }
    for (const auto& [slot, name] : {std::pair(&angle, "angle"), std::pair(&estimate, "estimate")})
        if (!*slot)
            throw UsageError("the answers' header has no column " + std::string(name));
    columns.angle = *angle;
    columns.estimate = *estimate;
    while (!columns.terms.empty() && !columns.terms.back())
        columns.terms.pop_back();
    return columns;
}

CheckedAnswer CheckLine(const ClassColumns& columns, const std::vector<std::string>& fields,
                        const Exercise& table, int tolerance, std::size_t line) {
    CheckedAnswer a;
    a.line = line;
    for (const std::size_t c : columns.passed)
        a.passed.push_back(c < fields.size() ? fields[c] : std::string());
    a.angle = FieldAt(fields, columns.angle);
    a.estimate = FieldAt(fields, columns.estimate);
    Exercise exercise = table;
    exercise.angle = a.angle;
    if (!IsNumber(a.angle, exercise.mark)) {
        a.message = "the angle '" + a.angle + "' is not a number";
        return a;
    }
    if (const std::string samples = FieldAt(fields, columns.samples); !samples.empty())
        if (const auto problem =
                CountProblem("samples", samples, FewestSamples, MostSamples, exercise.samples)) {
            a.message = *problem;
            return a;
        }
    if (const std::string points = FieldAt(fields, columns.points); !points.empty()) {
        if (const auto problem = CountProblem("points", points, FewestPoints,
                                              MostPoints(exercise.samples), exercise.points)) {
            a.message = *problem;
            return a;
        }
    } else {
        exercise.points = std::min(exercise.points, MostPoints(exercise.samples));
    }
    if (const std::string rule = FieldAt(fields, columns.arithmetic); !rule.empty()) {
        const auto parsed = ParseArithmeticRule(rule);
        if (!parsed) {
            a.message = "arithmetic '" + rule + "' is not a rule";
            return a;
        }
        exercise.rule = *parsed;
    }
    if (const std::string decimals = FieldAt(fields, columns.decimals); !decimals.empty())
        if (const auto problem =
                CountProblem("decimals", decimals, 1, MostAskedDecimals, exercise.decimals)) {
            a.message = *problem;
            return a;
        }
    a.error = FieldAt(fields, columns.error);
    Answer answer{a.estimate, a.error, {}, columns.error.has_value()};
    for (const auto& term : columns.terms)
        answer.terms.push_back(FieldAt(fields, term));
    a.result = CheckAnswer(exercise, answer, tolerance, 1); // the lines share the cores
    return a;
}

std::pair<std::size_t, std::size_t> CheckClass(std::istream& in, const std::string& name,
                                               const Options& options, const Exercise& exercise,
                                               char mark, std::ostream& out) {
    const std::string answers =
        name == "standard input" ? "the answers on standard input" : "the answers " + name;
    RecordReader reader(in, TableLineLimit);
    const auto notText = [&] {
        return TableError(answers + " are not text: a NUL byte on line " +
                          std::to_string(reader.Line()));
    };
    std::string record;
    RecordReader::Read read = reader.Next(record, false); // a header too long ends the reading
    if (read == RecordReader::Read::TooLong)
        throw TableError(answers + ": the header is longer than " + std::to_string(TableLineLimit) +
                         " bytes");
    if (read == RecordReader::Read::NotText)
        throw notText();
    if (read == RecordReader::Read::End) {
        if (const std::string failure = ReadFailure(in); !failure.empty())
            throw StreamError("cannot read " + answers + ": " + failure);
        throw UsageError(answers + " have no header row");
    }
    SkipByteOrderMark(record);
    const char separator = FieldSeparator(record);
    const ClassColumns columns =
        ReadClassHeader(SplitQuotedFields(record, kMostColumns, separator));
    const std::size_t width = columns.names.size();
    CheckWriter writer(out, options.format, mark, columns);
    ClassSummary summary(columns);
    if (!options.summary)
        writer.Begin();
    std::size_t correct = 0, checked = 0;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    bool ended = false;
    while (!ended) {
        // A batch of records, split into fields (a record past the bound, or of another width
        // than the header's, answered at once with its cause).
        struct Line {
            std::size_t number;
            std::vector<std::string> fields;
            std::string problem;
        };
        std::vector<Line> batch;
        std::vector<CheckedAnswer> results;
        while (batch.size() < kBatch) {
            read = reader.Next(record);
            if (read == RecordReader::Read::End) {
                ended = true;
                break;
            }
            if (read == RecordReader::Read::NotText)
                throw notText();
            const std::size_t number = reader.Line();
            if (read == RecordReader::Read::TooLong) {
                batch.push_back(
                    {number,
                     {},
                     "longer than " + std::to_string(TableLineLimit) + " bytes, not read"});
                continue;
            }
            if (record.find_first_not_of(" \t;,") == std::string::npos)
                continue; // an empty line, or a spreadsheet's empty row
            std::vector<std::string> fields = SplitQuotedFields(record, kMostColumns, separator);
            std::string problem;
            if (fields.size() != width)
                problem = "line " + std::to_string(number) + " has " +
                          std::to_string(fields.size()) +
                          (fields.size() == 1 ? " field" : " fields") + ", the header " +
                          std::to_string(width);
            batch.push_back({number, std::move(fields), std::move(problem)});
        }
        results.resize(batch.size());
        const auto work = [&](std::size_t from, std::size_t step) {
            for (std::size_t i = from; i < batch.size(); i += step) {
                if (!batch[i].problem.empty()) {
                    results[i].line = batch[i].number;
                    for (const std::size_t c : columns.passed)
                        results[i].passed.push_back(c < batch[i].fields.size() ? batch[i].fields[c]
                                                                               : std::string());
                    results[i].message = batch[i].problem;
                    continue;
                }
                results[i] = CheckLine(columns, batch[i].fields, exercise, options.tolerance,
                                       batch[i].number);
            }
        };
        const std::size_t step =
            std::max<std::size_t>(1, std::min<std::size_t>(cores, batch.size()));
        std::vector<std::future<void>> shares;
        for (std::size_t k = 1; k < step; ++k)
            shares.push_back(std::async(std::launch::async, work, k, step));
        work(0, step);
        for (auto& share : shares)
            share.get();
        for (const CheckedAnswer& answer : results) {
            summary.Add(answer);
            if (!options.summary)
                writer.Write(answer);
            CheckWritten(out);
            ++checked;
            correct += answer.result && answer.result->verdict == CheckResult::Verdict::Correct;
        }
    }
    if (const std::string failure = ReadFailure(in); !failure.empty())
        throw StreamError("cannot read " + answers + ": " + failure);
    if (options.summary) {
        writer.WriteSummary(summary);
    } else {
        writer.End();
        writer.WriteBrief(summary);
    }
    return {correct, checked};
}

} // namespace kelmora::cli
