#include "core/CalcState.h"
#include "numbers/Arithmetic.h"
#include "numbers/BitCast.h"
#include "numbers/FloatEnvironment.h"
#include "numbers/NumberText.h"
#include "numbers/Sine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

using namespace kelmora;

namespace {

TEST(DegreesToRadians, is_pi_over_180_rounded_to_extended) {
    EXPECT_EQ(DegreesToRadians, ParseExtended("0.0174532925199432957691391462"));
    EXPECT_EQ(DegreesToRadians.Parts(), (ExtendedParts{false, -69, 0x8efa351294e9c8aeu}));
}

TEST(SineOfDegrees, formats_to_the_tabulated_texts) {
    EXPECT_EQ(FormatNumber("%8.6f", SineOfDegrees(30)), "0.500000");
    EXPECT_EQ(FormatNumber("%8.6f", SineOfDegrees(90)), "1.000000");
    for (double zeroAngle : {180.0, 360.0}) {
        const Extended s = SineOfDegrees(zeroAngle);
        // The rounded product misses the exact multiple of pi, so the sine is tiny but not zero;
        // six decimals hide it.
        EXPECT_NE(s, Extended()) << zeroAngle;
        EXPECT_LT(s.Abs(), ParseExtended("1e-18")) << zeroAngle;
        EXPECT_EQ(FormatNumber("%8.6f", s), "0.000000") << zeroAngle;
    }
}

// The true sine of the extended product for 360 degrees (a little above 2 pi), which a
// platform's own sinl has been seen to miss by far.
TEST(SineOfDegrees, gives_the_same_bits_on_every_processor) {
    EXPECT_EQ(SineOfDegrees(360).Parts(), (ExtendedParts{false, -127, 0xece675d1fc8f8cbbu}));
}

TEST(SineOfDegrees, gives_zero_once_the_radians_reach_two_to_the_63) {
    // 2^63 is about 9.22e18 radians: 6e20 degrees give about 1.05e19, while 5e20 give about
    // 8.73e18.
    EXPECT_EQ(SineOfDegrees(6e20), Extended());
    EXPECT_EQ(SineOfDegrees(-6e20), Extended());
    EXPECT_EQ(SineOfDegrees(1e300), Extended());
    EXPECT_NE(SineOfDegrees(5e20), Extended()); // just below the cut-off: still a real sine
}

TEST(FillDefaultSamples, tabulates_every_twenty_degrees) {
    SampleArray SampleX{}, SampleY{};
    // Filling with -1 exposes an element left unwritten, which a zero would hide at index 0.
    SampleX.fill(-1);
    SampleY.fill(-1);
    FillDefaultSamples(SampleX, SampleY);
    for (int k = 0; k < SampleCapacity; ++k)
        EXPECT_EQ(SampleX[k], 20.0 * k) << k;
    EXPECT_EQ(SampleY[0], 0.0);
    EXPECT_DOUBLE_EQ(SampleY[4], 0.984807753012208);
    EXPECT_EQ(SampleY[4], SineOfDegrees(80).ToDouble());
    EXPECT_LT(std::fabs(SampleY[9]), 1e-15);
    EXPECT_LT(std::fabs(SampleY[18]), 1e-15);
}

// The start-up table is written out in the core: each entry must be what the sine and the
// number formatting give, bit for bit and character for character, with either decimal mark.
TEST(DefaultSampleAt, is_the_cores_own_sine_and_texts) {
    for (int k = 0; k < SampleCapacity; ++k) {
        const DefaultSample sample = DefaultSampleAt(k);
        const double sine = [&] {
            const StandardFloatEnvironment environment;
            return StoreDouble(SineOfDegrees(sample.x));
        }();
        EXPECT_EQ(BitCast<std::uint64_t>(sample.y), BitCast<std::uint64_t>(sine)) << k;
        for (const char mark : {'.', ','}) {
            const DefaultSampleTexts texts = DefaultSampleTextsAt(k, mark);
            EXPECT_EQ(texts.row, FormatNumber("%d", k)) << k;
            EXPECT_EQ(texts.x, FormatNumber("%3.0f", sample.x, mark)) << k;
            EXPECT_EQ(texts.y, FormatNumber("%8.6f", sample.y, mark)) << k << mark;
        }
    }
}

} // namespace
