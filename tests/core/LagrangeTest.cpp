#include "core/Lagrange.h"
#include "core/CalcState.h"
#include "numbers/BitCast.h"
#include "numbers/Errors.h"
#include "numbers/NumberText.h"

#include "tests/numbers/FaultFlags.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>

using namespace kelmora;

namespace {

// The default table as the grid shows it: ordinates read back from their six-decimal texts.
struct GridTable : ::testing::Test {
    SampleArray xs{};
    SampleArray ys{};
    SampleArray SampleX{};
    SampleArray SampleY{};
    std::int32_t SampleCount = 18;
    std::int32_t StepCount = 0;

    void SetUp() override {
        FillDefaultSamples(SampleX, SampleY);
        for (int k = 0; k < SampleCapacity; ++k) {
            xs[k] = ParseNumber(FormatNumber("%3.0f", SampleX[k]));
            ys[k] = ParseNumber(FormatNumber("%8.6f", SampleY[k]));
        }
    }

    // As the window calls it: over its sample count, the steps counted into its StepCount.
    double LagrangeInterpolate(std::int32_t points, const SampleArray& sx, double x,
                               const SampleArray& sy) {
        return LagrangeEvaluate(points, sx, x, sy, SampleCount, StepCount);
    }

    double Interpolate(std::int32_t rows, std::int32_t points, double x) {
        SampleCount = rows;
        return LagrangeInterpolate(points, xs, x, ys);
    }
};

struct InterpolationCase {
    std::int32_t rows;
    std::int32_t points;
    double x;
    const char* result;
    std::int32_t steps;
};

class Interpolation : public GridTable, public ::testing::WithParamInterface<InterpolationCase> {};

TEST_P(Interpolation, gives_the_tabulated_estimate_and_step_count) {
    const InterpolationCase& c = GetParam();
    const double y = Interpolate(c.rows, c.points, c.x);
    EXPECT_EQ(FormatNumber("%8.6f", y), c.result);
    EXPECT_EQ(StepCount, c.steps);
}

INSTANTIATE_TEST_SUITE_P(DefaultTable, Interpolation,
                         ::testing::Values(InterpolationCase{5, 3, 30, "0.502095", 24},
                                           InterpolationCase{5, 3, 0, "0.000000", 22},
                                           InterpolationCase{5, 3, 20, "0.342020", 23},
                                           InterpolationCase{5, 3, 100, "0.999137", 26},
                                           InterpolationCase{5, 2, 30, "0.492404", 13},
                                           InterpolationCase{5, 4, -15, "-0.261763", 37},
                                           InterpolationCase{3, 3, 15, "0.260382", 23},
                                           InterpolationCase{5, 3, 45, "0.708390", 25},
                                           InterpolationCase{17, 16, 170, "0.173648", 538},
                                           // plain double intermediates give 0.008551
                                           InterpolationCase{5, 2, 0.5, "0.008550", 12}));

TEST_F(GridTable, no_points_give_zero_after_the_search) {
    for (std::int32_t points : {0, -1, -5, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_EQ(Interpolate(5, points, 30), 0.0) << points;
        EXPECT_EQ(StepCount, 3) << points; // 0, 20 below 30; 40 stops the search
    }
    EXPECT_EQ(Interpolate(5, 0, 1000), 0.0);
    EXPECT_EQ(StepCount, 5);
}

TEST_F(GridTable, one_point_returns_the_window_ordinate) {
    EXPECT_EQ(Interpolate(5, 1, 30), ys[1]);
    EXPECT_EQ(StepCount, 3 + 1 + 2);
}

TEST_F(GridTable, a_sample_abscissa_returns_its_ordinate_exactly) {
    for (std::int32_t points = 2; points <= 16; ++points)
        for (int m = 1; m < 17; ++m) {
            const double y = Interpolate(17, points, xs[m]);
            const long long h = std::min<long long>(m - 1, 17 - points);
            if (m >= h && m < h + points) {
                EXPECT_EQ(y, ys[m]) << "points " << points << " at " << xs[m];
            }
        }
}

TEST_F(GridTable, equal_abscissae_in_the_window_divide_by_zero) {
    xs[1] = 40; // rows 1..3 now hold 0, 40, 40
    try {
        Interpolate(5, 3, 30);
        ADD_FAILURE();
    } catch (const ArithmeticFault& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
    EXPECT_EQ(RaisedFaultFlags(true), 0);
}

TEST_F(GridTable, zero_over_zero_is_an_invalid_operation) {
    xs[1] = 40;
    try {
        Interpolate(5, 3, 40); // the numerator of the dividing term holds x - 40 = 0 too
        ADD_FAILURE();
    } catch (const ArithmeticFault& e) {
        EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
}

TEST_F(GridTable, a_huge_angle_overflows_and_keeps_the_steps_so_far) {
    try {
        Interpolate(17, 16, 1e300);
        ADD_FAILURE();
    } catch (const ArithmeticFault& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    EXPECT_EQ(StepCount, 17 + 1 + 3); // the search, then the third factor of the first term
    EXPECT_EQ(RaisedFaultFlags(), 0);
    EXPECT_EQ(FormatNumber("%8.6f", Interpolate(5, 3, 30)), "0.502095"); // nothing lingers
}

TEST_F(GridTable, unordered_abscissae_stop_at_the_first_not_below_x) {
    xs = {0, 100, 20, 30, 40};
    ys = {0, 1, 2, 3, 4};
    Interpolate(5, 2, 50);
    EXPECT_EQ(StepCount, 2 + 2 + 8); // stops at xs[1] = 100, window starts at 0
}

// Table sizes, point counts and angles across the window's cases: inside, at and beyond the
// rows, one point, the most points.
struct EvaluationCase {
    std::int32_t rows, points;
    double x;
};

// The argument-taking evaluation is the same computation: same bits, same steps, and the
// program-wide state is left alone, a fault included.
TEST_F(GridTable, evaluation_with_arguments_matches_and_touches_no_state) {
    const EvaluationCase cases[] = {{5, 3, 30}, {5, 4, -15}, {17, 16, 170}, {3, 3, 15},
                                    {5, 0, 30}, {5, 1, 30},  {17, 2, 1e6},  {5, 3, 0.5}};
    for (const EvaluationCase& c : cases) {
        const double expected = Interpolate(c.rows, c.points, c.x);
        const std::int32_t expectedSteps = StepCount;
        SampleCount = 11;
        StepCount = -7;
        std::int32_t steps = 0;
        const double got = LagrangeEvaluate(c.points, xs, c.x, ys, c.rows, steps);
        EXPECT_EQ(kelmora::BitCast<std::uint64_t>(got), kelmora::BitCast<std::uint64_t>(expected))
            << c.rows << " " << c.points << " " << c.x;
        EXPECT_EQ(steps, expectedSteps);
        EXPECT_EQ(SampleCount, 11);
        EXPECT_EQ(StepCount, -7);
    }
    xs[1] = 40;
    std::int32_t steps = 0;
    EXPECT_THROW(LagrangeEvaluate(3, xs, 30, ys, 5, steps), ArithmeticFault);
    EXPECT_EQ(steps, 2 + 2 * (1 + 3 + 3)); // the search, then two terms up to the division
    EXPECT_EQ(StepCount, -7);
}

TEST_F(GridTable, arguments_are_left_as_they_were) {
    const SampleArray xsBefore = xs, ysBefore = ys;
    Interpolate(17, 16, 170);
    EXPECT_EQ(xs, xsBefore);
    EXPECT_EQ(ys, ysBefore);
}

// The working comes from the loop that computes the result: its window, its terms and its
// last running sum are the evaluation's own.
TEST_F(GridTable, the_working_is_the_evaluations_own) {
    const EvaluationCase cases[] = {{5, 3, 30}, {5, 4, -15},  {17, 16, 170}, {3, 3, 15},
                                    {5, 1, 30}, {17, 2, 1e6}, {5, 2, 0.5},   {5, 3, 100}};
    for (const EvaluationCase& c : cases) {
        std::int32_t plainSteps = 0, steps = 0;
        const double expected = LagrangeEvaluate(c.points, xs, c.x, ys, c.rows, plainSteps);
        LagrangeWorking working;
        working.terms.resize(3); // left over from an earlier use: emptied first
        const double got = LagrangeEvaluate(c.points, xs, c.x, ys, c.rows, steps, &working);
        SCOPED_TRACE(::testing::Message() << c.rows << " " << c.points << " " << c.x);
        EXPECT_EQ(kelmora::BitCast<std::uint64_t>(got), kelmora::BitCast<std::uint64_t>(expected));
        EXPECT_EQ(working.steps, plainSteps);
        EXPECT_EQ(working.first, LagrangeWindowStart(c.points, xs, c.x, c.rows));
        ASSERT_EQ(working.terms.size(), static_cast<std::size_t>(c.points));
        ASSERT_EQ(working.xs.size(), static_cast<std::size_t>(c.points));
        double sum = 0;
        for (std::int32_t i = 0; i < c.points; ++i) {
            const LagrangeTerm& t = working.terms[static_cast<std::size_t>(i)];
            EXPECT_EQ(working.xs[i], xs[working.first + i]);
            EXPECT_EQ(working.ys[i], ys[working.first + i]);
            ASSERT_TRUE(t.numerator && t.denominator && t.term && t.sum);
            // the term and the sum follow from the recorded products as the loop forms them
            EXPECT_EQ(*t.term, Extended(*t.numerator) / *t.denominator * working.ys[i]);
            sum = (*t.term + sum).ToDouble();
            EXPECT_EQ(kelmora::BitCast<std::uint64_t>(*t.sum),
                      kelmora::BitCast<std::uint64_t>(sum));
        }
        EXPECT_EQ(kelmora::BitCast<std::uint64_t>(*working.terms.back().sum),
                  kelmora::BitCast<std::uint64_t>(got));
    }
}

// Two points at 0.5: the terms carried in extended give 0.008550 where the same products in
// plain doubles give 0.008551; the working shows the extended terms.
TEST_F(GridTable, the_working_shows_the_extended_terms) {
    std::int32_t steps = 0;
    LagrangeWorking working;
    const double got = LagrangeEvaluate(2, xs, 0.5, ys, 5, steps, &working);
    EXPECT_EQ(FormatNumber("%8.6f", got), "0.008550");
    double plain = 0;
    for (std::size_t i = 0; i < working.terms.size(); ++i)
        plain += *working.terms[i].numerator / *working.terms[i].denominator * working.ys[i];
    EXPECT_EQ(FormatNumber("%8.6f", plain), "0.008551");
    EXPECT_EQ(FormatNumber("%8.6f", *working.terms.back().sum), "0.008550");
}

// A fault leaves the working as far as the loop got.
TEST_F(GridTable, a_fault_gives_the_working_up_to_the_fault) {
    xs[1] = 40; // rows 1..3 hold 0, 40, 40: the second term divides by zero
    std::int32_t steps = 0;
    LagrangeWorking working;
    EXPECT_THROW(LagrangeEvaluate(3, xs, 30, ys, 5, steps, &working), ArithmeticFault);
    EXPECT_EQ(working.steps, steps);
    ASSERT_EQ(working.terms.size(), 2u);
    EXPECT_TRUE(working.terms[0].sum.has_value());
    EXPECT_EQ(working.terms[1].denominator, 0.0);
    EXPECT_FALSE(working.terms[1].term.has_value());
    EXPECT_FALSE(working.terms[1].sum.has_value());

    FillDefaultSamples(SampleX, SampleY);
    EXPECT_THROW(LagrangeEvaluate(16, SampleX, 1e300, SampleY, 17, steps, &working),
                 ArithmeticFault);
    EXPECT_EQ(working.steps, 17 + 1 + 3); // the search, then the third factor of the first term
    ASSERT_EQ(working.terms.size(), 1u);
    EXPECT_TRUE(working.terms[0].numerator.has_value()); // as stored after the second factor
    EXPECT_FALSE(working.terms[0].denominator.has_value());
}

} // namespace

namespace {

// A sample count beyond the table is a broken contract: refused before the search reads
// anything, whatever the angle.
TEST(LagrangeContract, more_samples_than_the_table_holds_read_nothing) {
    SampleArray xs{}, ys{};
    FillDefaultSamples(xs, ys);
    std::int32_t steps = 0;
    for (double x : {-1.0, 30.0, 1000.0})
        EXPECT_THROW(LagrangeEvaluate(3, xs, x, ys, 20, steps), std::out_of_range) << x;
}

} // namespace
