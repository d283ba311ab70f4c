#pragma once

#include "check/Check.h"
#include "check/TableauCheck.h"
#include "controls/EditModel.h"
#include "controls/GridModel.h"
#include "controls/SpinModel.h"
#include "core/CalcState.h"
#include "core/Convergence.h"
#include "core/Decimal.h"
#include "core/Lagrange.h"
#include "core/RuleConvergence.h"
#include "core/RuleWorking.h"
#include "core/WorkingTexts.h"
#include "forms/FormTexts.h"
#include "numbers/BlockText.h"
#include "numbers/NumberText.h"
#include "plot/PlotData.h"
#include "session/CheckForm.h"
#include "session/CountRanges.h"
#include "session/ViewTexts.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelmora {

// The main window's behaviour without a toolkit: its controls' state, its calculation state
// and its four handlers. Every front end (the desktop window, the page) drives one of these:
// it forwards what the user does to the controls' models and shows what they hold. Sessions
// share nothing: two side by side never disturb each other.
class WindowSession {
public:
    // The controls as the stored layout leaves them, no handler run yet: the spin boxes' stored
    // bounds and values, the grid empty, the fields empty. Then the handlers are attached.
    explicit WindowSession(char decimalMark = '.');
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // The decimal mark of every number text the window reads or writes (the user's regional
    // settings); changing it rewrites nothing already shown.
    char DecimalMark() const { return decimalMark_; }
    void SetDecimalMark(char mark);

    // The controls the handlers read and write.
    controls::EditModel Edit1;     // the angle, typed by the user
    controls::EditModel Edit2;     // the estimate
    controls::SpinModel SpinEdit1; // points used
    controls::GridModel StringGrid1;
    controls::SpinModel SpinEdit2; // samples
    controls::EditModel Edit3;     // the sine
    controls::EditModel Edit4;     // the error
    controls::EditModel Edit5;     // the iterations

    // The calculation state.
    SampleArray SampleX{};
    SampleArray SampleY{};
    std::int32_t SampleCount = 18;
    std::int32_t PointsUsed = 0;
    double XValue = 0.0;
    double YEstimate = 0.0;
    std::int32_t StepCount = 0;

    // The handlers. An error ends the handler at the failing step and reaches the caller,
    // except in a spin box's handler run nested by a write: that one is reported in place
    // (ReportError) and the writing handler goes on.
    void FormShow();
    void Button1Click();
    void SpinEdit1Change();
    void SpinEdit2Change();
    std::function<void(const std::string& message)> ReportError;

    // Calculate's two steps, for a caller that calculates many angles over one table: the
    // counts and the table from the spin boxes and the grid (PointsUsed, SampleCount, SampleX,
    // SampleY), then the angle from Edit1 over what was read, its results in the fields.
    void ReadSamples();
    void CalculateAngle();
    // The grid cell (column, row) that stopped the last ReadSamples, if one did.
    std::optional<std::pair<std::int32_t, std::int32_t>> UnreadSample() const {
        return unreadSample_;
    }
    // Whether Calculate keeps the working of its estimate; a caller that never shows it saves
    // the recording.
    bool KeepWorking = true;

    // The interpolation over the first SampleCount samples, its steps counted into StepCount
    // (on a fault too).
    double LagrangeInterpolate(std::int32_t points, const SampleArray& xs, double x,
                               const SampleArray& ys, LagrangeWorking* working = nullptr);

    // The counts as a user sets them, in either order: the widest samples first, so that the
    // points count is within its bound when it is set, then the points, then the samples. False
    // when a count was not taken as given (out of its range).
    bool SetCounts(std::int32_t samples, std::int32_t points);

