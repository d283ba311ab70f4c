#pragma once

#include "core/Decimal.h"
#include "core/WorkingTexts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora {

// The working of one estimate under an arithmetic rule, in the loop's own order: every input
// read from its decimal text and rounded by the rule, then each difference (x - xj) and
// (xi - xj), each product into the numerator and the denominator, the quotient, its product
// with yi and each addition to the sum, each carried out exactly on its rounded operands and
// its exact result rounded by the rule. The window is the one Calculate takes.
struct RuleWorking {
    std::vector<Decimal> xs, ys; // the window's rows as the rule holds them
    std::vector<std::optional<Decimal>> numerators, denominators, terms, sums; // per row begun
    std::optional<Decimal> estimate; // empty when a fault stopped the loop
    std::string stop;                // the fault's message, when one did
};

// A number's text as Calculate reads it, held as the rule holds it; another text is a
// ConversionError, as Calculate reports it.
Decimal ReadUnderRule(std::string_view text, const ArithmeticRule& rule, char mark = '.');

// `x` and the window's texts, with the decimal mark, under a rule that is not the exact one; a
// text that is not a number is a ConversionError, as Calculate reports it.
RuleWorking WorkUnderRule(const ArithmeticRule& rule, std::string_view x,
                          const std::vector<std::string>& xs, const std::vector<std::string>& ys,
                          char mark = '.');

// The working's rows as the views show them: the row's index (from `first`), x, y, numerator,
// denominator, term and sum, each as the rule shows it.
std::vector<std::array<std::string, WorkingColumns.size()>>
RuleWorkingRows(const RuleWorking& working, const ArithmeticRule& rule, std::int32_t first,
                char mark = '.');

// The error ledger of a rule's estimate, each figure x 100 with " %" as the error is shown.
struct RuleLedger {
    std::string estimate;             // as the rule shows it; empty when a fault stopped the loop
    std::string stop;                 // that fault's message
    std::string interpolation, table; // the bound's two parts; empty when no bound holds
    std::string arithmetic;           // the rule's estimate less the extended format's
    std::string error;                // the rule's estimate less the sine
    bool beyondRange = false;         // the rule's estimate exceeds the doubles: no figures
};

// The ledger of `working` over the window's rows `xs`, `ys` at `x`; `estimate` is the extended
// format's over the same rows, when its loop ran through (without it, no arithmetic figure).
RuleLedger MeasureRuleLedger(const RuleWorking& working, const ArithmeticRule& rule,
                             std::optional<double> estimate, std::span<const double> xs,
                             std::span<const double> ys, double x, char mark = '.');

// "Error ledger: interpolation 0.265829 %, table 0.000063 %, arithmetic -0.000005 %; this
// estimate's error 0.210000 %", each part present as the ledger has it; empty when the loop
// stopped.
std::string RuleLedgerLine(const RuleLedger& ledger);

// The working as the views show it under a rule, from the exact one (`exact`, whose estimate
// is `estimate` when the loop ran through): its reason and bound, the rule's rows (copied as
// they are shown), the rule's sum beside the extended format's ("Sum = 0.5021 in 4 significant
// digits, rounded after every operation; 0.502095 in the extended format"), and the ledger,
// every figure x 100 with " %": "Error ledger: interpolation 0.265829 %, table 0.000063 %,
// arithmetic -0.000005 %; this estimate's error 0.210000 %".
WorkingTexts DescribeRuleWorking(const WorkingTexts& exact, std::optional<double> estimate,
                                 const RuleWorking& working, const ArithmeticRule& rule,
                                 std::span<const double> xs, std::span<const double> ys, double x,
                                 std::int32_t first, char mark = '.');

} // namespace kelmora
