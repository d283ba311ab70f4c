#include "core/CalcState.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace kelmora {

namespace {

// The start-up table written out: the sine of 20 x k degrees as SineOfDegrees gives it, stored
// as a double, and the texts FormatNumber makes of the row, x and y (with '.'). A window's start
// then runs neither the sine nor the number formatting, which are most of the first calls a page
// makes into the core; the core's tests hold every entry to both.
struct WrittenSample {
    double y;
    const char* row;
    const char* x;
    const char* yText;
};

constexpr std::array<WrittenSample, SampleCapacity> writtenSamples = {{
    {0x0p+0, "0", "  0", "0.000000"},
    {0x1.5e3a8748a0bf5p-2, "1", " 20", "0.342020"},
    {0x1.491b7523c161dp-1, "2", " 40", "0.642788"},
    {0x1.bb67ae8584caap-1, "3", " 60", "0.866025"},
    {0x1.f838b8c811c17p-1, "4", " 80", "0.984808"},
    {0x1.f838b8c811c17p-1, "5", "100", "0.984808"},
    {0x1.bb67ae8584caap-1, "6", "120", "0.866025"},
    {0x1.491b7523c161dp-1, "7", "140", "0.642788"},
    {0x1.5e3a8748a0bf5p-2, "8", "160", "0.342020"},
    {-0x1.d9cceba3f91f2p-65, "9", "180", "0.000000"},
    {-0x1.5e3a8748a0bf5p-2, "10", "200", "-0.342020"},
    {-0x1.491b7523c161dp-1, "11", "220", "-0.642788"},
    {-0x1.bb67ae8584caap-1, "12", "240", "-0.866025"},
    {-0x1.f838b8c811c17p-1, "13", "260", "-0.984808"},
    {-0x1.f838b8c811c17p-1, "14", "280", "-0.984808"},
    {-0x1.bb67ae8584caap-1, "15", "300", "-0.866025"},
    {-0x1.491b7523c161dp-1, "16", "320", "-0.642788"},
    {-0x1.5e3a8748a0bf5p-2, "17", "340", "-0.342020"},
    {0x1.d9cceba3f91f2p-64, "18", "360", "0.000000"},
}};

const WrittenSample& WrittenSampleAt(std::int32_t k) {
    return writtenSamples.at(static_cast<std::size_t>(k));
}

} // namespace

DefaultSample DefaultSampleAt(std::int32_t k) {
    return {static_cast<double>(k * 360) / 18, WrittenSampleAt(k).y}; // x exactly 20 x k
}

DefaultSampleTexts DefaultSampleTextsAt(std::int32_t k, char decimalMark) {
    const WrittenSample& sample = WrittenSampleAt(k);
    std::string y = sample.yText;
    std::replace(y.begin(), y.end(), '.', decimalMark);
    return {sample.row, sample.x, std::move(y)};
}

void FillDefaultSamples(SampleArray& xs, SampleArray& ys) {
    for (std::int32_t k = 0; k < SampleCapacity; ++k) {
        const DefaultSample sample = DefaultSampleAt(k);
        xs[static_cast<std::size_t>(k)] = sample.x;
        ys[static_cast<std::size_t>(k)] = sample.y;
    }
}

} // namespace kelmora
