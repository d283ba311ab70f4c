/*
 * Builds the four display texts of one calculation; the sine is computed once in extended
 * precision and serves both its own field and the error's.
 */
#include "core/ResultTexts.h"

#include "numbers/FloatEnvironment.h"
#include "numbers/NumberText.h"
#include "numbers/Sine.h"

namespace kelmora {

ResultTexts FormatResults(double angle, double estimate, std::int32_t steps, char mark) {
    const StandardFloatEnvironment environment;
    const Extended sine = SineOfDegrees(angle);
    return {
        FormatNumber("%8.6f", estimate, mark),
        FormatNumber("%8.6f", sine, mark),
        FormatNumber("%6.4f %%", (estimate - sine) * 100.0, mark),
        FormatNumber("%d", steps),
    };
}

} // namespace kelmora
