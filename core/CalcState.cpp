#include "core/CalcState.h"

#include "core/Arithmetic.h"
#include "core/Sine.h"

namespace kelmora {

SampleArray SampleX{};
SampleArray SampleY{};
std::int32_t SampleCount = 18;
std::int32_t PointsUsed = 0;
double XValue = 0.0;
double YEstimate = 0.0;
std::int32_t StepCount = 0;

void FillDefaultSample(std::int32_t k) {
    SampleX[k] = static_cast<double>(k * 360) / 18; // exactly 20 x k
    SampleY[k] = StoreDouble(SineOfDegrees(SampleX[k]));
}

void FillDefaultSamples() {
    for (std::int32_t k = 0; k < SampleCapacity; ++k)
        FillDefaultSample(k);
}

} // namespace kelmora
