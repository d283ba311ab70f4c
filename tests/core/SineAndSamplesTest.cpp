#include "CalcState.h"
#include "NumberText.h"
#include "Sine.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kelmora;

namespace {

TEST(DegreesToRadians, is_pi_over_180_rounded_to_extended) {
    EXPECT_EQ(DegreesToRadians, 0.0174532925199432957691391462L);
}

TEST(SineOfDegrees, formats_to_the_tabulated_texts) {
    DecimalMark = '.';
    EXPECT_EQ(FormatNumber("%8.6f", SineOfDegrees(30)), "0.500000");
    EXPECT_EQ(FormatNumber("%8.6f", SineOfDegrees(90)), "1.000000");
    for (double zeroAngle : {180.0, 360.0}) {
        const long double s = SineOfDegrees(zeroAngle);
        EXPECT_NE(s, 0.0L) << zeroAngle;
        EXPECT_LT(std::fabs(s), 1e-18L) << zeroAngle;
        EXPECT_EQ(FormatNumber("%8.6f", s), "0.000000") << zeroAngle;
    }
}

TEST(SineOfDegrees, gives_zero_once_the_radians_reach_two_to_the_63) {
    EXPECT_EQ(SineOfDegrees(6e20), 0.0L);
    EXPECT_EQ(SineOfDegrees(-6e20), 0.0L);
    EXPECT_EQ(SineOfDegrees(1e300), 0.0L);
    EXPECT_NE(SineOfDegrees(5e20), 0.0L); // just below the cut-off: still a real sine
}

TEST(FillDefaultSamples, tabulates_every_twenty_degrees) {
    SampleX.fill(-1);
    SampleY.fill(-1);
    FillDefaultSamples();
    for (int k = 0; k < SampleCapacity; ++k)
        EXPECT_EQ(SampleX[k], 20.0 * k) << k;
    EXPECT_EQ(SampleY[0], 0.0);
    EXPECT_DOUBLE_EQ(SampleY[4], 0.984807753012208);
    EXPECT_EQ(SampleY[4], static_cast<double>(std::sin(80.0L * DegreesToRadians)));
    EXPECT_LT(std::fabs(SampleY[9]), 1e-15);
    EXPECT_LT(std::fabs(SampleY[18]), 1e-15);
}

} // namespace
