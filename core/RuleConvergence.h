#pragma once

#include "core/CalcState.h"
#include "core/Convergence.h"
#include "core/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora {

// The convergence's two columns under an arithmetic rule: for each points count, the estimate
// the rule gives over the very window Calculate takes with that count (its rows read from the
// texts the grid held) and its error against the sine, times 100 with " %" as the error is
// shown.
inline constexpr std::string_view RuleEstimateColumn = "Rule's estimate";
inline constexpr std::string_view RuleErrorColumn = "Rule's error";

// The texts of the rows the window of `points` takes at `angle` over the first `sampleCount`
// rows, as Calculate's window takes them (as many as there are texts).
struct WindowRowTexts {
    std::vector<std::string> xs, ys;
};
WindowRowTexts WindowTexts(std::int32_t points, const std::vector<std::string>& xTexts,
                           const std::vector<std::string>& yTexts, const SampleArray& xs,
                           std::int32_t sampleCount, double angle);

// Adds the two columns to `texts` (made by DescribeConvergence from the same rows, `xs`, and
// angle) and names the rule in its caption; an exact rule leaves the texts as they are. `x` and
// `xTexts`, `yTexts` are the angle's and the rows' texts with the decimal mark.
void AddRuleColumns(ConvergenceTexts& texts, const ArithmeticRule& rule, std::string_view x,
                    const std::vector<std::string>& xTexts, const std::vector<std::string>& yTexts,
                    const SampleArray& xs, std::int32_t sampleCount, double angle, char mark = '.');

} // namespace kelmora
