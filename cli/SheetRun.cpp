/*
 * Makes a sheet's variants from the options and writes them as quiz questions, a hand-out or a
 * table. WriteSheet copies the options into SheetChoices, and the format then picks the branch;
 * quiz and hand-out return early. In the table branch the column names and each row's cells are
 * built under the same conditions in the same order, because they are matched by index. Text, TSV
 * and JSON rows go out as they are made, while document formats are collected and written at the
 * end. ReadNames supplies the list of students, which only the hand-out uses.
 */
#include "cli/SheetRun.h"

#include "cli/Handout.h"
#include "cli/Output.h"
#include "cli/QuizFormats.h"
#include "cli/StreamErrors.h"
#include "numbers/NumberText.h"
#include "session/ExerciseSheet.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kelmora::cli {

namespace {} // namespace

std::vector<std::string> ReadNames(std::istream& in, const std::string& name) {
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        // getline stops at LF, so a line that ended in CR LF still carries its CR.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (const std::string name(WithoutBlanks(line)); !name.empty())
            names.push_back(name);
    }
    // getline ends the loop alike at the end of input and on a failed read. The failure is tested
    // before the empty list, so that unreadable input is not reported as holding no name.
    if (const std::string failure = ReadFailure(in); !failure.empty())
        throw StreamError("cannot read the names " + name + ": " + failure);
    // WriteHandout takes an empty list to mean that no names were given, so an input without any
    // is refused here.
    if (names.empty())
        throw UsageError("the names " + name + " hold no name");
    return names;
}

namespace {

// The sheet as a hand-out: a page a variant, or a student each given the next variant.
void WriteHandout(const Options& options, const SheetChoices& choices, char mark,
                  const std::vector<std::string>& names, std::ostream& out) {
    const std::vector<SheetVariant> variants = MakeSheet(choices);
    // Without names there is one blank student for each variant, so every variant gets exactly one
    // page.
    std::vector<std::string> students(variants.size());
    if (!names.empty())
        students = names;
    Handout handout;
    handout.decimals = options.decimals;
    handout.askError = options.askError;
    for (std::size_t s = 0; s < students.size(); ++s) {
        HandoutPage page;
        // Variants are dealt in turn: with 3 variants and 5 students the pages take variants 0, 1,
        // 2, 0, 1. With fewer students than variants, the later variants get no page.
        page.variant = variants[s % variants.size()];
        page.student = students[s];
        // The exercise serves only for its row texts here; the decimals to ask travel in the
        // hand-out itself.
        const Exercise exercise = VariantExercise(page.variant, 0);
        for (std::int32_t r = 0; r < page.variant.samples; ++r) {
            page.xs.emplace_back(WithoutBlanks(exercise.xs[static_cast<std::size_t>(r)]));
            page.ys.emplace_back(WithoutBlanks(exercise.ys[static_cast<std::size_t>(r)]));
        }
        // The answer is worked out before the angle's point is replaced below: AnswerVariant gets
        // the angle as generated, with the mark as a separate argument.
        if (options.key)
            page.answer = AnswerVariant(page.variant, options.working, mark);
        if (mark != '.')
            std::replace(page.variant.angle.begin(), page.variant.angle.end(), '.', mark);
        handout.pages.push_back(std::move(page));
    }
    out << (options.format == Format::Latex ? HandoutLatex(handout) : HandoutHtml(handout));
}

} // namespace

