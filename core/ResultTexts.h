#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelmora {

// The captions of the angle and the four result fields, without their colons, as Copy Results
// writes them above the values.
inline constexpr std::array<std::string_view, 5> ResultCaptions = {
    "Enter X Value", "Calculated Y Value", "Sine (x)", "Error", "Iterations"};

// The four results of a calculation as every front end shows them.
struct ResultTexts {
    std::string estimate; // "%8.6f"
    std::string sine;     // the sine at the angle, "%8.6f"
    std::string error;    // (estimate - sine) x 100 carried in extended, unstored: "%6.4f %%"
    std::string steps;    // "%d"
};

ResultTexts FormatResults(double angle, double estimate, std::int32_t steps, char mark = '.');

} // namespace kelmora
