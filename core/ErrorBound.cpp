#include "core/ErrorBound.h"

#include "core/Sine.h"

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

ErrorBound SineErrorBound(const SampleArray& xs, std::int32_t first, std::int32_t points,
                          double x) {
    CheckWindow(first, points);
    ErrorBound bound;
    double product = 1;
    for (std::int32_t i = 0; i < points; ++i)
        product *=
            std::fabs(x - xs[static_cast<std::size_t>(first + i)]) * kRadiansPerDegree / (i + 1);
    bound.interpolation = product * kMargin;

    double basisSum = 0; // sum of |Li(x)|
    for (std::int32_t i = 0; i < points; ++i) {
        const double xi = xs[static_cast<std::size_t>(first + i)];
        double basis = 1;
        for (std::int32_t j = 0; j < points; ++j)
            if (j != i) {
                const double xj = xs[static_cast<std::size_t>(first + j)];
                basis *= (x - xj) / (xi - xj);
            }
        basisSum += std::fabs(basis);
    }
    bound.tableRounding = (0.5e-6 + std::ldexp(1.0, -48)) * basisSum * kMargin;
    return bound;
}

bool RowsHoldTheSine(const SampleArray& xs, const SampleArray& ys, std::int32_t first,
                     std::int32_t points) {
    CheckWindow(first, points);
    for (std::int32_t i = first; i < first + points; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const double sine = SineOfDegrees(xs[at]).ToDouble();
        if (!(std::fabs(ys[at] - sine) <= 0.5e-6))
            return false;
    }
    return true;
}

} // namespace kelmora
