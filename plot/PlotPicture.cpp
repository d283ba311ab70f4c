#include "plot/PlotPicture.h"

#include "numbers/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

// The margins around the two areas, and the gap between them, in pixels.
constexpr double kLeft = 58, kRight = PlotRightMargin, kTop = 30, kGap = 34, kBottom = 44;
// A tick label wider than this many characters would leave the left margin.
constexpr std::size_t kWidestLabel = 8;
// A point far outside its area is held there, so that no drawing meets huge coordinates.
constexpr double kFarthest = 1e4;

// 10^k as the number texts read it, correctly rounded: the C library's pow and log10 would
// double the module the page loads.
double PowerOfTen(int k) {
    return kelmora::ParseNumber("1E" + std::to_string(k));
}

// floor(log10(v)) for a finite v > 0, from its binary exponent and one or two steps.
int DecimalExponent(double v) {
    int k = static_cast<int>(std::floor(std::ilogb(v) * 0.30102999566398120)); // log10(2)
    while (k > -323 && PowerOfTen(k) > v)
        --k;
    while (k < 308 && PowerOfTen(k + 1) <= v)
        ++k;
    return k;
}

// One axis: a value range mapped onto a pixel range, with round tick steps.
struct Axis {
    double low, high;
    double pixelLow, pixelHigh; // pixelLow is where `low` lands

    // In halves: the span of any two finite doubles is then finite too.
    double Map(double v) const {
        return pixelLow + (v / 2 - low / 2) / (high / 2 - low / 2) * (pixelHigh - pixelLow);
    }
    // 1, 2 or 5 times a power of ten: two to five ticks over the range.
    double Step() const {
        const double raw = (high / 2 - low / 2) / 2.5;
        const double power = PowerOfTen(DecimalExponent(raw));
        for (double m : {1.0, 2.0, 5.0})
            if (m * power >= raw)
                return m * power;
        return 10 * power;
    }
    std::vector<double> Ticks() const {
        std::vector<double> ticks;
        const double step = Step();
        for (double v = std::ceil(low / step) * step; v <= high && ticks.size() < 100; v += step)
            ticks.push_back(std::abs(v) < step / 1e6 ? 0.0 : v); // no -0 from the sum's drift
        return ticks;
    }
};

// The value range of some runs, never empty, with a sixth of it as room above and below.
Axis ValueAxis(const std::vector<const PlotRun*>& runs, double top, double bottom) {
    double low = 0, high = 0;
    bool any = false;
    for (const PlotRun* run : runs)
        for (const PlotPoint& p : *run) {
            if (!std::isfinite(p.y))
                continue;
            low = any ? std::min(low, p.y) : p.y;
            high = any ? std::max(high, p.y) : p.y;
            any = true;
        }
    if (!(high > low)) {
        low -= 1;
        high += 1;
    }
    const double room = (high / 2 - low / 2) / 6;
    const double most = std::numeric_limits<double>::max();
    return {std::max(low - room, -most), std::min(high + room, most), bottom, top};
}

PlotPoint Place(const PlotPoint& p, const Axis& x, const Axis& y) {
    return {x.Map(p.x), std::clamp(y.Map(p.y), -kFarthest, kFarthest)};
}

// Runs in pixels, broken where a point cannot be placed.
std::vector<PlotRun> PlaceRuns(const std::vector<PlotRun>& runs, const Axis& x, const Axis& y) {
    std::vector<PlotRun> placed;
    for (const PlotRun& run : runs) {
        PlotRun part;
        for (const PlotPoint& p : run) {
            const PlotPoint at = Place(p, x, y);
            if (std::isfinite(at.x) && std::isfinite(at.y)) {
                part.push_back(at);
                continue;
            }
            if (!part.empty())
                placed.push_back(std::move(part));
            part.clear();
        }
        if (!part.empty())
            placed.push_back(std::move(part));
    }
    return placed;
}

void AddTicks(const Axis& axis, char mark, std::vector<double>& lines,
              std::vector<PlotLabel>* labels, bool vertical, double labelAt) {
    const double step = axis.Step();
    for (double v : axis.Ticks()) {
        const double at = axis.Map(v);
        lines.push_back(at);
        if (labels)
            labels->push_back(vertical ? PlotLabel{at, labelAt, TickLabel(v, step, mark)}
                                       : PlotLabel{labelAt, at, TickLabel(v, step, mark)});
    }
}

} // namespace

