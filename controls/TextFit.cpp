/*
 * Finds how far to shrink a text that is wider than its room: FitText estimates the scale by
 * proportion, FitScales turns it into a falling list of candidates, and FitMeasured tries those
 * against a real measure.
 */
#include "controls/TextFit.h"

#include <algorithm>

namespace controls {

TextFit FitText(double textWidth, double room) {
    // Negated comparisons, so that a NaN width or room also gives the default fit.
    if (!(textWidth > room) || !(room > 0))
        return {};
    // Width 100 in room 80 gives 0.8.
    const double scale = room / textWidth;
    if (scale >= SmallestTextScale)
        return {scale, false};
    return {SmallestTextScale, true};
}

std::vector<double> FitScales(double textWidth, double room) {
    const TextFit fit = FitText(textWidth, room);
    std::vector<double> scales;
    if (fit.scale >= 1)
        return scales;
    // Counted in steps from the first, so that no sum of steps drifts past the floor.
    for (int step = 0; fit.scale - step * TextFitStep >= SmallestTextScale - 1e-9; ++step)
        scales.push_back(fit.scale - step * TextFitStep);
    return scales;
}

TextFit FitMeasured(double room, const std::function<double(double scale)>& widthAt) {
    const std::vector<double> scales = FitScales(widthAt(1), room);
    if (scales.empty())
        return {};
    for (const double scale : scales)
        if (widthAt(scale) <= room)
            return {scale, false};
    return {scales.back(), true};
}

} // namespace controls
