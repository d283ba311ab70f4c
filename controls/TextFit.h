#pragma once

#include <functional>
#include <vector>

namespace controls {

// How a field shows a text wider than itself, the same in every view: a smaller font, down to
// half the field's own, and, should even that not fit, the text's end kept in view (a number's
// exponent and last digits). The whole text is always the field's tooltip and accessible value.
struct TextFit {
    double scale = 1;     // of the field's font size
    bool showEnd = false; // scrolled so that the end shows
};

inline constexpr double SmallestTextScale = 0.5;

// `textWidth`: the text's width at the field's own font; `room`: the width the field shows.
TextFit FitText(double textWidth, double room);

// Font sizes do not scale a text's layout exactly, so a view measures: the scales it tries,
// largest first, are FitText's and then smaller by TextFitStep of the field's font each, down to
// SmallestTextScale. None when the text fits at the field's own font.
inline constexpr double TextFitStep = 0.02;
std::vector<double> FitScales(double textWidth, double room);

// The fit with the view's own measure of the text's width at a scale: the largest scale tried
// whose layout fits the room, else the smallest with the text's end in view.
TextFit FitMeasured(double room, const std::function<double(double scale)>& widthAt);

} // namespace controls
