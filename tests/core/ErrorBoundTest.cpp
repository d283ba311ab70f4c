// The error bound of an estimate of the sine from the start-up table: never below the error the
// estimate really has, for every samples and points count the window allows and a dense set of
// angles inside and outside the table; and it says when a table's rows are not the sine's.
#include "core/ErrorBound.h"

#include "core/Lagrange.h"
#include "numbers/NumberText.h"
#include "numbers/Sine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kelmora;

namespace {

// The start-up table as Calculate reads it: each sine as the grid shows it, six decimals.
void StartupTable(SampleArray& xs, SampleArray& ys) {
    FillDefaultSamples(xs, ys);
    for (double& y : ys)
        y = ParseNumber(FormatDecimals(y, 6));
}

// Every row's angle, the midpoints, points just beside each row, and every quarter degree,
// from -60 to 420.
std::vector<double> Angles() {
    std::vector<double> angles;
    for (int k = -240; k <= 1680; ++k)
        angles.push_back(k * 0.25);
    for (int row = -3; row <= 21; ++row)
        for (const double offset : {0.0, 10.0, 1e-9, -1e-9, 1e-3, -1e-3, 0.1, -0.1})
            angles.push_back(row * 20.0 + offset);
    return angles;
}

} // namespace

TEST(ErrorBound, holds_for_every_count_and_angle_of_the_startup_table) {
    SampleArray xs{}, ys{};
    StartupTable(xs, ys);
    const std::vector<double> angles = Angles();
    long cases = 0;
    for (std::int32_t samples = 3; samples <= 17; ++samples)
        for (std::int32_t points = 2; points <= samples - 1; ++points)
            for (const double x : angles) {
                std::int32_t steps = 0;
                const double estimate = LagrangeEvaluate(points, xs, x, ys, samples, steps);
                const double error = std::fabs(estimate - SineOfDegrees(x).ToDouble());
                const std::int32_t first = LagrangeWindowStart(points, xs, x, samples);
                ASSERT_TRUE(RowsHoldTheSine(xs, ys, first, points));
                const ErrorBound bound = SineErrorBound(xs, first, points, x);
                ASSERT_LE(error, bound.Total())
                    << "samples " << samples << ", points " << points << ", x " << x
                    << ": interpolation " << bound.interpolation << ", table "
                    << bound.tableRounding;
                ++cases;
            }
    EXPECT_EQ(cases, 120L * static_cast<long>(angles.size()));
}

TEST(ErrorBound, parts_behave_as_the_theory_says) {
    SampleArray xs{}, ys{};
    StartupTable(xs, ys);
    // At a row the polynomial is the row: no interpolation error, the row's own rounding only.
    const ErrorBound atRow = SineErrorBound(xs, 1, 3, 40);
    EXPECT_EQ(atRow.interpolation, 0);
    EXPECT_NEAR(atRow.tableRounding, 0.5e-6, 1e-12);
    // More points inside the table: a smaller interpolation part.
    EXPECT_LT(SineErrorBound(xs, 0, 5, 30).interpolation,
              SineErrorBound(xs, 1, 3, 30).interpolation);
    // Far outside, the basis polynomials grow and so does the table's part.
    EXPECT_GT(SineErrorBound(xs, 0, 5, -60).tableRounding,
              10 * SineErrorBound(xs, 0, 5, 30).tableRounding);
}

TEST(ErrorBound, an_edited_row_is_no_longer_the_sines) {
    SampleArray xs{}, ys{};
    StartupTable(xs, ys);
    EXPECT_TRUE(RowsHoldTheSine(xs, ys, 0, 19));
    ys[2] += 1e-6;
    EXPECT_FALSE(RowsHoldTheSine(xs, ys, 1, 3));
    EXPECT_TRUE(RowsHoldTheSine(xs, ys, 3, 3)); // a window that does not take it
    xs[4] = 81;
    EXPECT_FALSE(RowsHoldTheSine(xs, ys, 3, 3));
}
