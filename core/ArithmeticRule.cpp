/*
 * Turns arithmetic rules into text and back by walking the ArithmeticRuleKinds table, so that
 * spellings and count ranges have one source. A rule whose count is in range reads back from its
 * spelling unchanged.
 */
#include "core/ArithmeticRule.h"

#include "numbers/NumberText.h"

namespace kelmora {

std::optional<ArithmeticRule> ParseArithmeticRule(std::string_view text) {
    // Entry 0 has to stay Exact, the one kind spelled without a count.
    if (text == ArithmeticRuleKinds[0].name)
        return ArithmeticRule{};
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon + 1 == text.size())
        return std::nullopt;
    const std::string_view digits = text.substr(colon + 1);
    // A sign or a space, as in "round:+4", is refused here, before the number is parsed.
    if (digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const auto count = ParseWholeNumber(digits);
    // The whole name before the colon must match, so "decimals-chop:2" is not taken for
    // "decimals"; "round:1" matches a name but fails its lower limit of 2.
    for (const ArithmeticRuleKind& kind : ArithmeticRuleKinds)
        if (kind.kind != ArithmeticRule::Kind::Exact && text.substr(0, colon) == kind.name &&
            count && *count >= kind.fewest && *count <= kind.most)
            return ArithmeticRule{kind.kind, *count};
    return std::nullopt;
}

std::string ArithmeticRuleSpelling(const ArithmeticRule& rule) {
    for (const ArithmeticRuleKind& kind : ArithmeticRuleKinds)
        if (kind.kind == rule.kind)
            return rule.IsExact() ? std::string(kind.name)
                                  : std::string(kind.name) + ":" + std::to_string(rule.count);
    return "exact";
}

std::string ArithmeticRuleName(const ArithmeticRule& rule) {
    if (rule.IsExact())
        return "Exact (the 80-bit extended format)";
    const std::string how = rule.Chops() ? "chopped" : "rounded";
    if (rule.ByDigits())
        return std::to_string(rule.count) + " significant digits, " + how +
               " after every operation";
    return std::to_string(rule.count) +
           (rule.count == 1 ? " decimal place, " : " decimal places, ") + how +
           " after every operation";
}

} // namespace kelmora
