#include "plot/PlotBasis.h"

#include "core/Lagrange.h"
#include "numbers/NumberText.h"

#include <algorithm>
#include <cmath>

using namespace kelmora;

namespace {

// Beyond this a basis polynomial is far outside any value range the plot shows.
constexpr double kLargest = 1e6;

// Evenly spread hues, dark enough to read on white.
std::string Colour(std::size_t i, std::size_t n) {
    const double hue = 360.0 * static_cast<double>(i) / static_cast<double>(n);
    const double chroma = 0.55, lightness = 0.42;
    const double c = (1 - std::fabs(2 * lightness - 1)) * chroma;
    const double h = hue / 60;
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    const double m = lightness - c / 2;
    std::string text = "#";
    for (const double v : {r, g, b}) {
        const auto channel = static_cast<int>(std::lround((v + m) * 255));
        text += "0123456789abcdef"[channel / 16];
        text += "0123456789abcdef"[channel % 16];
    }
    return text;
}

} // namespace

PlotBasis ComputeBasis(const PlotInput& input, const PlotData& data, int columns) {
    PlotBasis basis;
    if (!input.x)
        return basis;
    const std::int32_t count = std::clamp(input.sampleCount, 1, SampleCapacity);
    const std::int32_t points = std::clamp(input.points, 1, count);
    const std::int32_t first = LagrangeWindowStart(points, input.xs, *input.x, count);
    const auto n = static_cast<std::size_t>(points);
    const auto row = [&](std::size_t i) { return input.xs[static_cast<std::size_t>(first) + i]; };
    const std::vector<double> abscissae = PlotAbscissae(input, data, columns);
    basis.curves.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        basis.rows.push_back({row(i), 1.0});
        basis.colours.push_back(Colour(i, n));
        bool broken = true;
        for (const double t : abscissae) {
            double value = 1;
            for (std::size_t j = 0; j < n; ++j)
                if (j != i)
                    value *= (t - row(j)) / (row(i) - row(j));
            if (!(std::fabs(value) <= kLargest)) { // NaN too: equal rows divide by zero
                broken = true;
                continue;
            }
            if (broken)
                basis.curves[i].emplace_back();
            basis.curves[i].back().push_back({t, value});
            broken = false;
        }
    }
    basis.description = std::string(BasisToggleCaption) + " L0 to L" +
                        FormatNumber("%d", points - 1) + " of rows " + FormatNumber("%d", first) +
                        " to " + FormatNumber("%d", first + points - 1);
    return basis;
}
