#include "core/ErrorBound.h"

#include "numbers/Sine.h"

#include <cmath>
#include <stdexcept>

namespace kelmora {

namespace {

// pi/180 in double: its relative error is far inside the margin below.
constexpr double kRadiansPerDegree = 0.017453292519943298;
// Each part's few dozen roundings, each at most one half unit in the last place, are covered
// with room to spare by this relative margin.
constexpr double kMargin = 1 + 1e-12;

void CheckWindow(std::int32_t first, std::int32_t points) {
    if (points < 1 || first < 0 || first + points > SampleCapacity)
        throw std::out_of_range("the window lies outside the table");
}

} // namespace

double ErrorBound::Total() const {
    return (interpolation + tableRounding) * kMargin;
}

ErrorBound SineErrorBound(std::span<const double> window, double x) {
    ErrorBound bound;
    double product = 1;
    for (std::size_t i = 0; i < window.size(); ++i)
        product *= std::fabs(x - window[i]) * kRadiansPerDegree / static_cast<double>(i + 1);
    bound.interpolation = product * kMargin;

    double basisSum = 0; // sum of |Li(x)|
    for (std::size_t i = 0; i < window.size(); ++i) {
        double basis = 1;
        for (std::size_t j = 0; j < window.size(); ++j)
            if (j != i)
                basis *= (x - window[j]) / (window[i] - window[j]);
        basisSum += std::fabs(basis);
    }
    bound.tableRounding = (0.5e-6 + std::ldexp(1.0, -48)) * basisSum * kMargin;
    return bound;
}

ErrorBound SineErrorBound(const SampleArray& xs, std::int32_t first, std::int32_t points,
                          double x) {
    CheckWindow(first, points);
    return SineErrorBound(
        std::span(xs).subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(points)),
        x);
}

bool RowsHoldTheSine(std::span<const double> xs, std::span<const double> ys) {
    if (xs.size() != ys.size())
        throw std::invalid_argument("a window's x and y rows differ in number");
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double sine = SineOfDegrees(xs[i]).ToDouble();
        if (!(std::fabs(ys[i] - sine) <= 0.5e-6))
            return false;
    }
    return true;
}

bool RowsHoldTheSine(const SampleArray& xs, const SampleArray& ys, std::int32_t first,
                     std::int32_t points) {
    CheckWindow(first, points);
    const auto from = static_cast<std::size_t>(first), count = static_cast<std::size_t>(points);
    return RowsHoldTheSine(std::span(xs).subspan(from, count), std::span(ys).subspan(from, count));
}

} // namespace kelmora
