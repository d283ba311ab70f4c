#include "cli/SheetRun.h"

#include "cli/Output.h"
#include "cli/QuizFormats.h"
#include "cli/StreamErrors.h"
#include "session/ExerciseSheet.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kelmora::cli {

void WriteSheet(const Options& options, char mark, std::ostream& out) {
    SheetChoices choices;
    choices.seed = options.seed;
    choices.count = options.count;
    choices.samples = {options.samplesRange.first, options.samplesRange.second};
    choices.points = {options.pointsRange.first, options.pointsRange.second};
    if (options.angleRange)
        choices.angles = CountRange{options.angleRange->first, options.angleRange->second};
    choices.angleDecimals = options.angleDecimals;
    choices.rule = options.arithmetic;
    choices.ruleText = options.arithmeticText.empty() ? "exact" : options.arithmeticText;
    choices.askError = options.askError;

    if (IsQuiz(options.format)) {
        if (options.format == Format::Moodle)
            BeginMoodle(out);
        for (const SheetVariant& variant : MakeSheet(choices)) {
            std::vector<QuizQuestion> questions{
                EstimateQuestion(variant, options.decimals, options.tolerance)};
            if (options.askError)
                questions.push_back(ErrorQuestion(variant, options.decimals, options.tolerance));
            for (const QuizQuestion& question : questions) {
                if (options.format == Format::Gift)
                    WriteGift(out, question);
                else
                    WriteMoodle(out, question);
                CheckWritten(out);
            }
        }
        if (options.format == Format::Moodle)
            EndMoodle(out);
        return;
    }

    std::vector<std::string> columns = {"id",     "angle",      "samples",
                                        "points", "arithmetic", "estimate"};
    if (options.askError)
        columns.emplace_back("error");
    if (options.decimals)
        columns.emplace_back("decimals");
    const bool json = options.format == Format::Json, tsv = options.format == Format::Tsv;
    const char* between = tsv ? "\t" : "  ";
    if (json) {
        out << "[";
    } else if (!IsDocument(options.format)) {
        for (std::size_t c = 0; c < columns.size(); ++c)
            out << (c ? between : "") << columns[c];
        out << '\n';
    }
    bool first = true;
    TextTable table{{}, columns, {}, {}}; // LaTeX and Markdown: the sheet, then the workings
    std::vector<TextTable> workings;
    for (SheetVariant& variant : MakeSheet(choices)) {
        SheetAnswer answer;
        if (options.key) // the angle with the mark, as the window's field takes it
            answer = AnswerVariant(variant, options.working, mark);
        if (mark != '.') // and as the sheet shows it
            std::replace(variant.angle.begin(), variant.angle.end(), '.', mark);
        std::vector<std::string> cells = {variant.id,
                                          variant.angle,
                                          std::to_string(variant.samples),
                                          std::to_string(variant.points),
                                          variant.arithmetic,
                                          answer.estimate};
        if (options.askError)
            cells.push_back(answer.error);
        if (options.decimals)
            cells.push_back(std::to_string(options.decimals));
        if (IsDocument(options.format)) {
            table.rows.push_back(cells);
            if (answer.working) {
                TextTable working = WorkingTable(*answer.working);
                working.before.insert(working.before.begin(), "Variant " + variant.id);
                workings.push_back(std::move(working));
            }
        } else if (json) {
            out << (first ? "\n{" : ",\n{");
            for (std::size_t c = 0; c < cells.size(); ++c)
                out << (c ? ", " : "") << JsonString(columns[c]) << ": "
                    << (c == 2 || c == 3 || columns[c] == "decimals" ? cells[c]
                                                                     : JsonString(cells[c]));
            if (!answer.stop.empty())
                out << ", \"message\": " << JsonString(answer.stop);
            if (answer.working)
                WriteWorkingAs(out, *answer.working, Format::Json);
            out << "}";
        } else {
            for (std::size_t c = 0; c < cells.size(); ++c)
                out << (c ? between : "") << cells[c];
            out << '\n';
            if (!tsv && !answer.stop.empty())
                out << "    " << answer.stop << '\n';
            if (!tsv && answer.working)
                WriteWorkingAs(out, *answer.working, Format::Text);
        }
        first = false;
        CheckWritten(out);
    }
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
