#include "core/CalcState.h"

#include "core/Arithmetic.h"
#include "core/FloatEnvironment.h"
#include "core/Sine.h"

namespace kelmora {

DefaultSample DefaultSampleAt(std::int32_t k) {
    const StandardFloatEnvironment environment;
    const double x = static_cast<double>(k * 360) / 18; // exactly 20 x k
    return {x, StoreDouble(SineOfDegrees(x))};
}

void FillDefaultSamples(SampleArray& xs, SampleArray& ys) {
    for (std::int32_t k = 0; k < SampleCapacity; ++k) {
        const DefaultSample sample = DefaultSampleAt(k);
        xs[static_cast<std::size_t>(k)] = sample.x;
        ys[static_cast<std::size_t>(k)] = sample.y;
    }
}

} // namespace kelmora
