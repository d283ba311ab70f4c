#pragma once

#include "plot/PlotBasis.h"
#include "plot/PlotData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The plot as every view draws it, in the view's pixels: the two areas (the curves above, the
// error strip below), their round ticks with labels, the curves mapped and broken where a point
// cannot be placed, the samples, the angle's marks, and the captions. A view only draws what
// this holds, in its own colours and font.

inline constexpr std::string_view PlotLegend =
    "- - sine   \u2014 estimate   \u25cf window   \u25cb samples   \u25a1 + at x";
inline constexpr std::string_view PlotXCaption = "x in degrees";
inline constexpr std::string_view PlotErrorCaption = "Error (estimate - sine) x 100, in %";

struct PlotRect {
    double left = 0, top = 0, width = 0, height = 0;
    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
};

// A text at a point; each list of labels says how its texts stand to their points.
struct PlotLabel {
    double x = 0, y = 0;
    std::string text;
};

struct PlotSample {
    PlotPoint at;
    bool inWindow = false; // drawn larger and filled
};

struct PlotPicture {
    PlotRect main, lower;
    // The dotted grid: horizontal lines of each area, vertical lines of both.
    std::vector<double> mainLines, lowerLines, xLines;
    std::vector<PlotLabel> yLabels;             // right-aligned to x, centred on y
    std::vector<PlotLabel> xLabels;             // centred on x, their top at y
    std::vector<PlotRun> estimate, error, sine; // broken where a point cannot be placed
    std::vector<std::vector<PlotRun>> basis;    // per Li, in its colour (PlotBasis::colours)
    std::vector<PlotPoint> basisRows;           // where each Li is 1: a diamond
    std::vector<PlotSample> samples;
    std::optional<double> angleX;        // the angle's dashed line across the curves
    std::optional<PlotPoint> estimateAt; // the estimate at the angle: a square
    std::optional<PlotPoint> sineAt;     // the sine there: a cross
    double zeroY = 0;                    // the error strip's zero line
    PlotLabel legend;                    // left-aligned, its top at y
    PlotLabel xCaption;                  // centred on x, its top at y
    PlotLabel errorCaption;              // left-aligned, its top at y
    PlotLabel notice;                    // left-aligned, its top at y; empty when none
};

// The margin right of the areas: a view's own controls above the plot end there.
inline constexpr double PlotRightMargin = 14;

// How many columns the curves are sampled over in a view `width` pixels wide.
int PlotColumns(double width);

// The picture in a view of `width` x `height` pixels whose text lines are `lineHeight` high;
// with `noticeInside`, room at the bottom for the notice line (a view that shows the notice
// elsewhere leaves it out). `data` and `basis` are those computed over PlotColumns(width).
PlotPicture DrawPlot(const PlotInput& input, const PlotData& data, const PlotBasis& basis,
                     double width, double height, double lineHeight, bool noticeInside);

// A tick's label: `decimals` places (at most six), or, where that would not fit the axis's
// margin, the few significant digits the step needs in the exponent form ("1.31E36").
std::string TickLabel(double value, double step, char mark);