    // After Calculate: whether it got through to its results, the working of its interpolation
    // (empty when it stopped before it) and the message that stopped it, if one did.
    void NoteStopped(const std::string& message); // the front end reports, then notes
    bool Calculated() const { return calculated_; }
    std::optional<WorkingTexts> LastWorkingTexts() const;
    // The last estimate's window in Newton's or Neville's form, in the side views' rule, beside
    // Lagrange's estimate (nothing before a calculation has read its angle, nor for Lagrange's
    // form itself: that is the working).
    std::optional<FormTexts> LastFormTexts(FormKind kind) const;
    // The form the working view shows (Lagrange's, the working itself, unless one is chosen),
    // and the last estimate's working in it: nothing for Lagrange's form.
    FormKind WorkingForm() const { return workingForm_; }
    void SetWorkingForm(FormKind kind) { workingForm_ = kind; }
    // The same by its name ("newton"); false, and nothing changed, for one not a form.
    bool SetWorkingForm(std::string_view name) {
        const auto kind = ParseFormKind(name);
        if (kind)
            workingForm_ = *kind;
        return kind.has_value();
    }
    std::optional<FormTexts> LastWorkingForm() const { return LastFormTexts(workingForm_); }
    // How the last Calculate's estimate changes with the points count, over the table and the
    // angle it read; nothing when it stopped before the angle.
    std::optional<ConvergenceTexts> LastConvergence() const;
    // What the working and the convergence views show in place of their tables when there are
    // none: an invitation before any calculation, or, when reading the table stopped, where and
    // why ("Reading the table stopped at row 2, y value: ... The fields show the calculation
    // before.").
    std::string WorkingPlaceholder() const;
    std::string ConvergencePlaceholder() const;
    // The arithmetic rule of the side views (Exact, Calculate's own, unless one is chosen):
    // the working shows the last estimate as the rule computes it. Kept for the session; the
    // window's own results never change with it.
    const ArithmeticRule& SideRule() const { return sideRule_; }
    void SetSideRule(const ArithmeticRule& rule) { sideRule_ = rule; }
    // The same by its spelling ("round:4"); false, and nothing changed, for one not a rule.
    bool SetSideRule(std::string_view spelling);
    std::string SideRuleSpelling() const { return ArithmeticRuleSpelling(sideRule_); }
    // The last estimate as the side views' rule computes it, over Calculate's window, with its
    // error ledger; nothing under the exact rule or before a calculation has read its angle.
    std::optional<RuleLedger> LastRuleLedger() const;
    // The exercise as the window holds it now (the grid's texts, the counts, the angle's text,
    // the side views' rule), and a student's answer checked against it.
    Exercise CurrentExercise() const;
    // The check is kept for the report: the last one a view made.
    CheckResult Check(const Answer& answer, int tolerance = 0, int decimals = 0) {
        Exercise exercise = CurrentExercise();
        exercise.decimals = decimals;
        lastCheck_ = CheckAnswer(exercise, answer, tolerance);
        lastAnswer_ = answer;
        lastTableau_.reset(); // a table checked with it follows
        return *lastCheck_;
    }
    // The same from the Check view's boxes as typed, read by the form's rules.
    CheckResult CheckTyped(std::string estimate, std::string error, std::vector<std::string> terms,
                           std::string tolerance, std::string decimals) {
        const int toleranceLeft = CheckForm::ValueLeft(CheckBoxes.Tolerance, std::move(tolerance));
        const int decimalsLeft = CheckForm::ValueLeft(CheckBoxes.Decimals, std::move(decimals));
        return Check(CheckForm::TypedAnswer(std::move(estimate), std::move(error), terms),
                     toleranceLeft, decimalsLeft);
    }
    CheckForm CheckBoxes;
    // In Newton's or Neville's form (the working's), the entries a student's table has over
    // the exercise's window, by name in the table's order ("f[x0, x1]", ..., "f[x0..x2]"); none
    // in Lagrange's. A table typed in that order, checked entry by entry (as the Check view's
    // boxes are read).
    std::vector<std::string> TableauEntryNames() const;
    TableauResult CheckTableauTyped(std::vector<std::string> entries, std::string tolerance,
                                    std::string decimals);
    const std::optional<CheckResult>& LastCheck() const { return lastCheck_; }
    // The answer that check was given, and the table checked with it, if one was.
    const Answer& LastAnswer() const { return lastAnswer_; }
    const std::optional<TableauResult>& LastTableau() const { return lastTableau_; }
    std::vector<CheckRow> CheckWindowRows() const { return CheckRows(CurrentExercise()); }
    // A block pasted into a term box (cells from a spreadsheet, split as the grid's paste
    // splits them): its cells in reading order, one a box from that one down, at most
    // `boxesLeft`.
    std::vector<std::string> PastedTerms(std::string_view text, std::size_t boxesLeft) const {
        std::vector<std::string> terms;
        for (const auto& line : BlockFromText(text, boxesLeft, boxesLeft, decimalMark_))
            for (const std::string& cell : line)
                if (terms.size() < boxesLeft)
                    terms.emplace_back(WithoutBlanks(cell));
        return terms;
    }

    // The plot's view of the last calculation, or of the table alone before one; when reading
    // the table stopped, of what it showed before, with a note that says so.
    PlotInput PlotNow() const;
    // The angle and the four results as two tab-separated lines: captions, then values.
    std::string ResultsText() const;

private:
    void Nested(void (WindowSession::*handler)());
    void ForgetCalculation();
    // The rows' texts from `first` as the last read held them (`count` at most), and the same
    // rows worked under the side views' rule.
    WindowRowTexts RowTexts(std::size_t first, std::size_t count) const;
    RuleWorking WorkRowsUnderRule(std::size_t first, std::size_t count) const;

    char decimalMark_;
    bool calculated_ = false;
    bool angleRead_ = false;      // the last Calculate read its table and its angle
    LagrangeWorking lastWorking_; // its storage kept from one estimate to the next
    bool workingKept_ = false;    // lastWorking_ is the last estimate's
    std::string lastStop_;
    std::optional<std::pair<std::int32_t, std::int32_t>> unreadSample_;
    std::string readStop_; // where and why reading the table stopped, when it did
    PlotInput plotBefore_; // what the plot showed before reading began
    ArithmeticRule sideRule_;
    FormKind workingForm_ = FormKind::Lagrange;
    std::optional<TableauResult> lastTableau_;
    std::vector<std::string> readXs_, readYs_; // the rows' texts the last ReadSamples read
    std::string readAngle_;                    // the angle's text the last Calculate read
    std::optional<CheckResult> lastCheck_;
    Answer lastAnswer_;
};

// The program's whole numbers for a spin box: read as signed 32-bit decimals, written as "%d".
controls::WholeNumberRules WholeNumberTexts();

// Runs a step and gives the message of an error that escaped it (nothing when none did): the
// program's own errors by their whole message, anything else by what it says of itself.
std::optional<std::string> RunCaught(const std::function<void()>& step);

} // namespace kelmora
