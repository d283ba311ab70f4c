#pragma once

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

} // namespace controls
