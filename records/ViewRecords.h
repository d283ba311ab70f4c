/*
 * Maps the working, the convergence table and the working in another form to named fields, so that
 * generic code can write them without knowing their types. A member pointer hands out what the
 * record holds; a lambda works its value out when ValueOf reads the field, so that work is done
 * again at each read. PageOnly and CommandLineOnly fix the reach at compile time, and EachField
 * passes over a field whose reach lacks the side asked for. The page gets ready-made copy texts,
 * while two of the records give the command line their exact rows.
 */
#pragma once

// The side views' records (the working, the convergence) as they cross to the page and to
// kelmora-calc's json.
#include "core/Convergence.h"
#include "core/TableFormats.h"
#include "core/WorkingTexts.h"
#include "forms/FormTexts.h"
#include "records/Record.h"

#include <string>
#include <vector>

namespace kelmora::records {

// The page knows this type as Working: TypeScriptType writes the Record's name wherever a field
// holds one. For kPage, EachField visits reason, rows, sum, bound, ledger, copyText, latex and
// markdown; columns and exactRows have reach 2, and 2 & 1 is 0.
template <> struct Record<WorkingTexts> {
    static constexpr std::string_view name = "Working";
    static constexpr std::string_view doc = "The working of an estimate, as its view shows it.";
    static constexpr auto fields = std::tuple{
        Field{"reason", &WorkingTexts::reason, "Which rows were taken, and why."},
        CommandLineOnly(Field{"columns",
                              [](const WorkingTexts&) {
                                  // The vector owns its views but not their characters, which stay
                                  // with WorkingColumns.
                                  return std::vector<std::string_view>(WorkingColumns.begin(),
                                                                       WorkingColumns.end());
                              }}),
        Field{"rows", &WorkingTexts::rows, "A row of the window's a line: Row, x, y, ..."},
        CommandLineOnly(Field{"exactRows", &WorkingTexts::exactRows}),
        Field{"sum", &WorkingTexts::sum},
        Field{"bound", &WorkingTexts::bound},
        Field{"ledger", &WorkingTexts::ledger, "Under an arithmetic rule, its error ledger.",
              kOmitEmpty},
        PageOnly(Field{"copyText", [](const WorkingTexts& w) { return WorkingCopyText(w); }}),
        PageOnly(Field{"latex", [](const WorkingTexts& w) { return LatexTable(WorkingTable(w)); }}),
        PageOnly(Field{"markdown",
                       [](const WorkingTexts& w) { return MarkdownTable(WorkingTable(w)); }}),
    };
};

template <> struct Record<ConvergenceRow> {
    static constexpr std::string_view name = "ConvergenceRow";
    // An empty doc makes TypeScriptInterface leave out the comment above the interface.
    static constexpr std::string_view doc = {};
    static constexpr auto fields =
        std::tuple{Field{"points", &ConvergenceRow::points}, Field{"inUse", &ConvergenceRow::inUse},
                   Field{"cells", &ConvergenceRow::cells, "One a column."}};
};

template <> struct Record<ConvergenceTexts> {
    static constexpr std::string_view name = "Convergence";
    static constexpr std::string_view doc = "The estimate with every points count.";
    static constexpr auto fields = std::tuple{
        Field{"caption", &ConvergenceTexts::caption},
        Field{"columns", &ConvergenceTexts::columns},
        Field{"rows", &ConvergenceTexts::rows},
        Field{"note", &ConvergenceTexts::note},
        PageOnly(
            Field{"copyText", [](const ConvergenceTexts& c) { return ConvergenceCopyText(c); }}),
        PageOnly(Field{"latex",
                       [](const ConvergenceTexts& c) { return LatexTable(ConvergenceTable(c)); }}),
        PageOnly(
            Field{"markdown",
                  [](const ConvergenceTexts& c) { return MarkdownTable(ConvergenceTable(c)); }}),
    };
};

// The kind crosses as the name FormKindName gives. A bare enum with no Record of its own would
// fall to the last branch of TypeScriptType and fail to compile there.
template <> struct Record<FormTexts> {
    static constexpr std::string_view name = "FormWorking";
    static constexpr std::string_view doc =
        "The working in Newton's or Neville's form, laid out as textbooks print the table.";
    // kOmitEmpty is the fourth argument, so a field that uses it needs a doc before it. It
    // concerns the json alone: the page's declaration still lists steps and comparison as plain
    // fields.
    static constexpr auto fields = std::tuple{
        Field{"form", [](const FormTexts& f) { return FormKindName(f.kind); }},
        Field{"title", &FormTexts::title},
        Field{"columns", &FormTexts::columns},
        Field{"rows", &FormTexts::rows,
              "Every other line a row of the window; between them the "
              "entries of higher orders."},
        CommandLineOnly(Field{"exactRows", &FormTexts::exactRows}),
        Field{"steps", &FormTexts::steps, "Newton's nested evaluation, a step a line.", kOmitEmpty},
        Field{"estimate", &FormTexts::estimate},
        Field{"comparison", &FormTexts::comparison, "Beside Lagrange's form.", kOmitEmpty},
        PageOnly(Field{"copyText", [](const FormTexts& f) { return FormCopyText(f); }}),
        PageOnly(Field{"latex", [](const FormTexts& f) { return LatexTable(FormTable(f)); }}),
        PageOnly(Field{"markdown", [](const FormTexts& f) { return MarkdownTable(FormTable(f)); }}),
    };
};

} // namespace kelmora::records
