#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kelmora {

// The texts the window's views show around the session's results, the same in every front end.
inline constexpr std::string_view WorkingInvitation =
    "Calculate to see the working of the estimate.";
inline constexpr std::string_view ConvergenceInvitation =
    "Calculate to see the estimate with every points count.";
// The check of a student's answer.
inline constexpr std::string_view CheckInvitation =
    "Type your estimate, and your error and your terms if you like, then Check: each is "
    "compared to the decimals you give, or to the decimals the exercise asks.";
inline constexpr std::string_view CheckEstimateCaption = "Your estimate";
inline constexpr std::string_view CheckErrorCaption = "Your error";
inline constexpr std::string_view CheckButtonCaption = "Check";
// A teacher's tolerance: how many units of an answer's last decimal it may be off and still be
// correct.
inline constexpr std::string_view CheckToleranceCaption = "Tolerance";
inline constexpr std::string_view CheckToleranceHint =
    "How many units of the answer's last decimal it may differ by and still be correct";
inline constexpr int MostCheckTolerance = 99;
// The decimals an exercise asks: an answer that gives fewer has zeros for the missing digits.
inline constexpr std::string_view CheckDecimalsCaption = "Decimals asked";
inline constexpr std::string_view CheckDecimalsHint =
    "How many decimals the exercise asks: an answer that gives fewer is compared with zeros for "
    "the missing digits; \"as written\": each number to the decimals it gives";
inline constexpr std::string_view CheckDecimalsAsWritten = "as written";
inline constexpr std::string_view CheckSlipsCaption = "What gives your answer:";
// A check's line is shown by its ends, at most so many characters of each around a marked digit
// (a 10,000-digit answer neither widens the pane nor hides what is marked).
inline constexpr int CheckShownHead = 200, CheckShownTail = 200;
// The slips a coincidence could as well explain, folded under the likely ones.
inline std::string CheckPossibleCaption(std::size_t count) {
    return "Could also be (" + std::to_string(count) + ")";
}
inline constexpr std::string_view CheckPossibleHint =
    "Slips that give your digits but that a chance slip of the pen could give as well: with "
    "few decimals many ways of working land on the same number";
inline constexpr std::string_view CheckHint =
    "Kelmora works the exercise as the window holds it (the table, Samples, Points Used, the "
    "angle and the arithmetic) and compares your numbers to the decimals you give; when they "
    "differ, it works the exercise again under each common slip and names the ones that give "
    "your digits, the likely ones first";
inline constexpr std::array<std::string_view, 3> CheckTermColumns = {"Row", "x", "Your term"};
// A term's box, for a screen reader: "Your term for row 3".
inline std::string CheckTermBoxName(std::string row) {
    return "Your term for row " + row;
}
// Beside each side view's Copy: its table for a LaTeX document or a Markdown page.
inline constexpr std::string_view CopyLatexCaption = "Copy as LaTeX";
inline constexpr std::string_view CopyMarkdownCaption = "Copy as Markdown";
inline constexpr std::string_view CopyLatexHint =
    "The table as a LaTeX tabular with booktabs rules (\\usepackage{booktabs})";
inline constexpr std::string_view CopyMarkdownHint = "The table as a Markdown pipe table";
inline constexpr std::string_view CopyResultsCaption = "Copy Results";
inline constexpr std::string_view CopyResultsHint =
    "Right-click for Copy Results: all the results for a spreadsheet";

} // namespace kelmora