int PlotColumns(double width) {
    return std::max(static_cast<int>(width - kLeft - kRight), 2);
}

std::string TickLabel(double value, double step, char mark) {
    // A step of 1, 2 or 5 times 10^k has -k decimals.
    const int decimals = std::clamp(-DecimalExponent(step * (1 + 1e-9)), 0, 6);
    std::string label = kelmora::FormatDecimals(value, decimals, mark);
    if (label.size() <= kWidestLabel || value == 0)
        return label;
    const int digits = DecimalExponent(std::abs(value)) - DecimalExponent(step) + 1;
    return kelmora::FormatSignificant(value, std::clamp(digits, 1, 6), mark);
}

PlotPicture DrawPlot(const PlotInput& input, const PlotData& data, const PlotBasis& basis,
                     double width, double height, double lineHeight, bool noticeInside) {
    PlotPicture picture;
    const bool notice = noticeInside && !data.notice.empty();
    const double plotBottom = height - kBottom - (notice ? lineHeight : 0);
    const double usable = std::max(plotBottom - kTop - kGap, 40.0);
    picture.main = {kLeft, kTop, std::max(width - kLeft - kRight, 10.0), usable * 0.68};
    picture.lower = {kLeft, picture.main.Bottom() + kGap, picture.main.width, usable * 0.32};
    const PlotRect& main = picture.main;
    const PlotRect& lower = picture.lower;

    const Axis x{data.xMin, data.xMax, main.left, main.Right()};
    PlotRun samples;
    for (std::size_t k = 0; k < data.inWindow.size(); ++k)
        samples.push_back({input.xs[k], input.ys[k]});
    std::vector<const PlotRun*> mainRuns{&samples, &data.sine};
    for (const PlotRun& run : data.estimate)
        mainRuns.push_back(&run);
    const Axis yMain = ValueAxis(mainRuns, main.top, main.Bottom());
    std::vector<const PlotRun*> errorRuns;
    for (const PlotRun& run : data.error)
        errorRuns.push_back(&run);
    const Axis yError = ValueAxis(errorRuns, lower.top, lower.Bottom());

    const char mark = input.decimalMark;
    AddTicks(yMain, mark, picture.mainLines, &picture.yLabels, false, main.left - 6);
    AddTicks(yError, mark, picture.lowerLines, &picture.yLabels, false, lower.left - 6);
    AddTicks(x, mark, picture.xLines, &picture.xLabels, true, lower.Bottom() + 2);

    picture.estimate = PlaceRuns(data.estimate, x, yMain);
    picture.sine = PlaceRuns({data.sine}, x, yMain);
    picture.error = PlaceRuns(data.error, x, yError);
    for (const std::vector<PlotRun>& curve : basis.curves)
        picture.basis.push_back(PlaceRuns(curve, x, yMain));
    for (const PlotPoint& row : basis.rows)
        picture.basisRows.push_back(Place(row, x, yMain));
    for (std::size_t k = 0; k < samples.size(); ++k)
        picture.samples.push_back({Place(samples[k], x, yMain), bool(data.inWindow[k])});
    if (input.x) {
        picture.angleX = x.Map(*input.x);
        if (input.estimate)
            picture.estimateAt = Place({*input.x, *input.estimate}, x, yMain);
        for (const PlotPoint& p : data.sine)
            if (p.x == *input.x)
                picture.sineAt = Place(p, x, yMain);
    }
    picture.zeroY = yError.Map(0);

    picture.legend = {kLeft, 6, std::string(PlotLegend)};
    picture.xCaption = {kLeft + main.width / 2, lower.Bottom() + lineHeight + 2,
                        std::string(PlotXCaption)};
    picture.errorCaption = {kLeft, lower.top - lineHeight - 2, std::string(PlotErrorCaption)};
    if (notice)
        picture.notice = {kLeft, height - lineHeight - 4, data.notice};
    return picture;
}
