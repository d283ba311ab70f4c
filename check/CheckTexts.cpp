// How a check is named and written for the views: its verdicts' names, its table for documents
// and its text for the clipboard.
#include "check/Check.h"

#include <iterator>

namespace kelmora {

// Stopped leaves the switch without returning, so the last return serves it and any value outside
// the enumeration.
std::string_view VerdictName(CheckResult::Verdict verdict) {
    switch (verdict) {
    case CheckResult::Verdict::Correct:
        return "correct";
    case CheckResult::Verdict::Differs:
        return "differs";
    case CheckResult::Verdict::NotANumber:
        return "not-a-number";
    case CheckResult::Verdict::Missing:
        return "missing";
    case CheckResult::Verdict::Stopped:
        break;
    }
    return "stopped";
}

std::string_view PartVerdictName(PartVerdict verdict) {
    switch (verdict) {
    case PartVerdict::Correct:
        return "correct";
    case PartVerdict::Differs:
        return "differs";
    case PartVerdict::NotANumber:
        return "not-a-number";
    case PartVerdict::Missing:
        return "missing";
    case PartVerdict::Follows:
        return "follows";
    case PartVerdict::NotGiven:
        break;
    }
    // NotGiven ends here: its name is the empty text rather than a word.
    return "";
}

TextTable CheckTable(const CheckResult& result) {
    TextTable table;
    for (const std::string* line : {&result.line, &result.errorLine, &result.termLine})
        if (!line->empty())
            table.before.push_back(*line);
    // Cells are matched to headings by position, so each row below must keep the order of
    // CheckTableColumns: kind, certainty, sentence, value.
    table.columns.assign(std::begin(CheckTableColumns), std::end(CheckTableColumns));
    for (const Slip& slip : result.slips)
        table.rows.push_back(
            {slip.kind, std::string(CertaintyName(slip.certainty)), slip.text, slip.value});
    if (!result.nothing.empty())
        table.after.push_back(result.nothing);
    return table;
}

std::string CheckCopyText(const CheckResult& result) {
    // The estimate's line opens the text even when it is empty; the others join only when they
    // hold something, each bringing its own line break in front, so none is added after the last.
    // Unlike in the table, the line saying that no slip was found comes before the slips, and a
    // slip's value is left out.
    std::string text = result.line;
    for (const std::string* line : {&result.errorLine, &result.termLine, &result.nothing})
        if (!line->empty())
            text += "\n" + *line;
    for (const Slip& slip : result.slips)
        text +=
            "\n" + slip.kind + "\t" + std::string(CertaintyName(slip.certainty)) + "\t" + slip.text;
    return text;
}

} // namespace kelmora
