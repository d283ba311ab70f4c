/*
 * Turns a stream of separated records into checked answers, one for each record that is not blank.
 * The header is resolved once into column positions, and each later record is split with the same
 * separator and read through those positions. A line's own settings go into a copy of the
 * exercise, so they don't reach the next line. Records are read one after another, checked in
 * parallel a batch at a time and returned in the input's order. A fault in the header or the
 * stream throws and ends the run, while a bad line becomes an answer with a message and no result.
 */
#include "cli/ClassCheck.h"

#include "check/OnCores.h"
#include "cli/ClassWriter.h"
#include "cli/EchoedField.h"
#include "cli/QuotedFields.h"
#include "cli/RecordReader.h"
#include "cli/StreamErrors.h"
#include "cli/TableText.h"
#include "numbers/NumberText.h"
#include "records/CheckRecords.h"
#include "session/CountRanges.h"

#include <algorithm>
#include <cctype>

namespace kelmora::cli {

namespace {

// More columns than any class file has; a line's fields past them are dropped.
constexpr std::size_t kMostColumns = 1024;
// Lines checked together, one share on each core, then written in order.
constexpr std::size_t kBatch = 256;
// The highest K accepted in a "termK" heading; "term17" is passed through like a column of the
// file's own.
constexpr std::size_t kMostTerms = 16;

} // namespace

std::string AsciiLower(std::string text) {
    // std::tolower is undefined for negative values, so each char goes through unsigned char
    // first; a byte above 127 would otherwise be negative where char is signed.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

namespace {

std::string Trimmed(const std::string& text) {
    return std::string(WithoutBlanks(text));
}

// A column the header lacks and a line too short to reach it both give an empty string, so callers
// need one test for "not given".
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
    // Both bounds are allowed: with 3 to 17, 3 and 17 pass while 2 and 18 are refused.
    if (*value < fewest || *value > most)
        return name + " " + text + " is not from " + std::to_string(fewest) + " to " +
               std::to_string(most);
    // Written only once both tests have passed, so a refused text leaves the caller's count as it
    // was.
    count = *value;
    return std::nullopt;
}

// "dd2_0" (Newton's f[x0..x2]) or "p1_3" (Neville's P[1..3]), in the window's indices.
struct EntryColumn {
    FormKind kind;
    // Both kinds are reduced to the same pair: how many points lie past the first, and the first
    // point's index. "dd2_0" gives order 2 from 0, and "p1_3" gives order 3 - 1 = 2 from 1.
    std::int32_t order, from;
};
std::optional<EntryColumn> TableEntryColumn(const std::string& name) {
    const bool newton = name.rfind("dd", 0) == 0;
    if (!newton && name.rfind("p", 0) != 0)
        return std::nullopt;
    const std::string rest = name.substr(newton ? 2 : 1);
    // Other names that begin with "p" or "dd", such as "place", get this far and drop out here for
    // want of an underscore.
    const std::size_t bar = rest.find('_');
    if (bar == std::string::npos)
        return std::nullopt;
    const auto a = ParseWholeNumber(rest.substr(0, bar));
    const auto b = ParseWholeNumber(rest.substr(bar + 1));
    // Each number is bounded by 16 on its own, not their sum. The character test admits digits and
    // underscores alone, so a sign or a blank disqualifies the name whatever ParseWholeNumber
    // would accept.
    if (!a || !b || *a < 0 || *b < 0 || *a > 16 || *b > 16 ||
        !std::all_of(rest.begin(), rest.end(),
                     [](char c) { return c == '_' || (c >= '0' && c <= '9'); }))
        return std::nullopt;
    // Order 0 is refused in both forms, so "dd0_3" and "p2_2" are not entries and the caller
    // passes such columns through.
    if (newton)
        return *a >= 1 ? std::optional<EntryColumn>({FormKind::Newton, *a, *b}) : std::nullopt;
    return *b > *a ? std::optional<EntryColumn>({FormKind::Neville, *b - *a, *a}) : std::nullopt;
}

} // namespace

// Works in two passes: the first settles the names, which must be complete and distinct before the
// second gives each column a role. A column that gets no role lands in `passed`, in file order.
ClassColumns ReadClassHeader(const std::vector<std::string>& header) {
    ClassColumns columns;
    columns.names = header;
    // Every column has a name, and no two the same.
    for (std::size_t c = 0; c < header.size(); ++c) {
        std::string& name = columns.names[c];
        name = Trimmed(name);
        // The substitute name takes part in the duplicate test as well: a blank third heading
        // beside one that reads "column 3" is refused.
        if (name.empty())
            name = "column " + std::to_string(c + 1);
        // Names are compared trimmed and in lower case, so "Angle " and "angle" count as the same
        // column.
        for (std::size_t before = 0; before < c; ++before)
            if (AsciiLower(columns.names[before]) == AsciiLower(name))
                throw UsageError("the answers' header names the column '" + name +
                                 "' twice (columns " + std::to_string(before + 1) + " and " +
                                 std::to_string(c + 1) + ")");
    }
    std::optional<std::size_t> angle, estimate;
    columns.terms.resize(kMostTerms);
    for (std::size_t c = 0; c < header.size(); ++c) {
        const std::string name = AsciiLower(columns.names[c]);
        // Stores the current column's index and returns true, which lets each branch below record
        // the position and mark the column as taken in one statement.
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
        else if (name == "form")
            own = take(columns.form);
        else if (const auto entry = TableEntryColumn(name)) {
            columns.entries.push_back({c, entry->kind, entry->order, entry->from});
            own = true;
        } else if (name.rfind("term", 0) == 0) {
            // The digits after "term" choose the slot: "term3" fills terms[2]. A blank before the
            // number, as in "term 3", leaves the column unclaimed; front() is reached only after a
            // number was parsed.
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
    // Only trailing gaps are cut. With term1 and term3 the list keeps three slots, the second
    // empty, so a term's position still tells its number; with no term column the list ends up
    // empty.
    while (!columns.terms.empty() && !columns.terms.back())
        columns.terms.pop_back();
    return columns;
}

// Applies the line's own settings step by step and returns at the first bad one, with `message`
// set and `result` empty. The passed fields, angle and estimate are filled before any return, so a
// stopped line can still be shown with them.
CheckedAnswer CheckLine(const ClassColumns& columns, const std::vector<std::string>& fields,
                        const Exercise& table, int tolerance, std::size_t line) {
    CheckedAnswer a;
    a.line = line;
    // Passed fields are kept exactly as split, blanks included, unlike the fields read through
    // FieldAt.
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
    // Samples must be settled before this, because the upper bound for points is worked out from
    // the line's own sample count.
    if (const std::string points = FieldAt(fields, columns.points); !points.empty()) {
        if (const auto problem = CountProblem("points", points, FewestPoints,
                                              MostPoints(exercise.samples), exercise.points)) {
            a.message = *problem;
            return a;
        }
    } else {
        // A line that gives no points takes the exercise's, lowered to what its samples allow: if
        // 6 are asked for and MostPoints gives 4, it uses 4 and is not stopped.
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
    // The last member says whether the file has an error column at all, so a blank error field can
    // be told from a file that never asks for one.
    Answer answer{a.estimate, a.error, {}, columns.error.has_value()};
    for (const auto& term : columns.terms)
        answer.terms.push_back(FieldAt(fields, term));
    // The line's form: the estimate's, and its table's where the file gives one.
    if (const std::string form = FieldAt(fields, columns.form); !form.empty()) {
        const auto parsed = ParseFormKind(AsciiLower(form));
        if (!parsed) {
            a.message = "form '" + form + "' is not lagrange, newton or neville";
            return a;
        }
        exercise.form = *parsed;
    }
    a.result = CheckAnswer(exercise, answer, tolerance, 1); // the lines share the cores
    if (!columns.entries.empty()) {
        // The table in the line's form, else in the one its entries' columns name.
        const FormKind kind =
            exercise.form != FormKind::Lagrange ? exercise.form : columns.entries.front().kind;
        // Entries of the other kind are left out. If the exercise's form is Lagrange and the first
        // entry column is "p0_1", the Neville entries are checked and any "dd" columns are
        // ignored.
        std::vector<TableauEntry> entries;
        for (const ClassColumns::Entry& entry : columns.entries)
            if (entry.kind == kind)
                entries.push_back({entry.order, entry.from, FieldAt(fields, entry.column)});
        a.tableau = CheckTableau(exercise, kind, entries, tolerance);
        // A wrong table can only lower a correct verdict to Differs; any other verdict on the
        // estimate stays as it is.
        if (!a.tableau->correct && a.result->verdict == CheckResult::Verdict::Correct)
            a.result->verdict = CheckResult::Verdict::Differs;
    }
    return a;
}

// Consumes the header record, so the first call of Next starts at the first answer. Whatever is
// wrong with the header throws here, before any answer is read.
ClassRun::ClassRun(std::istream& in, const std::string& name, const Options& options,
                   const Exercise& exercise)
    : in_(in),
      answers_(name == "standard input" ? "the answers on standard input" : "the answers " + name),
      reader_(in, TableLineLimit), exercise_(exercise), tolerance_(options.tolerance) {
    std::string record;
    const RecordReader::Read read = reader_.Next(record, false); // a header too long ends it
    if (read == RecordReader::Read::TooLong)
        throw TableError(answers_ + ": the header is longer than " +
                         std::to_string(TableLineLimit) + " bytes");
    if (read == RecordReader::Read::NotText)
        throw NotText();
    if (read == RecordReader::Read::End) {
        // A failed read also shows up as the end of the input, so the stream is asked first;
        // otherwise a read error would be reported as a missing header.
        if (const std::string failure = ReadFailure(in); !failure.empty())
            throw StreamError("cannot read " + answers_ + ": " + failure);
        throw UsageError(answers_ + " have no header row");
    }
    // The mark has to go before the split, or it would stick to the first heading and a leading
    // "angle" would not be recognised.
    SkipByteOrderMark(record);
    // Chosen once from the header and used for each later record, so a line can't switch
    // separators.
    separator_ = FieldSeparator(record);
    columns_ = ReadClassHeader(SplitQuotedFields(record, kMostColumns, separator_));
}

TableError ClassRun::NotText() const {
    return TableError(answers_ + " are not text: a NUL byte on line " +
                      std::to_string(reader_.Line()));
}

// Reads serially, then checks in parallel. Blank records take no place in the batch, so with
// `most` above 0 an empty result means the input has ended, which is what CheckClass's loop relies
// on.
std::vector<CheckedAnswer> ClassRun::Next(std::size_t most, int threads) {
    // The records, split into fields (a record past the bound, or of another width than the
    // header's, answered at once with its cause).
    struct Line {
        std::size_t number;
        std::vector<std::string> fields;
        std::string problem;
    };
    std::vector<Line> batch;
    const std::size_t width = columns_.names.size();
    std::string record;
    while (!ended_ && batch.size() < most) {
        const RecordReader::Read read = reader_.Next(record);
        if (read == RecordReader::Read::End) {
            // Set before the failure test, so a call after the throw returns an empty batch and
            // does not read the stream again.
            ended_ = true;
            if (const std::string failure = ReadFailure(in_); !failure.empty())
                throw StreamError("cannot read " + answers_ + ": " + failure);
            break;
        }
        if (read == RecordReader::Read::NotText)
            throw NotText();
        const std::size_t number = reader_.Line();
        if (read == RecordReader::Read::TooLong) {
            batch.push_back(
                {number, {}, "longer than " + std::to_string(TableLineLimit) + " bytes, not read"});
            continue;
        }
        if (record.find_first_not_of(" \t;,") == std::string::npos)
            continue; // an empty line, or a spreadsheet's empty row
        std::vector<std::string> fields = SplitQuotedFields(record, kMostColumns, separator_);
        std::string problem;
        // A record of the wrong width keeps its fields, so its passed columns, such as an id, can
        // still be shown beside the cause.
        if (fields.size() != width)
            problem = "line " + std::to_string(number) + " has " + std::to_string(fields.size()) +
                      (fields.size() == 1 ? " field" : " fields") + ", the header " +
                      std::to_string(width);
        batch.push_back({number, std::move(fields), std::move(problem)});
    }
    // Sized beforehand so that each task writes its own element alone: no lock is needed, and the
    // order of the input holds whichever task finishes first.
    std::vector<CheckedAnswer> results(batch.size());
    OnCores(threads, batch.size(), [&](std::size_t i) {
        if (batch[i].problem.empty()) {
            results[i] =
                CheckLine(columns_, batch[i].fields, exercise_, tolerance_, batch[i].number);
            return;
        }
        // A stopped record gets its line, passed fields and message but no result. One that was
        // too long has no fields, so its passed columns are all empty strings.
        results[i].line = batch[i].number;
        for (const std::size_t c : columns_.passed)
            results[i].passed.push_back(c < batch[i].fields.size() ? batch[i].fields[c]
                                                                   : std::string());
        results[i].message = batch[i].problem;
    });
    return results;
}

std::pair<std::size_t, std::size_t> CheckClass(std::istream& in, const std::string& name,
                                               const Options& options, const Exercise& exercise,
                                               char mark, std::ostream& out) {
    // The run comes first because its constructor reads the header, whose columns the writer
    // needs.
    ClassRun run(in, name, options, exercise);
    ClassWriter writer(out, options, mark, run.Columns());
    writer.Begin();
    // Each batch is written in full before the next is read, so memory is bound by the batch and
    // not by the number of answers, except where the writer collects rows.
    for (std::vector<CheckedAnswer> batch; !(batch = run.Next(kBatch)).empty();)
        for (const CheckedAnswer& answer : batch) {
            writer.Write(answer);
            CheckWritten(out);
        }
    // Has to follow the last Write: the closing bracket, the collected rows and the summary are
    // put out here.
    writer.End();
    return {writer.Correct(), writer.Checked()};
}

} // namespace kelmora::cli
