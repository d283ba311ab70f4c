#pragma once

#include <cstdint>

namespace kelmora {

// The counts' ranges as the window's spin boxes hold them once the table is set up: Samples
// (the table rows in use) from 3 to 17, Points Used from 2 to one less than Samples. Every
// front end that takes a count (the window, the page, kelmora-calc) states these.
inline constexpr std::int32_t FewestSamples = 3;
inline constexpr std::int32_t MostSamples = 17;
inline constexpr std::int32_t FewestPoints = 2;
constexpr std::int32_t MostPoints(std::int32_t samples) {
    return samples - 1;
}

} // namespace kelmora
