#include "core/ResultTexts.h"

#include "core/NumberText.h"
#include "core/Sine.h"

namespace kelmora {

ResultTexts FormatResults(double angle, double estimate, std::int32_t steps) {
    const Extended sine = SineOfDegrees(angle);
    return {
        FormatNumber("%8.6f", estimate),
        FormatNumber("%8.6f", sine),
        FormatNumber("%6.4f %%", (estimate - sine) * 100.0),
        FormatNumber("%d", steps),
    };
}

} // namespace kelmora