void WriteSheet(const Options& options, char mark, std::ostream& out,
                const std::vector<std::string>& names) {
    SheetChoices choices;
    choices.seed = options.seed;
    choices.count = options.count;
    choices.samples = {options.samplesRange.first, options.samplesRange.second};
    choices.points = {options.pointsRange.first, options.pointsRange.second};
    // Without a range from the options, choices.angles keeps its own default.
    if (options.angleRange)
        choices.angles = CountRange{options.angleRange->first, options.angleRange->second};
    choices.angleDecimals = options.angleDecimals;
    choices.rule = options.arithmetic;
    choices.ruleText = options.arithmeticText.empty() ? "exact" : options.arithmeticText;
    choices.askError = options.askError;
    choices.form = options.form;

    if (IsQuiz(options.format)) {
        if (options.format == Format::Moodle)
            BeginMoodle(out);
        for (const SheetVariant& variant : MakeSheet(choices)) {
            const std::vector<QuizQuestion> questions =
                VariantQuestions(variant, options.decimals, options.tolerance, options.askError);
            for (const QuizQuestion& question : questions) {
                if (options.format == Format::Gift)
                    WriteGift(out, question);
                else
                    WriteMoodle(out, question);
                // Checking after each question ends the run at the first failed write instead of
                // generating the rest for nothing.
                CheckWritten(out);
            }
        }
        if (options.format == Format::Moodle)
            EndMoodle(out);
        return;
    }

    // LaTeX and HTML never get past this point, so the document handling below serves the
    // remaining document formats.
    if (options.format == Format::Latex || options.format == Format::Html) {
        WriteHandout(options, choices, mark, names, out);
        return;
    }

    // A sheet that asks another form than Lagrange's says so on every line, as --check reads it.
    const bool form = options.form != FormKind::Lagrange;
    // The order here must match that of the cells built in the loop. A new column needs its cell
    // at the same place and under the same condition.
    std::vector<std::string> columns = {"id", "angle", "samples", "points", "arithmetic"};
    if (form)
        columns.emplace_back("form");
    columns.emplace_back("estimate");
    if (options.askError)
        columns.emplace_back("error");
    if (options.decimals)
        columns.emplace_back("decimals");
    const bool json = options.format == Format::Json, tsv = options.format == Format::Tsv;
    const char* between = tsv ? "\t" : "  ";
    if (json) {
        out << "[";
    } else if (!IsDocument(options.format)) {
        // Only text and TSV print a header line: JSON repeats the names as keys in each object,
        // and a document takes them from its table.
        for (std::size_t c = 0; c < columns.size(); ++c)
            out << (c ? between : "") << columns[c];
        out << '\n';
    }
    bool first = true;
    TextTable table{{}, columns, {}, {}}; // LaTeX and Markdown: the sheet, then the workings
    std::vector<TextTable> workings;
    for (SheetVariant& variant : MakeSheet(choices)) {
        SheetAnswer answer;
        // Without the key the answer stays as constructed, and its estimate and error still fill
        // their columns, so that a row has as many cells as there are columns.
        if (options.key) // the angle with the mark, as the window's field takes it
            answer = AnswerVariant(variant, options.working, mark);
        // This must follow AnswerVariant, which gets the angle with its point. With ',' as the
        // mark, "34.5" is shown as "34,5".
        if (mark != '.') // and as the sheet shows it
            std::replace(variant.angle.begin(), variant.angle.end(), '.', mark);
        std::vector<std::string> cells = {variant.id, variant.angle,
                                          std::to_string(variant.samples),
                                          std::to_string(variant.points), variant.arithmetic};
        if (form)
            cells.emplace_back(FormKindName(variant.form));
        cells.push_back(answer.estimate);
        if (options.askError)
            cells.push_back(answer.error);
        if (options.decimals)
            cells.push_back(std::to_string(options.decimals));
        if (IsDocument(options.format)) {
            table.rows.push_back(cells);
            // One extra table at most for a variant: the working if there is one, else the form.
            if (answer.working || answer.form) {
                TextTable working =
                    answer.working ? WorkingTable(*answer.working) : FormTable(*answer.form);
                // The variant's name goes ahead of the lines already there, since the workings are
                // printed apart from their rows.
                working.before.insert(working.before.begin(), "Variant " + variant.id);
                workings.push_back(std::move(working));
            }
        } else if (json) {
            out << (first ? "\n{" : ",\n{");
            // Samples and points are always cells 2 and 3, but decimals moves: it is cell 6 on its
            // own and cell 8 when form and error are both present, hence the test by name. These
            // go out as bare numbers; the rest are strings, as an angle may hold a decimal comma
            // and an answer may be empty.
            for (std::size_t c = 0; c < cells.size(); ++c)
                out << (c ? ", " : "") << JsonString(columns[c]) << ": "
                    << (c == 2 || c == 3 || columns[c] == "decimals" ? cells[c]
                                                                     : JsonString(cells[c]));
            if (!answer.stop.empty())
                out << ", \"message\": " << JsonString(answer.stop);
            if (answer.working)
                WriteWorkingAs(out, *answer.working, Format::Json);
            if (answer.form)
                WriteFormAs(out, *answer.form, Format::Json);
            out << "}";
        } else {
            for (std::size_t c = 0; c < cells.size(); ++c)
                out << (c ? between : "") << cells[c];
            out << '\n';
            // TSV gets nothing but its row, so that each line stays one record; the message and
            // the working are for text alone.
            if (!tsv && !answer.stop.empty())
                out << "    " << answer.stop << '\n';
            if (!tsv && answer.working)
                WriteWorkingAs(out, *answer.working, Format::Text);
            if (!tsv && answer.form)
                WriteFormAs(out, *answer.form, Format::Text);
        }
        first = false;
        CheckWritten(out);
    }
    // A sheet with no variants closes on the same line, giving "[]".
    if (json)
        out << (first ? "]\n" : "\n]\n");
    if (IsDocument(options.format)) {
        out << DocumentStart(options.format) << DocumentTable(table, options.format);
        for (const TextTable& working : workings)
            out << '\n' << DocumentTable(working, options.format);
        out << DocumentEnd(options.format);
    }
}

} // namespace kelmora::cli
