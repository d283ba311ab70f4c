#pragma once

#include "check/Check.h"
#include "check/TableauCheck.h"
#include "cli/Options.h"
#include "cli/RecordReader.h"
#include "cli/TableText.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kelmora::cli {

// The columns of a class's answers, found by their header's names (case-insensitive): angle and
// estimate, and the optional error (which asks the error of every line), samples, points,
// arithmetic, decimals and term1 to term16; every other column passed through, in its order.
struct ClassColumns {
    std::size_t angle = 0, estimate = 0;
    std::optional<std::size_t> error, samples, points, arithmetic, decimals;
    std::vector<std::optional<std::size_t>> terms; // term1, term2, ...
    // A table's entries: Newton's ddK_I (f[xI..xI+K]) or Neville's pI_J (P[I..J]), and the
    // form column that names the line's form (else the entries' own).
    struct Entry {
        std::size_t column;
        FormKind kind;
        std::int32_t order, from;
    };
    std::vector<Entry> entries;
    std::optional<std::size_t> form;
    std::vector<std::size_t> passed;
    std::vector<std::string> names; // the header as read
};

// A header without angle or estimate, or one that names a column twice, is a UsageError naming
// the column; a column without a name is called "column 5" (by its place, from 1).
ClassColumns ReadClassHeader(const std::vector<std::string>& header);

// One answer checked: its line, the passed-through fields, the angle and the answer as given,
// and the check's result, or the message that kept the line from being checked (a bad count,
// an angle that is not a number, a line past the length bound).
struct CheckedAnswer {
    std::size_t line = 0;
    std::vector<std::string> passed;
    std::string angle, estimate, error;
    std::optional<CheckResult> result;
    std::optional<TableauResult> tableau; // when the file gives a table's entries
    std::string message;
};

// Checks one line of answers against the exercise (`exercise`: the table and the options'
// counts, angle and rule, which a line's own columns override).
CheckedAnswer CheckLine(const ClassColumns& columns, const std::vector<std::string>& fields,
                        const Exercise& exercise, int tolerance, std::size_t line);

// "Angle" as "angle": the header's names are compared so.
std::string AsciiLower(std::string text);

// A class's answers read and checked a batch at a time, so that a view can show its progress
// between batches and the command line writes each batch before it reads the next.
class ClassRun {
public:
    // Reads the header (as CheckClass says); `in` outlives the run.
    ClassRun(std::istream& in, const std::string& name, const Options& options,
             const Exercise& exercise);
    const ClassColumns& Columns() const { return columns_; }
    // The next records, at most `most`, checked on up to `threads` cores (0: every core), in
    // the input's order; empty once the answers have ended.
    std::vector<CheckedAnswer> Next(std::size_t most, int threads = 0);

private:
    TableError NotText() const;

    std::istream& in_;
    std::string answers_; // "the answers answers.csv", as the messages name them
    RecordReader reader_;
    char separator_ = ',';
    ClassColumns columns_;
    Exercise exercise_;
    int tolerance_;
    bool ended_ = false;
};

// Reads a class's answers record by record as a spreadsheet writes them (a header row first,
// which chooses the separator; a quoted field may hold line breaks; each record at most
// TableLineLimit bytes), checks each (on every core, a batch at a time) and writes each result
// in the input's order, in the format asked for. A record whose fields are more or fewer than
// the header's is stopped with that cause. `name` names the input in messages ("answers.csv",
// "standard input"). Returns how many answers were correct and how many were read.
std::pair<std::size_t, std::size_t> CheckClass(std::istream& in, const std::string& name,
                                               const Options& options, const Exercise& exercise,
                                               char mark, std::ostream& out);

} // namespace kelmora::cli
