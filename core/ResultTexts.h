#pragma once

#include <cstdint>
#include <string>

namespace kelmora {

// The four results of a calculation as every front end shows them.
struct ResultTexts {
    std::string estimate; // "%8.6f"
    std::string sine;     // the sine at the angle, "%8.6f"
    std::string error;    // (estimate - sine) x 100 carried in extended, unstored: "%6.4f %%"
    std::string steps;    // "%d"
};

ResultTexts FormatResults(double angle, double estimate, std::int32_t steps);

} // namespace kelmora
