#pragma once

#include "core/Decimal.h"
#include "forms/Tableau.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kelmora::cli {

enum class Format { Text, Tsv, Json, Latex, Markdown, Html, Gift, Moodle };

// A learning platform's quiz: GIFT or Moodle XML, for --sheet.
inline bool IsQuiz(Format format) {
    return format == Format::Gift || format == Format::Moodle;
}

// Formats that are documents: LaTeX and Markdown tables and a printable HTML page, written whole
// at the end.
inline bool IsDocument(Format format) {
    return format == Format::Latex || format == Format::Markdown || format == Format::Html;
}

// The ranges of --sheet's own options.
inline constexpr std::int32_t MostSheetVariants = 10000, MostAngleDecimals = 6,
                              MostSheetAngle = 100000;

struct Options {
    std::int32_t samples = 5;
    std::int32_t points = 3;
    std::optional<std::string> table; // a file, or "-" for standard input
    std::optional<char> mark;         // empty: the environment's numeric locale
    Format format = Format::Text;
    bool working = false;               // the terms of each estimate
    bool convergence = false;           // each estimate with every points count
    FormKind form = FormKind::Lagrange; // the working's form
    ArithmeticRule arithmetic;          // the side views' rule
    std::string arithmeticText;         // as the command line spelled it; empty when not given
    std::optional<std::string> check;   // a class's answers to check: a file, or "-"
    // An exercise sheet: its seed and count, the counts' ranges, the angles' range and decimals,
    // whether the error is asked, and whether Kelmora's answers fill it (the key).
    bool sheet = false;
    bool key = false;
    std::uint64_t seed = 1;
    std::int32_t count = 30;
    std::pair<std::int32_t, std::int32_t> samplesRange{5, 5}, pointsRange{3, 3};
    std::optional<std::pair<std::int32_t, std::int32_t>> angleRange;
    std::int32_t angleDecimals = 0;
    bool askError = false;
    std::int32_t tolerance = 0; // units of an answer's last decimal
    std::int32_t decimals = 0;  // the decimals the exercise asks; 0: as each answer gives them
    bool summary = false;       // with --check: the class's counts instead of its rows
    std::optional<std::string> names; // with --sheet: a hand-out page a student, one name a line
    bool help = false;
    bool version = false;
    std::vector<std::string> angles; // empty: one per line from standard input
};

// A command line that asks for something the program cannot do (exit status 2).
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the command line. Counts outside what the window's spin boxes allow (samples 3 to 17,
// points 2 to samples - 1) are usage errors, never brought to a bound; only the default points
// count is brought within fewer samples.
Options ParseOptions(const std::vector<std::string>& arguments);

std::string UsageText();

} // namespace kelmora::cli
