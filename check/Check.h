#pragma once

#include "check/Exercise.h"
#include "check/Written.h"
#include "core/TableFormats.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora {

// A student's answer to an exercise: the estimate (required), and, when given, the error in the
// window's convention (x 100, with or without " %") and the terms of the sum, one per window
// row (an empty text: that term not given).
struct Answer {
    std::string estimate;
    std::string error;
    std::vector<std::string> terms;
};

// A slip of the catalogue that gives the student's digits: its kind (stable names, "window",
// "arithmetic", "window+arithmetic", ...), one sentence naming the rows and values and the right
// step, and the value it gives as a view would show it.
struct Slip {
    std::string kind;
    std::string text;
    std::string value;
};

struct CheckResult {
    enum class Verdict { Correct, Differs, NotANumber, Stopped };
    Verdict verdict = Verdict::Stopped;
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
    std::vector<Slip> slips; // simplest first
    // When the answer differs and no slip gives it: "No slip in the catalogue gives 0.5031: ..."
    std::string nothing;
};

// "correct", "differs", "not-a-number", "stopped".
std::string_view VerdictName(CheckResult::Verdict verdict);

// Checks an answer against the exercise. The search tries every single slip, then pairs from
// two families; it is bounded (see Check.cpp for the count). `tolerance`: units of the answer's
// last decimal by which it may differ and still be correct. `threads`: the cores the search
// may use (0: every one; a caller checking many answers at once gives 1).
CheckResult CheckAnswer(const Exercise& exercise, const Answer& answer, int tolerance = 0,
                        int threads = 0);

// The rows of the exercise's window, for a view's terms: each row's number and x as the grid
// holds it; none when the table cannot be read.
struct CheckRow {
    std::string row, x;
};
std::vector<CheckRow> CheckRows(const Exercise& exercise);

// The check as a document's table: its lines above, a row a slip (its kind, its sentence, its
// value), the line saying none explains the answer below.
TextTable CheckTable(const CheckResult& result);
inline constexpr std::string_view CheckTableColumns[] = {"Slip", "What gives your answer", "Value"};

// The whole check for the clipboard: its lines, then the slips one a line.
std::string CheckCopyText(const CheckResult& result);

} // namespace kelmora
