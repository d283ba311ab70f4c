// The program's texts and the plot as the page sees them; the window's behaviour is the session's
// (SessionBindings.cpp) and its controls' (ControlBindings.cpp).
#include "controls/TextFit.h"
#include "core/CalcState.h"
#include "core/Convergence.h"
#include "core/Decimal.h"
#include "core/ResultTexts.h"
#include "core/WorkingTexts.h"
#include "forms/Tableau.h"
#include "numbers/NumberText.h"
#include "pagecore/JsValues.h"
#include "pagecore/Methods.h"
#include "plot/PlotBasis.h"
#include "plot/PlotData.h"
#include "plot/PlotPicture.h"
#include "session/Report.h"
#include "session/ViewTexts.h"

#include <limits>
#include <optional>
#include <utility>
#include <vector>

using namespace kelmora;
using namespace kelmora::web;

namespace {

// A curve as one Float64Array of x, y, x, y, ...
void WritePoints(TapeWriter& out, const PlotRun& run) {
    std::vector<double> flat;
    flat.reserve(run.size() * 2);
    for (const PlotPoint& p : run) {
        flat.push_back(p.x);
        flat.push_back(p.y);
    }
    out.Numbers(flat);
}

void WriteRuns(TapeWriter& out, const std::vector<PlotRun>& runs) {
    out.BeginList();
    for (const PlotRun& run : runs)
        WritePoints(out, run);
    out.End();
}

void WriteLabel(TapeWriter& out, const PlotLabel& label) {
    out.BeginRecord();
    out.Field("x", label.x);
    out.Field("y", label.y);
    out.Field("text", label.text);
    out.End();
}

void WriteLabels(TapeWriter& out, const std::vector<PlotLabel>& labels) {
    out.BeginList();
    for (const PlotLabel& label : labels)
        WriteLabel(out, label);
    out.End();
}

void WriteRect(TapeWriter& out, const PlotRect& rect) {
    out.BeginRecord();
    out.Field("left", rect.left);
    out.Field("top", rect.top);
    out.Field("width", rect.width);
    out.Field("height", rect.height);
    out.End();
}

void WritePoint(TapeWriter& out, const std::optional<PlotPoint>& point) {
    if (point)
        WritePoints(out, {*point});
    else
        out.Null();
}

// The picture as the page draws it, in its pixels (see plot/PlotPicture.h).
void WritePicture(TapeWriter& out, const PlotPicture& picture) {
    out.BeginRecord();
    out.Key("main");
    WriteRect(out, picture.main);
    out.Key("lower");
    WriteRect(out, picture.lower);
    out.Key("mainLines");
    out.Numbers(picture.mainLines);
    out.Key("lowerLines");
    out.Numbers(picture.lowerLines);
    out.Key("xLines");
    out.Numbers(picture.xLines);
    out.Key("yLabels");
    WriteLabels(out, picture.yLabels);
    out.Key("xLabels");
    WriteLabels(out, picture.xLabels);
    out.Key("estimate");
    WriteRuns(out, picture.estimate);
    out.Key("sine");
    WriteRuns(out, picture.sine);
    out.Key("error");
    WriteRuns(out, picture.error);
    out.Key("basis");
    out.BeginList();
    for (const std::vector<PlotRun>& runs : picture.basis)
        WriteRuns(out, runs);
    out.End();
    out.Key("basisRows");
    WritePoints(out, picture.basisRows);
    PlotRun samples;
    out.Key("inWindow");
    out.BeginList();
    for (const PlotSample& sample : picture.samples) {
        samples.push_back(sample.at);
        out.Bool(sample.inWindow);
    }
    out.End();
    out.Key("samples");
    WritePoints(out, samples);
    out.Field("angleX", picture.angleX);
    out.Key("estimateAt");
    WritePoint(out, picture.estimateAt);
    out.Key("sineAt");
    WritePoint(out, picture.sineAt);
    out.Field("zeroY", picture.zeroY);
    for (const auto& [name, label] :
         {std::pair("legend", &picture.legend), std::pair("xCaption", &picture.xCaption),
          std::pair("errorCaption", &picture.errorCaption)}) {
        out.Key(name);
        WriteLabel(out, *label);
    }
    out.End();
}

// The plot of a copy of a calculation (x and estimate null before any) in a view of width x
// height pixels with text lines lineHeight high, the notice shown outside it: its picture, its
// description for screen readers, the notice, and, with `withBasis`, the window's basis
// polynomials' colours and description.
void Plot(void*, TapeReader& in, TapeWriter& out) {
    PlotInput input;
    input.xs.fill(std::numeric_limits<double>::quiet_NaN());
    input.ys.fill(std::numeric_limits<double>::quiet_NaN());
    in.Numbers(input.xs);
    in.Numbers(input.ys);
    input.sampleCount = in.Int();
    input.points = in.Int();
    if (!in.TakeNull())
        input.x = in.Number();
    if (!in.TakeNull())
        input.estimate = in.Number();
    const double width = in.Number();
    const double height = in.Number();
    const double lineHeight = in.Number();
    input.decimalMark = DecimalMarkOf(in.Text());
    const bool withBasis = in.Bool();
    input.note = in.Text();
    const int columns = PlotColumns(width);
    const PlotData data = ComputePlot(input, columns);
    const PlotBasis basis = withBasis ? ComputeBasis(input, data, columns) : PlotBasis{};

    out.BeginRecord();
    out.Field("notice", data.notice);
    out.Field("description", DescribePlot(input, data));
    out.Key("basis");
    out.BeginRecord();
    out.Field("colours", basis.colours);
    out.Field("description", basis.description);
    out.End();
    out.Key("picture");
    WritePicture(out, DrawPlot(input, data, basis, width, height, lineHeight, false));
    out.End();
}

const Method methods[] = {
    Bound<&FormatDecimals>(MethodKind::Function, "", "formatDecimals"),
    Bound<&UsableDecimalMark>(MethodKind::Function, "", "usableDecimalMark"),
    Bound<&controls::FitScales>(MethodKind::Function, "", "fitScales"),
    {MethodKind::Function, "", "plot", &Plot,
     Written<"(number[], number[], number, number, number | null, number | null, number, number, "
             "number, string, boolean, string) => PlotData">},
    Constant<SampleCapacity>("sampleCapacity"),
    Giving<BasisToggleCaption>("basisToggleCaption"),
    // The working table's captions, the row's own first.
    Giving<WorkingColumns>("workingColumns"),
    // The convergence table's captions, the row's own first.
    Giving<ConvergenceColumns>("convergenceColumns"),
    // The captions of the angle and the four results, as Copy Results writes them.
    Giving<ResultCaptions>("resultCaptions"),
    Giving<ArithmeticRuleKinds>("arithmeticRuleKinds"),
    // The working's forms, by name and title, in the same order.
    Giving<FormKindNames>("formKindNames"),
    Giving<FormTitles>("formTitles"),
    Giving<ArithmeticRuleCaption>("arithmeticRuleCaption"),
    Giving<ArithmeticRuleHint>("arithmeticRuleHint"),
    // The Check view's captions, invitation and hint, and its terms table's captions.
    Giving<CheckInvitation>("checkInvitation"),
    Giving<CheckEstimateCaption>("checkEstimateCaption"),
    Giving<CheckErrorCaption>("checkErrorCaption"),
    Giving<CheckButtonCaption>("checkButtonCaption"),
    Giving<CheckToleranceCaption>("checkToleranceCaption"),
    Giving<CheckToleranceHint>("checkToleranceHint"),
    Constant<MostCheckTolerance>("mostCheckTolerance"),
    Giving<CheckDecimalsCaption>("checkDecimalsCaption"),
    Giving<CheckDecimalsHint>("checkDecimalsHint"),
    Giving<CheckDecimalsAsWritten>("checkDecimalsAsWritten"),
    Constant<MostAskedDecimals>("mostAskedDecimals"),
    Constant<CheckShownHead>("checkShownHead"),
    Constant<CheckShownTail>("checkShownTail"),
    Giving<CheckSlipsCaption>("checkSlipsCaption"),
    Giving<CheckPossibleHint>("checkPossibleHint"),
    Giving<CheckHint>("checkHint"),
    Giving<CheckTermColumns>("checkTermColumns"),
    Bound<&CheckTermBoxName>(MethodKind::Function, "", "checkTermBoxName"),
    // Beside each side view's Copy: for a LaTeX document and a Markdown page.
    Giving<CopyLatexCaption>("copyLatexCaption"),
    Giving<CopyMarkdownCaption>("copyMarkdownCaption"),
    Giving<CopyLatexHint>("copyLatexHint"),
    Giving<CopyMarkdownHint>("copyMarkdownHint"),
    // The page's Print and its hint.
    Giving<PrintCaption>("printCaption"),
    Constant<ReportPlotWidth>("reportPlotWidth"),
    Constant<ReportPlotHeight>("reportPlotHeight"),
    Giving<ReportHint>("reportHint"),
    // The result fields' menu item and their hint.
    Giving<CopyResultsCaption>("copyResultsCaption"),
    Giving<CopyResultsHint>("copyResultsHint"),
};

} // namespace

std::span<const Method> kelmora::web::CoreMethods() {
    return methods;
}
