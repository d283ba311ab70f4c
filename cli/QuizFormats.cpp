/*
 * Builds numerical quiz questions from a sheet variant and writes them as GIFT or as Moodle XML.
 * VariantQuestions does the calculating: from one exercise and one working it fills each question
 * with plain text and answer values. WriteGift and WriteMoodle only lay a question out, escaping
 * its prose as they go, so a question must reach them unescaped. Moodle questions belong between
 * one BeginMoodle and one EndMoodle, while GIFT needs no frame.
 */
#include "cli/QuizFormats.h"

#include "check/Written.h"
#include "core/WorkingTexts.h"
#include "numbers/NumberText.h"

#include <string_view>

namespace kelmora::cli {

namespace {

// The result owns its characters, so it outlives the text it was cut from.
std::string Trimmed(std::string_view text) {
    return std::string(WithoutBlanks(text));
}

// The exercise as the sheet states it, with the rows in use and their values, and the part it
// asks at the decimals asked.
std::string Statement(const SheetVariant& variant, const Exercise& exercise, int decimals,
                      std::string_view what) {
    // Two samples might give "10: 0.1736; 20: 0.3420". Rows past the variant's sample count are
    // left out, and the exercise must hold at least that many.
    std::string rows;
    for (std::int32_t r = 0; r < variant.samples; ++r)
        rows += (r ? "; " : "") + Trimmed(exercise.xs[static_cast<std::size_t>(r)]) + ": " +
                Trimmed(exercise.ys[static_cast<std::size_t>(r)]);
    return VariantTask(variant, " (x: sin x; " + rows + ")") + "; give " + std::string(what) +
           " to " + std::to_string(decimals) + (decimals == 1 ? " decimal." : " decimals.");
}

// Feedback for the variant: the reason, sum and bound as sentences, or the text that says why it
// stopped when there is no working.
std::string Working(const SheetVariant& variant) {
    const SheetAnswer answer = AnswerVariant(variant, true);
    if (!answer.working)
        return answer.stop;
    return answer.working->reason + ". " + answer.working->sum + ". " + answer.working->bound;
}

// GIFT's special characters, each after a backslash.
std::string Gift(std::string_view text) {
    // "x: 10" becomes "x\: 10". A line break becomes a space, because a blank line inside a
    // question would end it in GIFT.
    std::string out;
    for (const char c : text) {
        if (c == '~' || c == '=' || c == '#' || c == '{' || c == '}' || c == ':' || c == '\\')
            out += '\\';
        out += c == '\n' ? ' ' : c;
    }
    return out;
}

// Each character is replaced once, in a single pass, so the "&" of an entity just written is not
// escaped again: "a<b" gives "a&lt;b".
std::string Xml(std::string_view text) {
    std::string out;
    for (const char c : text)
        out += c == '&'   ? "&amp;"
               : c == '<' ? "&lt;"
               : c == '>' ? "&gt;"
               : c == '"' ? "&quot;"
                          : std::string(1, c);
    return out;
}

} // namespace

std::vector<QuizQuestion> VariantQuestions(const SheetVariant& variant, int decimals, int tolerance,
                                           bool askError) {
    // The decimals go in as given, 0 included; only the wording below puts 6 or 4 in place of 0.
    const Exercise exercise = VariantExercise(variant, decimals);
    const std::string working = Working(variant);
    std::vector<QuizQuestion> questions(1);
    // This reference points into the vector, and adding the error question can move the elements.
    // The estimate must therefore be filled completely before emplace_back, and not touched after
    // it.
    QuizQuestion& estimate = questions.front();
    estimate.answers = EstimateQuiz(exercise, tolerance);
    estimate.name = "Variant " + variant.id;
    estimate.text = Statement(variant, exercise, decimals ? decimals : 6, "the estimate");
    estimate.feedback = working;
    estimate.rightFeedback = "Correct: " + estimate.answers.right;
    if (askError) {
        QuizQuestion& error = questions.emplace_back();
        error.answers = ErrorQuiz(exercise, tolerance);
        error.name = "Variant " + variant.id + ": the error";
        error.text = Statement(variant, exercise, decimals ? decimals : 4,
                               "the error (estimate - sine) x 100, in %,");
        error.feedback = working;
        error.rightFeedback = "Correct: " + error.answers.right + " %";
    }
    return questions;
}

void WriteGift(std::ostream& out, const QuizQuestion& question) {
    out << "::" << Gift(question.name) << "::" << Gift(question.text) << " {#\n";
    // Without a right answer the wrong ones are dropped too; the general feedback is still
    // written.
    if (!question.answers.right.empty()) {
        // A line reads credit, value, tolerance, feedback, as in "=%100%0.342:0.001#Correct:
        // 0.342". The value goes out unescaped, and the ':' and '#' between the parts are syntax,
        // so only the feedback passes through Gift.
        out << "\t=%100%" << question.answers.right << ':' << question.answers.tolerance << '#'
            << Gift(question.rightFeedback) << '\n';
        for (const QuizAnswer& wrong : question.answers.wrong)
            out << "\t=%0%" << wrong.value << ':' << question.answers.tolerance << '#'
                << Gift(wrong.feedback) << '\n';
    }
    // Four '#' mark general feedback, which has to follow the answers, just before the closing
    // brace.
    if (!question.feedback.empty())
        out << "\t####" << Gift(question.feedback) << '\n';
    out << "}\n\n";
}

void BeginMoodle(std::ostream& out) {
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
}

void WriteMoodle(std::ostream& out, const QuizQuestion& question) {
    // The value is escaped for XML and declared plain text, so markup characters in it show as
    // themselves.
    const auto text = [&](std::string_view tag, const std::string& value) {
        out << "    <" << tag << " format=\"plain_text\"><text>" << Xml(value) << "</text></" << tag
            << ">\n";
    };
    out << "  <question type=\"numerical\">\n    <name><text>" << Xml(question.name)
        << "</text></name>\n";
    text("questiontext", question.text);
    text("generalfeedback", question.feedback);
    out << "    <defaultgrade>1</defaultgrade>\n";
    // The fraction is a percentage of the grade: 100 for the right answer, 0 for a slip, which
    // still shows its own feedback.
    const auto answer = [&](const char* fraction, const std::string& value,
                            const std::string& feedback) {
        out << "    <answer fraction=\"" << fraction << "\"><text>" << value
            << "</text>\n      <tolerance>" << question.answers.tolerance
            << "</tolerance>\n      <feedback format=\"plain_text\"><text>" << Xml(feedback)
            << "</text></feedback>\n    </answer>\n";
    };
    if (!question.answers.right.empty()) {
        answer("100", question.answers.right, question.rightFeedback);
        for (const QuizAnswer& wrong : question.answers.wrong)
            answer("0", wrong.value, wrong.feedback);
    }
    out << "  </question>\n";
}

void EndMoodle(std::ostream& out) {
    out << "</quiz>\n";
}

} // namespace kelmora::cli
