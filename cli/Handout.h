#pragma once

// An exercise sheet as a hand-out to print: a page a variant (or a student), each with a line
// for the student's name and the date, the instruction in a sentence, the table's rows in use
// and boxes to write the answers in; the key the same with Kelmora's answers, the sine and, when
// asked, the working. As a LaTeX document (its preamble included) or an HTML page to print.
#include "session/ExerciseSheet.h"

#include <string>
#include <vector>

namespace kelmora::cli {

struct HandoutPage {
    SheetVariant variant;
    std::string student;               // empty: a line to write a name on
    std::vector<std::string> xs, ys;   // the rows in use
    std::optional<SheetAnswer> answer; // the key's
};

struct Handout {
    std::vector<HandoutPage> pages;
    int decimals = 0;
    bool askError = false;
};

std::string HandoutLatex(const Handout& handout);
std::string HandoutHtml(const Handout& handout);

} // namespace kelmora::cli
