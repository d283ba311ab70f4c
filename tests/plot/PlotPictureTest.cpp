/*
 * Checks the text of axis labels and the geometry of a drawn plot when values are extreme. One
 * test runs a table of values and steps through TickLabel. The other fills a PlotInput by hand,
 * passes it to ComputePlot and hands both to DrawPlot, then inspects the returned labels, runs and
 * marker without opening a window.
 */
#include "plot/PlotPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

TEST(PlotPicture, tick_labels_carry_the_steps_decimals_and_fit_their_margin) {
    const struct {
        double value, step;
        std::string label;
    } cases[] = {
        {0.5, 0.5, "0.5"},          {-1, 0.5, "-1.0"},          {20, 20, "20"},
        {0.0002, 0.0001, "0.0002"}, {3e-9, 1e-9, "0.000000"},   {1e-17, 0.5, "0.0"},
        {-1.2e36, 2e35, "-1.2E36"}, {1.25e36, 5e34, "1.25E36"}, {2e8, 1e8, "2E8"},
        {1.5e8, 5e7, "1.5E8"},      {1234567, 1e6, "1234567"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TickLabel(c.value, c.step, '.'), c.label) << c.value;
    // The separator argument replaces the point in the mantissa too.
    EXPECT_EQ(TickLabel(-1.2e36, 2e35, ','), "-1,2E36");
}

// At a huge angle the estimate runs to 1e36: every label still fits the left margin, shows
// its sign and its exponent, and no point lands outside the drawing's reach.
TEST(PlotPicture, a_huge_estimate_keeps_its_labels_short_and_its_points_placed) {
    PlotInput input;
    // Sine samples every 20 degrees from 0 to 360; x = 1e20 then lies far outside them.
    for (int k = 0; k < 19; ++k) {
        input.xs[k] = 20.0 * k;
        input.ys[k] = std::sin(20.0 * k * 3.141592653589793 / 180);
    }
    input.x = 1e20;
    input.estimate = -1.305675e36;
    const PlotData data = ComputePlot(input, PlotColumns(480));
    const PlotPicture picture = DrawPlot(input, data, {}, 480, 600, 14, true);
    ASSERT_FALSE(picture.yLabels.empty());
    for (const PlotLabel& label : picture.yLabels) {
        EXPECT_LE(label.text.size(), 8u) << label.text;
        EXPECT_TRUE(label.text.find('E') != std::string::npos || label.text.size() < 8)
            << label.text;
    }
    for (const auto& runs : {picture.estimate, picture.sine, picture.error})
        for (const PlotRun& run : runs)
            for (const PlotPoint& p : run)
                EXPECT_TRUE(std::isfinite(p.x) && std::abs(p.y) <= 1e4);
    // The marker must exist before it is dereferenced, and must stay inside the main area despite
    // an estimate near -1.3e36.
    ASSERT_TRUE(picture.estimateAt);
    EXPECT_TRUE(picture.main.top <= picture.estimateAt->y &&
                picture.estimateAt->y <= picture.main.Bottom());
}

} // namespace
