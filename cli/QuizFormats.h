#pragma once

// An exercise sheet as a learning platform's quiz: GIFT or Moodle XML, one numerical question a
// variant (and one for its error, when the sheet asks it), each with its right answer, the
// common slips' values as wrong answers with the check's sentences as their feedback, and the
// working as its general feedback.
#include "check/Quiz.h"
#include "session/ExerciseSheet.h"

#include <ostream>
#include <string>
#include <vector>

namespace kelmora::cli {

struct QuizQuestion {
    std::string name;     // "Variant 7", "Variant 7: the error"
    std::string text;     // the exercise as the sheet states it
    std::string feedback; // the working
    Quiz answers;
    std::string rightFeedback;
};

// The questions a variant asks: of its estimate, at `decimals` (0: six, as the field shows),
// and with `askError` of its error (x 100, in %), at the same decimals (0: four).
std::vector<QuizQuestion> VariantQuestions(const SheetVariant& variant, int decimals, int tolerance,
                                           bool askError);

void WriteGift(std::ostream& out, const QuizQuestion& question);
void BeginMoodle(std::ostream& out);
void WriteMoodle(std::ostream& out, const QuizQuestion& question);
void EndMoodle(std::ostream& out);

} // namespace kelmora::cli
