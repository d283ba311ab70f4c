/*
 * Counts a class's answers as they arrive and renders the counts as a table, a few lines of text
 * or JSON. Add updates the total, the verdict counts and the groups of students who share a slip's
 * kind and certainty. Ranked sorts a copy of those groups, and the three renderings take their
 * order from it, so they list slips alike. Only counts and student labels are kept, so an answer
 * can be dropped once it has been added.
 */
#include "cli/ClassSummary.h"

#include "cli/Output.h"

#include <algorithm>
#include <cctype>

namespace kelmora::cli {

namespace {

// The verdicts in the order a teacher reads them.
constexpr std::string_view kVerdictOrder[] = {"correct", "differs", "missing", "not-a-number",
                                              "stopped"};

// A verdict after a count: "12 differ", "2 not a number".
std::string Counted(const std::string& verdict) {
    if (verdict == "differs")
        return "differ";
    if (verdict == "not-a-number")
        return "not a number";
    return verdict;
}

// With `most` 5, six students give the first five followed by ", ..."; exactly five are listed
// with no dots.
std::string Listed(const std::vector<std::string>& students, std::size_t most) {
    std::string text;
    for (std::size_t i = 0; i < students.size() && i < most; ++i)
        text.append(i ? ", " : "").append(students[i]);
    if (students.size() > most)
        text += ", ...";
    return text;
}

} // namespace

ClassSummary::ClassSummary(const ClassColumns& columns) {
    for (std::size_t i = 0; i < columns.passed.size(); ++i) {
        std::string name = columns.names[columns.passed[i]];
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The index is a place among the passed columns, not in the file. For the header "angle,
        // id, estimate", id is the file's column 1 but passed column 0.
        if (name == "id")
            id_ = i;
    }
    // Each verdict starts at zero, which fixes the order of output and gives Add an entry to
    // raise. A verdict with a name outside the list would raise the total alone.
    for (const std::string_view verdict : kVerdictOrder)
        verdicts_.emplace_back(std::string(verdict), 0);
}

void ClassSummary::Add(const CheckedAnswer& answer) {
    ++answers_;
    const std::string verdict(answer.result ? VerdictName(answer.result->verdict) : "stopped");
    for (auto& [name, count] : verdicts_)
        count += name == verdict;
    // A stopped answer counts in the total and under "stopped" but has no slips to group.
    if (!answer.result)
        return;
    const std::string student = id_ && *id_ < answer.passed.size() && !answer.passed[*id_].empty()
                                    ? answer.passed[*id_]
                                    : "line " + std::to_string(answer.line);
    std::vector<std::pair<std::string, std::string>> seen; // one count a student and kind
    std::vector<Slip> slips = answer.result->slips;        // the estimate's, then the table's
    if (answer.tableau)
        slips.insert(slips.end(), answer.tableau->slips.begin(), answer.tableau->slips.end());
    for (const Slip& slip : slips) {
        // The key spans the estimate's and the table's slips. Two "window (likely)" slips in one
        // answer count once, while "window (likely)" and "window (possible)" count in separate
        // groups.
        const std::pair key(slip.kind, std::string(CertaintyName(slip.certainty)));
        if (std::find(seen.begin(), seen.end(), key) != seen.end())
            continue;
        seen.push_back(key);
        auto group = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) {
            return g.kind == key.first && g.certainty == key.second;
        });
        if (group == groups_.end())
            group = groups_.insert(groups_.end(), Group{key.first, key.second, {}});
        // Repeats are removed within one answer only, so a student with two lines can be listed
        // twice, and a group's size is a number of answers.
        group->students.push_back(student);
    }
}

std::vector<ClassSummary::Group> ClassSummary::Ranked() const {
    std::vector<Group> ranked = groups_;
    std::stable_sort(ranked.begin(), ranked.end(), [](const Group& a, const Group& b) {
        // Certainty outranks size: a likely group of 1 comes before a possible group of 20. The
        // stable sort keeps groups of equal size in the order they were first met.
        if (a.certainty != b.certainty)
            return a.certainty == "likely";
        return a.students.size() > b.students.size();
    });
    return ranked;
}

TextTable ClassSummary::Table() const {
    TextTable table;
    table.columns.assign(std::begin(Columns), std::end(Columns));
    table.rows.push_back({"all", std::to_string(answers_), ""});
    // Verdicts nobody got are left out here and in Brief, whereas WriteJson writes them with a
    // zero so that its keys stay the same.
    for (const auto& [verdict, count] : verdicts_)
        if (count)
            table.rows.push_back({verdict, std::to_string(count), ""});
    for (const Group& group : Ranked())
        table.rows.push_back({group.kind + " (" + group.certainty + ")",
                              std::to_string(group.students.size()),
                              Listed(group.students, group.students.size())});
    return table;
}

std::vector<std::string> ClassSummary::Brief() const {
    std::string counts;
    for (const auto& [verdict, count] : verdicts_) {
        if (!count)
            continue;
        // "correct" stands first in the list, so if the first verdict with a count is another one,
        // nobody was correct. With 3 differing and 1 missing this gives "0 of 4 correct, 3 differ,
        // 1 missing".
        if (counts.empty())
            counts = verdict == "correct"
                         ? std::to_string(count) + " of " + std::to_string(answers_) + " correct"
                         : "0 of " + std::to_string(answers_) + " correct, " +
                               std::to_string(count) + " " + Counted(verdict);
        else
            counts += ", " + std::to_string(count) + " " + Counted(verdict);
    }
    if (counts.empty())
        counts = "no answers";
    std::vector<std::string> lines{counts};
    // One line for each certainty that has slips, so there may be none, one or two after the
    // counts; each group names five students at most.
    for (const char* certainty : {"likely", "possible"}) {
        std::string slips;
        for (const Group& group : Ranked())
            if (group.certainty == certainty)
                slips.append(slips.empty() ? "" : ", ")
                    .append(group.kind + " " + std::to_string(group.students.size()) + " (" +
                            Listed(group.students, 5) + ")");
        if (!slips.empty())
            lines.push_back(std::string(certainty) + " slips: " + slips);
    }
    return lines;
}

void ClassSummary::WriteJson(std::ostream& out) const {
    out << "{\"answers\": " << answers_ << ", \"verdicts\": {";
    bool first = true;
    for (const auto& [verdict, count] : verdicts_) {
        out << (first ? "" : ", ") << JsonString(verdict) << ": " << count;
        first = false;
    }
    out << "}, \"slips\": [";
    first = true;
    for (const Group& group : Ranked()) {
        out << (first ? "" : ", ") << "{\"kind\": " << JsonString(group.kind)
            << ", \"certainty\": " << JsonString(group.certainty)
            << ", \"count\": " << group.students.size() << ", \"students\": [";
        for (std::size_t i = 0; i < group.students.size(); ++i)
            out << (i ? ", " : "") << JsonString(group.students[i]);
        out << "]}";
        first = false;
    }
    out << "]}\n";
}

} // namespace kelmora::cli
