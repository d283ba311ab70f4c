// How every view fits a long text in its field: the rule's first scale, then smaller steps
// measured by the view's own layout, down to the floor, where the text's end shows instead.
#include "controls/TextFit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using controls::FitMeasured;

TEST(TextFit, a_view_measures_down_from_the_rules_scale_to_the_floor) {
    // A text fits at its own size: nothing changes, nothing is measured beyond that.
    EXPECT_EQ(FitMeasured(100, [](double scale) { return 80 * scale; }).scale, 1);
    // Layouts scale exactly: the rule's scale fits at once.
    const auto exact = FitMeasured(100, [](double scale) { return 160 * scale; });
    EXPECT_DOUBLE_EQ(exact.scale, 100.0 / 160);
    EXPECT_FALSE(exact.showEnd);
    // Font sizes round the layout up: a step or two below the rule's scale fits.
    const auto stepped =
        FitMeasured(100, [](double scale) { return std::ceil(160 * scale / 4) * 4 + 2; });
    EXPECT_LT(stepped.scale, 100.0 / 160);
    EXPECT_GT(stepped.scale, 100.0 / 160 - 3 * controls::TextFitStep);
    EXPECT_FALSE(stepped.showEnd);
    // Too long for even the floor: the floor, with the end in view.
    const auto tooLong = FitMeasured(100, [](double scale) { return 1000 * scale; });
    EXPECT_DOUBLE_EQ(tooLong.scale, controls::SmallestTextScale);
    EXPECT_TRUE(tooLong.showEnd);
    // Nothing below the floor is ever tried, however the steps add up.
    for (const double width : {199.0, 201.0, 333.0})
        for (const double scale : controls::FitScales(width, 100))
            EXPECT_GE(scale, controls::SmallestTextScale) << width;
}

} // namespace
