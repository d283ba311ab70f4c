// The core's public calls give the same bits whatever floating-point environment the caller
// left, and hand that environment back.
#include "core/CalcState.h"
#include "core/Lagrange.h"
#include "numbers/BitCast.h"
#include "numbers/NumberText.h"
#include "numbers/Sine.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#include <xmmintrin.h>
#define KELMORA_TEST_X86 1
#endif

using namespace kelmora;

namespace {

// Everything the window computes for a few angles, as bits and texts, subnormal steps included.
std::vector<std::string> Fingerprint() {
    SampleArray xs{}, ys{};
    FillDefaultSamples(xs, ys);
    std::vector<std::string> out;
    for (double x : {30.0, 100.0, 170.0, -15.0, 1e-310, 0x1p-1060}) {
        std::int32_t steps = 0;
        const double y = LagrangeEvaluate(16, xs, x, ys, 17, steps);
        // Bits and not decimals, so that a difference in the last place or in the sign of a zero
        // shows.
        out.push_back(std::to_string(BitCast<std::uint64_t>(y)) + " " + std::to_string(steps));
        out.push_back(FormatNumber("%8.6f", SineOfDegrees(x)));
    }
    // A window of subnormal abscissae (made without arithmetic, which the caller's environment
    // would flush): the products and quotients are subnormal too.
    SampleArray tiny{};
    // The abscissae are 4, 8, 12 and so on in units of 2^-1074, the smallest subnormal. The x
    // below is 10 units, between rows 1 and 2, so the two points are 8 and 12.
    for (int k = 0; k < SampleCapacity; ++k)
        tiny[static_cast<std::size_t>(k)] =
            BitCast<double>(std::uint64_t(4 * (k + 1))); // bit by bit

    std::int32_t steps = 0;
    try {
        const double y =
            LagrangeEvaluate(2, tiny, BitCast<double>(std::uint64_t{10}), ys, 5, steps);
        out.push_back(std::to_string(BitCast<std::uint64_t>(y)));
    } catch (const std::exception& fault) {
        // A fault is a result too: its text goes into the list and must be the same in each
        // environment.
        out.push_back(fault.what());
    }
    out.push_back(std::to_string(steps));
    // This text lies just below the double nearest to 0.1, so rounding down would give the next
    // double below; 4.9e-324 lies just below the smallest subnormal and would become 0.
    out.push_back(std::to_string(BitCast<std::uint64_t>(ParseNumber("0.1000000000000000055511"))));
    out.push_back(std::to_string(BitCast<std::uint64_t>(ParseNumber("4.9e-324"))));
    out.push_back(FormatNumber("%6.4f %%", ParseExtended("0.00005")));
    return out;
}

struct Environment {
    const char* name;
    std::function<void()> set;
};

TEST(FloatEnvironment, every_result_is_the_same_whatever_the_caller_set) {
    // Taken before any change, as the measure for the runs below.
    const std::vector<std::string> standard = Fingerprint();
    std::vector<Environment> environments = {
        {"upward", [] { std::fesetround(FE_UPWARD); }},
        {"downward", [] { std::fesetround(FE_DOWNWARD); }},
        {"toward zero", [] { std::fesetround(FE_TOWARDZERO); }},
    };
#if KELMORA_TEST_X86
    environments.push_back(
        {"flush to zero and denormals are zero", [] { _mm_setcsr(_mm_getcsr() | 0x8040); }});
    environments.push_back({"x87 at double precision", [] {
                                std::uint16_t word = 0;
                                __asm__ __volatile__("fnstcw %0" : "=m"(word));
                                // Bits 8 and 9 of the control word choose the precision; 0x0200
                                // selects 53 significant bits in place of the extended format's
                                // 64.
                                word = static_cast<std::uint16_t>((word & ~0x0300) | 0x0200);
                                __asm__ __volatile__("fldcw %0" : : "m"(word));
                            }});
#endif
    for (const Environment& environment : environments) {
        std::fenv_t saved;
        std::fegetenv(&saved);
        environment.set();
        std::fenv_t set;
        std::fegetenv(&set);
        const std::vector<std::string> got = Fingerprint();
#if KELMORA_TEST_X86
        // Read before the saved environment goes back in, which would overwrite what the calls
        // left.
        const unsigned csrAfter = _mm_getcsr();
#endif
        const int roundAfter = std::fegetround();
        std::fesetenv(&saved);
        EXPECT_EQ(got, standard) << environment.name;
        std::fesetenv(&set); // the caller's environment came back
#if KELMORA_TEST_X86
        // The mask drops the low six bits, the sticky exception flags, which a calculation may
        // raise; the control bits must match.
        EXPECT_EQ(csrAfter & 0xFFC0u, _mm_getcsr() & 0xFFC0u) << environment.name;
#endif
        EXPECT_EQ(roundAfter, std::fegetround()) << environment.name;
        std::fesetenv(&saved);
    }
}

} // namespace
