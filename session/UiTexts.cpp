/*
 * Keeps the views' wording in one table of names and texts, and looks a text up by its name. The
 * fixed entries stand first and the captions from WindowLayout follow, joined by MakeTable when
 * UiTexts is first called. UiTexts hands out the whole table and UiTextOf searches that same table
 * from the front, so both see the same entries. A text comes back exactly as written, with its
 * placeholders still in it. Several plot and grid entries take their wording from constants
 * declared elsewhere, so it is changed there and not here.
 */
#include "session/UiTexts.h"

#include "controls/GridTexts.h"
#include "plot/PlotBasis.h"
#include "plot/PlotTexts.h"
#include "session/ViewTexts.h"
#include "session/WindowLayout.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace kelmora {

namespace {

// The names are keys: after a change, a lookup by the old name still compiles and fails at run
// time, as an exception from UiTextOf. Two kinds of placeholder occur, %1 and %2 in the side
// pane's texts, {0} and {1} in the class texts, and nothing here fills them in: "{0}: {1} answers
// checked" needs two values from whoever shows it. Neighbouring literals join without a blank, so
// a piece that breaks between words ends with its own, as "spreadsheet; " does before "right-click
// for more".
constexpr UiText kTexts[] = {
    // The window.
    {"WindowTitle", "Kelmora"},
    {"GridHint", "Ctrl+C copies the marked cells, Ctrl+V pastes a block from a spreadsheet; "
                 "right-click for more"},
    {"UnexpectedError", "Unexpected error"},
    {"StartFailed", "Kelmora could not start: "},
    {"ErrorDetails", "Show Details..."},
    {"Ok", "OK"},
    // %1: the view shown, %2: the key that shows or hides it.
    {"SidePaneHide", "Hide the %1 (%2)"},
    {"SidePaneShow", "Show the %1 (%2)"},
    // The side pane and its views.
    {"SidePaneName", "Plot, working, convergence and check"},
    {"SidePaneViews", "Side pane views"},
    {"SidePaneHint", "The plot of the last calculation; its working: the rows taken, each term, "
                     "the running sum and the error bound; its convergence: the estimate with "
                     "every points count; or the check of your own answer"},
    {"PlotTab", "Plot"},
    {"WorkingTab", "Working"},
    {"WorkingTabHint", "The working of the last estimate: the rows taken, each term, the running "
                       "sum and the error bound"},
    {"ConvergenceTab", "Convergence"},
    {"ConvergenceTabHint",
     "The estimate at the last angle with every points count: its error and error bound"},
    {"CheckTab", "Check"},
    {"RuleCountName", "Digits or decimal places"},
    {"Copy", "Copy"},
    {"SaveReportTitle", "Save Report"},
    {"SaveReportFileName", "kelmora-report.pdf"},
    {"SaveReportFilter", "PDF documents (*.pdf)"},
    // The working.
    {"WorkingTermsName", "Terms of the estimate"},
    {"WorkingTermsHint", "Each row of the window: its x and y, the products of the term's "
                         "numerator and denominator as stored, the term added and the running "
                         "sum"},
    {"WorkingCopyHint", "The full working for a spreadsheet: tab-separated, 17 significant digits"},
    {"WorkingBoundHint", "How far the estimate can lie from the sine, times 100: from "
                         "interpolating exact sines, and from the table's six decimals"},
    {"WorkingLedgerHint", "Under an arithmetic rule, times 100: the bound's two parts, what the "
                          "rule's rounding moved the estimate by, and the rule's estimate against "
                          "the sine"},
    // The convergence.
    {"ConvergenceRowsName", "Estimate by points count"},
    {"ConvergenceRowsHint",
     "The estimate at this angle with every points count, each made as Calculate makes it: the "
     "error falls as points are added until the table's six decimals dominate, and never exceeds "
     "its bound"},
    {"ConvergenceCopyHint", "The table for a spreadsheet: tab-separated"},
    {"WorkingFormCaption", "Form"},
    {"WorkingFormHint", "The same polynomial in another form over the same rows: Newton's "
                        "divided differences or Neville's tableau, in the working's arithmetic, "
                        "each entry between the two it comes from"},
    // The check.
    {"CheckTermsName", "Your terms"},
    {"CheckTermsHint", "Optional: your term for each row of the window"},
    {"CheckTableName", "Your table"},
    {"CheckTableHint", "In the Working's form, Newton's or Neville's: your table's entries, "
                       "each checked to its decimals; the first that differs is named with the "
                       "slip that gives it"},
    {"CheckTableEntry", "Entry"},
    {"CheckTableYours", "Yours"},
    // The teacher's desk: a class's answers checked, a sheet's documents.
    {"ClassTab", "Class"},
    {"ClassTabHint", "A class's answers checked at once, as kelmora-calc --check checks them: "
                     "open or drop the class file (it is read here, never sent anywhere)"},
    {"ClassOpen", "Open a class file\u2026"},
    {"ClassDrop", "or drop one here: a header row with angle and estimate (and error, samples, "
                  "points, arithmetic, decimals, term1, \u2026), one answer a line"},
    {"ClassDecimals", "Decimals asked"},
    {"ClassTolerance", "Tolerance"},
    {"ClassCheck", "Check the class"},
    {"ClassChecking", "Checking\u2026 {0} answers so far"},
    {"ClassChecked", "{0}: {1} answers checked"},
    {"ClassProgressName", "Answers checked"},
    {"ClassSummaryName", "The class in brief"},
    {"ClassVerdictsName", "Each answer's verdict"},
    {"ClassDownloadTsv", "Verdicts (tsv)"},
    {"ClassDownloadJson", "Verdicts (json)"},
    {"ClassDownloadHtml", "Verdicts (HTML)"},
    {"ClassDownloadSummary", "Summary (HTML)"},
    {"SheetTab", "Sheet"},
    {"SheetTabHint", "An exercise sheet of variants, as kelmora-calc --sheet makes it: the "
                     "sheet, its key, the hand-out to print and the quiz for a learning platform"},
    {"SheetSeed", "Seed"},
    {"SheetCount", "Variants"},
    {"SheetSamples", "Samples"},
    {"SheetPoints", "Points"},
    {"SheetAngles", "Angles"},
    {"SheetAngleDecimals", "Angle decimals"},
    {"SheetDecimals", "Decimals asked"},
    {"SheetArithmetic", "Arithmetic"},
    {"SheetForm", "Form asked"},
    {"SheetTolerance", "Quiz tolerance"},
    {"SheetAskError", "Ask the error too"},
    {"SheetWorking", "The key's working"},
    {"SheetNames", "Students, one a line (optional: a hand-out page each)"},
    {"SheetDownloadSheet", "Sheet (tsv)"},
    {"SheetDownloadKey", "Key (tsv)"},
    {"SheetDownloadHandout", "Hand-out (HTML)"},
    {"SheetDownloadHandoutKey", "Hand-out key (HTML)"},
    {"SheetDownloadLatex", "Hand-out (LaTeX)"},
    {"SheetDownloadLatexKey", "Hand-out key (LaTeX)"},
    {"SheetDownloadGift", "Quiz (GIFT)"},
    {"SheetDownloadMoodle", "Quiz (Moodle XML)"},
    // The plot.
    {"PlotName", PlotName},
    {"PlotHint", PlotHint},
    {"BasisToggleCaption", BasisToggleCaption},
    {"BasisToggleHint", BasisToggleHint},
    {"CopyImage", CopyImageCaption},
    {"SaveImageAs", SaveImageAsCaption},
    {"SaveImageAsTitle", SaveImageAsTitle},
    {"SaveImageFileName", SaveImageFileName},
    {"SaveImageFilter", SaveImageFilter},
    {"ImageNotWritten", ImageNotWritten},
    {"SaveImage", SaveImageCaption},
    {"SaveImageHint", SaveImageHint},
    // The grid's menu.
    {"GridMenuCopy", controls::GridMenuCopy},
    {"GridMenuPaste", controls::GridMenuPaste},
    {"GridMenuUndoPaste", controls::GridMenuUndoPaste},
    {"GridMenuSelectAll", controls::GridMenuSelectAll},
};

// The table with the layout's captions after it, each under its control's name.
std::vector<UiText> MakeTable() {
    // A copy, since kTexts is constant and of fixed size, while the layout's entries are fetched
    // by a call at run time. Putting the fixed texts first also settles clashes: if a control bore
    // the name "Copy", UiTextOf would still find the fixed text.
    std::vector<UiText> table(std::begin(kTexts), std::end(kTexts));
    // A control added to the layout gets its entry here with no change to kTexts. One with an
    // empty caption is entered as well, so looking it up gives an empty text and no exception.
    for (const ControlPlace& place : WindowLayout())
        table.push_back({place.name, place.caption});
    // Nothing is sorted or checked for duplicates: a repeated name stays in the table twice, and
    // code that walks the table meets both.
    return table;
}

} // namespace

// The span points into the static table and owns nothing. The table is not changed once built, so
// the span stays good until static objects are destroyed at exit.
std::span<const UiText> UiTexts() {
    // Built on the first call and kept. C++ runs this initialisation once even when several
    // threads make the first call together, and tries again at the next call if MakeTable throws.
    // At namespace scope it would instead run during static initialisation, where the order
    // between source files is not fixed and WindowLayout might be called too early.
    static const std::vector<UiText> table = MakeTable();
    return table;
}

// Names are compared exactly, letter case included, and the first match wins: "Ok" gives "OK",
// while "OK" as a name matches none of the fixed entries. The search walks the table from the
// front on each call. The result is a view of the text, not a copy the caller owns.
std::string_view UiTextOf(std::string_view name) {
    for (const UiText& text : UiTexts())
        if (text.name == name)
            return text.text;
    // Throwing keeps an unknown name apart from an entry whose text is empty. The message carries
    // the name asked for, so "Okay" with no such entry reads "no text Okay in the views' table".
    // The name is made a std::string first because + does not join a literal and a string_view.
    throw std::out_of_range("no text " + std::string(name) + " in the views' table");
}

} // namespace kelmora
