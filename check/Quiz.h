#pragma once

#include "check/Exercise.h"

#include <string>
#include <vector>

namespace kelmora {

// An exercise as a learning platform's numerical question: the right estimate at the decimals
// asked, with its tolerance, and, for each common slip whose value at those decimals is its own,
// that value with what the check would tell a student who gave it (the check's likely slip:
// "You took rows 1 to 3 (20, 40, 60); ..."). Wrong answers are in the check's order, and one
// whose interval touches the right one's or an earlier one's is left out: a platform grades a
// response by the first interval that holds it.
struct QuizAnswer {
    std::string value;    // at the decimals asked, with "."
    std::string kind;     // the slip's kind, as the check names it
    std::string feedback; // the check's sentence
};

struct Quiz {
    std::string right;     // Kelmora's estimate at the decimals asked; empty when it stops
    std::string tolerance; // half a unit of the last decimal asked, or `tolerance` units
    std::string stop;      // why Kelmora cannot work the exercise, when it cannot
    std::vector<QuizAnswer> wrong;
};

// A tolerance as a quiz writes it: half a unit of the last of `decimals` decimals, or `units`
// units of it ("0.00005", "0.0002").
std::string QuizTolerance(int decimals, int units);

// `exercise.decimals`: the decimals asked (6 when none are); `tolerance`: units of the last
// decimal, as the check takes it.
Quiz EstimateQuiz(Exercise exercise, int tolerance = 0);
// The same of the error, (estimate - sine) x 100, in %, at the decimals asked (4 when none are,
// as the window shows it): the error's own slips as its wrong answers.
Quiz ErrorQuiz(Exercise exercise, int tolerance = 0);

} // namespace kelmora
