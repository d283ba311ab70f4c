#pragma once

// The convergence under an arithmetic rule, with Newton's and Neville's estimates beside the
// rule's Lagrange estimate for every points count: the forms round at other steps, so under a
// rule their estimates can part in the last digit, and the table shows where.
#include "core/CalcState.h"
#include "core/Convergence.h"
#include "core/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora {

inline constexpr std::string_view NewtonEstimateColumn = "Newton's estimate";
inline constexpr std::string_view NevilleEstimateColumn = "Neville's estimate";

// Adds the two columns to `texts` (its rule's columns already added, from the same rows and
// angle); an exact rule leaves the texts as they are: there the forms agree to every digit
// shown.
void AddFormColumns(ConvergenceTexts& texts, const ArithmeticRule& rule, std::string_view x,
                    const std::vector<std::string>& xTexts, const std::vector<std::string>& yTexts,
                    const SampleArray& xs, std::int32_t sampleCount, double angle, char mark = '.');

} // namespace kelmora
