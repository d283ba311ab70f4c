#pragma once

#include "cli/ClassCheck.h"
#include "core/TableFormats.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kelmora::cli {

// A class's answers counted: how many, each verdict's count, and each slip kind's students,
// the likely readings apart from the possible ones — what a teacher says in the next lesson
// ("9 students took the 3 rows nearest x"). A student is named by the file's id, else by the
// line.
class ClassSummary {
public:
    explicit ClassSummary(const ClassColumns& columns);
    void Add(const CheckedAnswer& answer);

    // The summary as a table: a row a verdict, then a row a slip kind and certainty, the most
    // students first (kinds in the order they were first met among equals), with its students.
    TextTable Table() const;
    inline static constexpr std::string_view Columns[] = {"verdict or slip", "answers", "students"};
    // In brief, for the last lines of the text format: "15 of 30 correct, 12 differ, 3
    // missing" and "likely slips: window 9 (2, 5, 7, ...), points 4 (...)".
    std::vector<std::string> Brief() const;
    // As one json object: {"answers": 30, "verdicts": {"correct": 15, ...}, "slips": [{"kind",
    // "certainty", "count", "students": [...]}, ...]}.
    void WriteJson(std::ostream& out) const;

private:
    struct Group {
        std::string kind, certainty;
        std::vector<std::string> students;
    };
    std::vector<Group> Ranked() const;

    std::optional<std::size_t> id_; // among the passed-through columns
    std::size_t answers_ = 0;
    std::vector<std::pair<std::string, std::size_t>> verdicts_; // in the order first met
    std::vector<Group> groups_;
};

} // namespace kelmora::cli
