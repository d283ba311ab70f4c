#include "core/Lagrange.h"

#include "core/DifferenceProduct.h"
#include "numbers/Arithmetic.h"
#include "numbers/FloatEnvironment.h"

#include <algorithm>
#include <stdexcept>

namespace kelmora {

namespace {

// Index of the last sample below x; 0 when x is at or below xs[0]; count when x is above
// every searched sample. The abscissae are assumed ascending but not checked.
std::int32_t SearchStart(const SampleArray& xs, double x, std::int32_t count, std::int32_t& steps) {
    std::int32_t f = 0;
    for (std::int32_t repetition = 0; repetition < count; ++repetition) {
        ++steps;
        if (xs[f] < x) {
            ++f;
            continue;
        }
        if (f > 0)
            --f;
        break;
    }
    return f;
}

double Interpolate(std::int32_t points, const SampleArray& xs, double x, const SampleArray& ys,
                   std::int32_t count, std::int32_t& steps, LagrangeWorking* working) {
    // The window always guarantees this; a broken contract must not read outside the table,
    // not even while searching.
    if (count > SampleCapacity)
        throw std::out_of_range("more samples than the table holds");
    const std::int32_t f = SearchStart(xs, x, count, steps);
    if (working)
        working->searchStop = f;
    // 64-bit so that any point count, however far outside the contract, cannot overflow.
    const long long h = std::min<long long>(f, static_cast<long long>(count) - points);
    if (points < 1)
        return 0.0;
    if (h < 0 || h + points > count)
        throw std::out_of_range("interpolation window outside the sample table");
    if (working) {
        working->first = static_cast<std::int32_t>(h);
        working->xs.assign(xs.begin() + h, xs.begin() + h + points);
        working->ys.assign(ys.begin() + h, ys.begin() + h + points);
    }

    // Each update is evaluated in extended precision and rounded to a double only when it is
    // stored; plain double intermediates change the sixth decimal at ties.
    double sum = 0.0;
    for (std::int32_t i = 0; i < points; ++i) {
        ++steps;
        // The working's record of this term, filled as far as the loop gets.
        LagrangeTerm* record = working ? &working->terms.emplace_back() : nullptr;
        double num = 1.0;
        for (std::int32_t j = 0; j < points; ++j) {
            ++steps;
            if (j != i)
                num = StoreDifferenceProduct(x, xs[h + j], num);
            if (record)
                record->numerator = num;
        }
        double den = 1.0;
        for (std::int32_t k = 0; k < points; ++k) {
            ++steps;
            if (k != i)
                den = StoreDifferenceProduct(xs[h + i], xs[h + k], den);
            if (record)
                record->denominator = den;
        }
        const Extended term = Extended(num) / den * ys[h + i];
        if (record)
            record->term = term;
        sum = StoreDouble(term + sum);
        if (record)
            record->sum = sum;
    }
    return sum;
}

} // namespace

std::int32_t LagrangeWindowStart(std::int32_t points, const SampleArray& xs, double x,
                                 std::int32_t sampleCount) {
    const StandardFloatEnvironment environment;
    std::int32_t steps = 0;
    const std::int32_t f = SearchStart(xs, x, std::min(sampleCount, SampleCapacity), steps);
    return static_cast<std::int32_t>(std::max<long long>(
        0, std::min<long long>(f, static_cast<long long>(sampleCount) - points)));
}

double LagrangeEvaluate(std::int32_t points, const SampleArray& xs, double x, const SampleArray& ys,
                        std::int32_t sampleCount, std::int32_t& steps, LagrangeWorking* working) {
    const StandardFloatEnvironment environment;
    steps = 0;
    if (!working)
        return Interpolate(points, xs, x, ys, sampleCount, steps, nullptr);
    // Emptied with its storage kept: a caller evaluating many angles allocates once.
    working->searchStop = 0;
    working->first = 0;
    working->xs.clear();
    working->ys.clear();
    working->terms.clear();
    try {
        const double result = Interpolate(points, xs, x, ys, sampleCount, steps, working);
        working->steps = steps;
        return result;
    } catch (...) {
        working->steps = steps;
        throw;
    }
}

} // namespace kelmora
