#pragma once

#include "cli/Options.h"
#include "core/Convergence.h"
#include "core/ResultTexts.h"
#include "core/RuleWorking.h"
#include "core/TableFormats.h"
#include "core/WorkingTexts.h"
#include "forms/FormTexts.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kelmora::cli {

// One angle's line of output: the angle as read, and either its four results (with a note when
// the angle was read as 0) or the message that stopped it.
struct AngleResult {
    std::size_t line = 0;
    std::string angle;
    bool readAsZero = false;
    bool beyondRange = false; // read as 0 because it is a number beyond the range of numbers
    std::optional<ResultTexts> results;
    std::string message;                         // when there are no results
    std::optional<WorkingTexts> working;         // asked for, and the calculation began
    std::optional<FormTexts> form;               // the working in Newton's or Neville's form
    std::optional<ConvergenceTexts> convergence; // asked for, and the angle was read
    std::optional<RuleLedger> rule;              // under a rule, once the angle was read
};

// Writes the results as they come, in one of the formats; nothing is kept between lines but
// what the format needs (JSON's opening bracket and commas). Texts from the input go into text
// and TSV fields as EchoedField writes them. Under an arithmetic rule (`rule` as the command
// line spelled it, empty for none) the rule's estimate follows the window's results: a column
// of text and TSV, an object `arithmetic` of JSON with the ledger's figures.
class ResultWriter {
public:
    ResultWriter(std::ostream& out, Format format, char mark, std::string rule = {})
        : out_(out), format_(format), mark_(mark), rule_(std::move(rule)) {}
    void Begin();
    void Write(const AngleResult& result);
    void End();

private:
    std::ostream& out_;
    Format format_;
    char mark_; // tells an angle that is a number from a text that could be a formula
    std::string rule_;
    bool first_ = true;
    // LaTeX and Markdown: the results' table, then each working and convergence, at the end.
    TextTable results_;
    std::vector<TextTable> extras_;
};

// A working as --working writes it: indented lines under a result (text), or a field
// ", \"working\": {...}" of a result's object (json).
void WriteWorkingAs(std::ostream& out, const WorkingTexts& working, Format format);
// The same for a working in Newton's or Neville's form: the field ", \"form\": {...}" of json.
void WriteFormAs(std::ostream& out, const FormTexts& form, Format format);

// A table as the document format writes it (LaTeX, Markdown or HTML), and what the whole
// document begins and ends with (an HTML page's head and style; nothing for the others).
std::string DocumentTable(const TextTable& table, Format format);
std::string DocumentStart(Format format);
std::string DocumentEnd(Format format);

// A JSON string literal of any bytes: bytes that are not UTF-8 become U+FFFD.
std::string JsonString(const std::string& bytes);

} // namespace kelmora::cli
