#include "session/WindowSession.h"

#include "core/ResultTexts.h"
#include "core/RuleWorking.h"
#include "forms/FormConvergence.h"
#include "numbers/BlockText.h"
#include "numbers/Errors.h"
#include "numbers/NumberText.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

namespace kelmora {

namespace {

// One more than a count, stopping at the end of the 32-bit range instead of overflowing.
std::int32_t OneMore(std::int32_t count) {
    return count == std::numeric_limits<std::int32_t>::max() ? count : count + 1;
}

} // namespace

controls::WholeNumberRules WholeNumberTexts() {
    return {
        .read = [](std::string_view text) { return ParseWholeNumber(text); },
        .write = [](std::int32_t value) { return FormatNumber("%d", value); },
        .readAnyLength = [](std::string_view text) { return ParseWholeNumberSaturated(text); },
    };
}

std::optional<std::string> RunCaught(const std::function<void()>& step) {
    try {
        step();
        return std::nullopt;
    } catch (const Error& error) {
        return error.message();
    } catch (const std::exception& error) {
        return std::string(error.what());
    } catch (...) {
        return std::string("Unexpected error");
    }
}

WindowSession::WindowSession(char decimalMark)
    : SpinEdit1(WholeNumberTexts()), StringGrid1(3, 20), SpinEdit2(WholeNumberTexts()),
      decimalMark_(decimalMark) {
    // The stored layout, shown as it is (outside its bounds included); no handler runs yet.
    SpinEdit1.SetMinValue(FewestPoints);
    SpinEdit1.SetMaxValue(2);
    SpinEdit1.SetText(FormatNumber("%d", 3));
    SpinEdit2.SetMinValue(5);
    SpinEdit2.SetMaxValue(10);
    SpinEdit2.SetText(FormatNumber("%d", 9));
    SetDecimalMark(decimalMark);
    StringGrid1.ReadBlock = [this](std::string_view text, int maxRows, int maxColumns) {
        return BlockFromText(text, static_cast<std::size_t>(std::max(maxRows, 0)),
                             static_cast<std::size_t>(std::max(maxColumns, 0)), decimalMark_);
    };
    SpinEdit1.OnChange = [this] { Nested(&WindowSession::SpinEdit1Change); };
    SpinEdit2.OnChange = [this] { Nested(&WindowSession::SpinEdit2Change); };
}

void WindowSession::SetDecimalMark(char mark) {
    decimalMark_ = mark;
    SpinEdit1.decimalMark = mark;
    SpinEdit2.decimalMark = mark;
}

void WindowSession::Nested(void (WindowSession::*handler)()) {
    if (const auto message = RunCaught([&] { (this->*handler)(); }); message && ReportError)
        ReportError(*message);
}

void WindowSession::FormShow() {
    StringGrid1.SetCell(1, 0, "x value");
    StringGrid1.SetCell(2, 0, "y value");
    for (std::int32_t k = 0; k < SampleCapacity; ++k) {
        const auto at = static_cast<std::size_t>(k);
        const DefaultSample sample = DefaultSampleAt(k);
        SampleX[at] = sample.x;
        SampleY[at] = sample.y;
        // The number formatting's own texts ("%d", "%3.0f", "%8.6f"), written out in the core.
        DefaultSampleTexts texts = DefaultSampleTextsAt(k, decimalMark_);
        StringGrid1.SetCell(0, k + 1, std::move(texts.row));
        StringGrid1.SetCell(1, k + 1, std::move(texts.x));
        StringGrid1.SetCell(2, k + 1, std::move(texts.y));
    }
    SpinEdit2.SetMinValue(FewestSamples);
    SpinEdit2.SetMaxValue(MostSamples);
    SpinEdit2.SetValue(5); // runs SpinEdit2Change, nested
}

void WindowSession::Button1Click() {
    ReadSamples();
    CalculateAngle();
}

void WindowSession::ReadSamples() {
    plotBefore_ = PlotNow();
    ForgetCalculation();
    SampleCount = SpinEdit2.Value();
    unreadSample_.reset();
    readXs_.clear();
    readYs_.clear();
    for (std::int32_t r = 1; r <= SampleCount; ++r) {
        // at(): the spin box keeps the count within the table; never read past it regardless.
        const auto at = static_cast<std::size_t>(r - 1);
        for (const std::int32_t column : {1, 2})
            try {
                (column == 1 ? SampleX : SampleY).at(at) =
                    ParseNumber(StringGrid1.Cell(column, r), decimalMark_);
            } catch (const Error&) {
                unreadSample_ = std::pair(column, r);
                throw;
            }
        readXs_.push_back(StringGrid1.Cell(1, r));
        readYs_.push_back(StringGrid1.Cell(2, r));
    }
    PointsUsed = SpinEdit1.Value();
}

void WindowSession::CalculateAngle() {
    ForgetCalculation();
    try {
        XValue = ParseNumber(Edit1.Text(), decimalMark_);
    } catch (const Error&) {
        Edit1.SetText("0");
        XValue = 0;
    }
    angleRead_ = true;
    readAngle_ = Edit1.Text();
    workingKept_ = KeepWorking;
    YEstimate = LagrangeInterpolate(PointsUsed, SampleX, XValue, SampleY,
                                    KeepWorking ? &lastWorking_ : nullptr);
    const ResultTexts results = FormatResults(XValue, YEstimate, StepCount, decimalMark_);
    Edit2.SetText(results.estimate);
    Edit3.SetText(results.sine);
    Edit4.SetText(results.error);
    Edit5.SetText(results.steps);
    calculated_ = true;
}

void WindowSession::ForgetCalculation() {
    calculated_ = false;
    angleRead_ = false;
    workingKept_ = false;
    lastStop_.clear();
    readStop_.clear();
}

bool WindowSession::SetCounts(std::int32_t samples, std::int32_t points) {
    SpinEdit2.SetValue(SpinEdit2.MaxValue());
    SpinEdit1.SetValue(points);
    SpinEdit2.SetValue(samples);
    return SpinEdit1.Value() == points && SpinEdit2.Value() == samples;
}

void WindowSession::SpinEdit1Change() {
    const std::int32_t points = SpinEdit1.Value();
    const std::int32_t rows = SpinEdit2.Value();
    if (points > rows)
        SpinEdit1.SetValue(SpinEdit2.Value());
}

void WindowSession::SpinEdit2Change() {
    const std::int32_t rows = SpinEdit2.Value();
    const std::int32_t points = SpinEdit1.Value();
    if (rows <= points)
        SpinEdit2.SetValue(OneMore(SpinEdit1.Value()));
    SampleCount = SpinEdit2.Value();
    SpinEdit1.SetMaxValue(
        MostPoints(std::max(SampleCount, std::numeric_limits<std::int32_t>::min() + 1)));
}

double WindowSession::LagrangeInterpolate(std::int32_t points, const SampleArray& xs, double x,
                                          const SampleArray& ys, LagrangeWorking* working) {
    // Counted locally and published on every exit, a fault included.
    std::int32_t steps = 0;
    try {
        const double result = LagrangeEvaluate(points, xs, x, ys, SampleCount, steps, working);
        StepCount = steps;
        return result;
    } catch (...) {
        StepCount = steps;
        throw;
    }
}

void WindowSession::NoteStopped(const std::string& message) {
    lastStop_ = ReportText(message);
    if (unreadSample_ && !angleRead_) {
        const auto [column, row] = *unreadSample_;
        readStop_ = "Reading the table stopped at row " + StringGrid1.Cell(0, row) + ", " +
                    StringGrid1.Cell(column, 0) + ": " + lastStop_;
    }
}

std::string WindowSession::WorkingPlaceholder() const {
    return readStop_.empty() ? std::string(WorkingInvitation)
                             : readStop_ + " The fields show the calculation before.";
}

std::string WindowSession::ConvergencePlaceholder() const {
    return readStop_.empty() ? std::string(ConvergenceInvitation)
                             : readStop_ + " The fields show the calculation before.";
}

std::optional<WorkingTexts> WindowSession::LastWorkingTexts() const {
    if (!workingKept_)
        return std::nullopt;
    WorkingTexts texts = DescribeWorking(lastWorking_, XValue, lastStop_, decimalMark_);
    if (sideRule_.IsExact())
        return texts;
    const RuleWorking working =
        WorkRowsUnderRule(static_cast<std::size_t>(lastWorking_.first), lastWorking_.xs.size());
    const std::optional<double> estimate =
        calculated_ ? std::optional<double>(YEstimate) : std::nullopt;
    return DescribeRuleWorking(texts, estimate, working, sideRule_, lastWorking_.xs,
                               lastWorking_.ys, XValue, lastWorking_.first, decimalMark_);
}

std::optional<FormTexts> WindowSession::LastFormTexts(FormKind kind) const {
    if (!workingKept_ || kind == FormKind::Lagrange)
        return std::nullopt;
    const std::optional<double> lagrange =
        calculated_ ? std::optional<double>(YEstimate) : std::nullopt;
    if (sideRule_.IsExact())
        return DescribeForm(kind, lastWorking_.xs, lastWorking_.ys, XValue, lastWorking_.first,
                            lagrange, decimalMark_);
    const auto first = static_cast<std::size_t>(lastWorking_.first);
    const WindowRowTexts rows = RowTexts(first, lastWorking_.xs.size());
    const RuleWorking working = WorkRowsUnderRule(first, lastWorking_.xs.size());
    try {
        return DescribeFormUnderRule(kind, sideRule_, readAngle_, rows.xs, rows.ys,
                                     lastWorking_.first, working.estimate, decimalMark_);
    } catch (const Error&) { // a text the extended format reads and decimals do not
        return std::nullopt;
    }
}

WindowRowTexts WindowSession::RowTexts(std::size_t first, std::size_t count) const {
    const std::size_t end = std::min({readXs_.size(), readYs_.size(), first + count});
    first = std::min(first, end);
    return {{readXs_.begin() + first, readXs_.begin() + end},
            {readYs_.begin() + first, readYs_.begin() + end}};
}

RuleWorking WindowSession::WorkRowsUnderRule(std::size_t first, std::size_t count) const {
    const WindowRowTexts rows = RowTexts(first, count);
    try {
        return WorkUnderRule(sideRule_, readAngle_, rows.xs, rows.ys, decimalMark_);
    } catch (const Error& error) { // a text the extended format reads and decimals do not
        RuleWorking stopped;
        stopped.stop = ReportText(error.message());
        return stopped;
    }
}

std::optional<RuleLedger> WindowSession::LastRuleLedger() const {
    if (!angleRead_ || sideRule_.IsExact())
        return std::nullopt;
    const auto first =
        static_cast<std::size_t>(LagrangeWindowStart(PointsUsed, SampleX, XValue, SampleCount));
    const auto count = static_cast<std::size_t>(std::max(PointsUsed, 0));
    const RuleWorking working = WorkRowsUnderRule(first, count);
    const std::size_t rows = std::min(count, static_cast<std::size_t>(SampleCapacity) - first);
    const std::optional<double> estimate =
        calculated_ ? std::optional<double>(YEstimate) : std::nullopt;
    return MeasureRuleLedger(working, sideRule_, estimate, std::span(SampleX).subspan(first, rows),
                             std::span(SampleY).subspan(first, rows), XValue, decimalMark_);
}

namespace {

// The entries of a table over `points` rows in its order: by order, then by row.
std::vector<std::pair<std::int32_t, std::int32_t>> TableauPlaces(std::int32_t points) {
    std::vector<std::pair<std::int32_t, std::int32_t>> places;
    for (std::int32_t k = 1; k < points; ++k)
        for (std::int32_t i = 0; i + k < points; ++i)
            places.emplace_back(k, i);
    return places;
}

} // namespace

std::vector<std::string> WindowSession::TableauEntryNames() const {
    std::vector<std::string> names;
    if (workingForm_ == FormKind::Lagrange)
        return names;
    const std::int32_t points = std::min(SpinEdit1.Value(), SpinEdit2.Value());
    for (const auto& [order, from] : TableauPlaces(points))
        names.push_back(TableauEntryName(workingForm_, order, from));
    return names;
}

TableauResult WindowSession::CheckTableauTyped(std::vector<std::string> entries,
                                               std::string tolerance, std::string decimals) {
    Exercise exercise = CurrentExercise();
    exercise.decimals = CheckForm::ValueLeft(CheckBoxes.Decimals, std::move(decimals));
    const int toleranceLeft = CheckForm::ValueLeft(CheckBoxes.Tolerance, std::move(tolerance));
    std::vector<TableauEntry> typed;
    const auto places = TableauPlaces(std::min(SpinEdit1.Value(), SpinEdit2.Value()));
    for (std::size_t e = 0; e < entries.size() && e < places.size(); ++e)
        typed.push_back(
            {places[e].first, places[e].second, std::string(WithoutBlanks(entries[e]))});
    lastTableau_ = CheckTableau(exercise, workingForm_, typed, toleranceLeft);
    return *lastTableau_;
}

Exercise WindowSession::CurrentExercise() const {
    Exercise exercise;
    for (std::int32_t r = 1; r < StringGrid1.RowCount(); ++r) {
        exercise.xs.push_back(StringGrid1.Cell(1, r));
        exercise.ys.push_back(StringGrid1.Cell(2, r));
    }
    exercise.samples = SpinEdit2.Value();
    exercise.points = SpinEdit1.Value();
    exercise.angle = Edit1.Text();
    exercise.rule = sideRule_;
    exercise.mark = decimalMark_;
    return exercise;
}

bool WindowSession::SetSideRule(std::string_view spelling) {
    const auto rule = ParseArithmeticRule(spelling);
    if (rule)
        sideRule_ = *rule;
    return rule.has_value();
}

std::optional<ConvergenceTexts> WindowSession::LastConvergence() const {
    if (!angleRead_)
        return std::nullopt;
    ConvergenceTexts texts =
        DescribeConvergence(SampleX, SampleY, SampleCount, XValue, PointsUsed, decimalMark_);
    AddRuleColumns(texts, sideRule_, readAngle_, readXs_, readYs_, SampleX, SampleCount, XValue,
                   decimalMark_);
    AddFormColumns(texts, sideRule_, readAngle_, readXs_, readYs_, SampleX, SampleCount, XValue,
                   decimalMark_);
    return texts;
}

PlotInput WindowSession::PlotNow() const {
    if (!readStop_.empty()) {
        PlotInput before = plotBefore_;
        before.note = readStop_ + " The plot shows the calculation before.";
        return before;
    }
    PlotInput input;
    input.xs = SampleX;
    input.ys = SampleY;
    input.sampleCount = SampleCount;
    input.decimalMark = decimalMark_;
    input.points = calculated_ ? PointsUsed : SpinEdit1.Value();
    if (calculated_) {
        input.x = XValue;
        input.estimate = YEstimate;
    }
    return input;
}

std::string WindowSession::ResultsText() const {
    controls::CellBlock lines(2);
    for (std::string_view caption : ResultCaptions)
        lines[0].emplace_back(caption);
    for (const controls::EditModel* field : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5})
        lines[1].push_back(field->Text());
    return controls::BlockToText(lines);
}

} // namespace kelmora
