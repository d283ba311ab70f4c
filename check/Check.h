#pragma once

#include "check/Certainty.h"
#include "check/Exercise.h"
#include "check/Written.h"
#include "core/TableFormats.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora {

// A student's answer to an exercise: the estimate, and, when given, the error in the window's
// convention (x 100, with or without " %") and the terms of the sum, one per window row (an
// empty text: that term not given). `errorAsked`: the exercise asks the error, so an empty one
// is missing.
struct Answer {
    std::string estimate;
    std::string error;
    std::vector<std::string> terms;
    bool errorAsked = false;
};

// A slip that gives the student's digits: its kind (stable names, "window", "arithmetic",
// "window+arithmetic", ...), one sentence in the student's words with the right step after a
// semicolon, the value it gives as a view would show it, and how sure the check is of it.
struct Slip {
    std::string kind;
    std::string text;
    std::string value;
    Certainty certainty = Certainty::Likely;
};

// One part of an answer (the estimate, the error, a term) against Kelmora's.
enum class PartVerdict { NotGiven, Correct, Differs, NotANumber, Missing, Follows };
// "", "correct", "differs", "not-a-number", "missing", "follows" (an error right for the
// student's own estimate).
std::string_view PartVerdictName(PartVerdict verdict);

struct CheckResult {
    // Correct only when every part given is correct and none asked is missing.
    enum class Verdict { Correct, Differs, NotANumber, Stopped, Missing };
    Verdict verdict = Verdict::Stopped;
    PartVerdict estimateVerdict = PartVerdict::NotGiven;
    PartVerdict errorVerdict = PartVerdict::NotGiven;
    std::vector<PartVerdict> termVerdicts; // one per term given or not
    std::string expectedError;             // Kelmora's error as its view shows it
    std::string expected; // Kelmora's estimate as its view shows it (the field's, or the rule's)
    int decimals = 0;     // the decimals the answer was compared to
    int firstDifferingDecimal = 0;
    // "Estimate: correct to the 4 decimals given", "Estimate: differs from the 3rd decimal: ...",
    // "Estimate: 'abc' is not a valid floating point value.", or, when Kelmora cannot work the
    // exercise, why ("Kelmora's calculation stops: Floating point division by zero.").
    std::string line;
    std::size_t markAt = std::string::npos, markLength = 0; // the differing digit in `line`
    std::string errorLine;                                  // the same for the error, if given
    std::size_t errorMarkAt = std::string::npos, errorMarkLength = 0;
    std::string termLine;    // "term 2 (row 2, x = 40): yours 0.48210, Kelmora's 0.482091 ..."
    std::vector<Slip> slips; // the likely ones first, each group likeliest first
    // When the answer differs and no slip gives it: "No common slip gives 0.5031: ..."
    std::string nothing;
    // What the check was given but did not check, each said once: "term 4 '0.1' is past the
    // window's 3 rows: not checked".
    std::vector<std::string> notes;
};

// "correct", "differs", "not-a-number", "stopped", "missing".
std::string_view VerdictName(CheckResult::Verdict verdict);

// Checks an answer against the exercise (to the decimals it asks, where it does). The search
// tries every single slip, then pairs from two families; it is bounded (see Check.cpp for the
// count). `tolerance`: units of the answer's last decimal by which it may differ and still be
// correct. `threads`: the cores the search
// may use (0: every one; a caller checking many answers at once gives 1).
CheckResult CheckAnswer(const Exercise& exercise, const Answer& answer, int tolerance = 0,
                        int threads = 0);

// The rows of the exercise's window, for a view's terms: each row's number and x as the grid
// holds it; none when the table cannot be read.
struct CheckRow {
    std::string row, x;
};
std::vector<CheckRow> CheckRows(const Exercise& exercise);

// The check as a document's table: its lines above, a row a slip (its kind, its certainty, its
// sentence, its value), the line saying none explains the answer below.
TextTable CheckTable(const CheckResult& result);
inline constexpr std::string_view CheckTableColumns[] = {"Slip", "Certainty",
                                                         "What gives your answer", "Value"};

// The whole check for the clipboard: its lines, then the slips one a line.
std::string CheckCopyText(const CheckResult& result);

} // namespace kelmora
