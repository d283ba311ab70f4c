#include "controls/SpinModel.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace controls {

SpinModel::SpinModel(WholeNumberRules rules) : rules_(std::move(rules)) {}

void SpinModel::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    if (Changed)
        Changed();
    if (OnChange)
        OnChange();
}

std::int32_t SpinModel::Value() const {
    return Reading().value_or(min_);
}

std::optional<std::int32_t> SpinModel::Reading() const {
    return rules_.read(text_);
}

std::int32_t SpinModel::Bound(long long value) const {
    if (Bounded())
        value = std::clamp<long long>(value, min_, max_);
    // Without bounds a step past the 32-bit range stops at its end instead of wrapping.
    return static_cast<std::int32_t>(std::clamp<long long>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void SpinModel::SetValue(std::int32_t value) {
    SetText(rules_.write(Bound(value)));
}

// A bound changes only the bound: the text stays and nothing runs. The view may still show
// the bounds to a screen reader.
void SpinModel::SetMinValue(std::int32_t value) {
    min_ = value;
    if (Changed)
        Changed();
}

void SpinModel::SetMaxValue(std::int32_t value) {
    max_ = value;
    if (Changed)
        Changed();
}

void SpinModel::StepBy(int sign) {
    SetValue(Bound(static_cast<long long>(Value()) + sign * static_cast<long long>(increment_)));
}

SpinKeyResult SpinModel::KeyDown(SpinKey key) {
    switch (key) {
    case SpinKey::Up:
        StepBy(1);
        return SpinKeyResult::Handled;
    case SpinKey::Down:
        StepBy(-1);
        return SpinKeyResult::Handled;
    case SpinKey::Enter:
        return SpinKeyResult::Refused;
    default:
        return SpinKeyResult::Ignored;
    }
}

bool SpinModel::AcceptsTyped(std::string_view typed) const {
    return std::all_of(typed.begin(), typed.end(), [this](char c) {
        return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == decimalMark;
    });
}

void SpinModel::Leave() {
    std::optional<long long> typed;
    if (rules_.readAnyLength)
        typed = rules_.readAnyLength(text_);
    else if (const auto read = rules_.read(text_))
        typed = *read;
    // Without bounds any number stays as typed: it is never wrapped into the 32-bit range.
    if (typed && Bounded() && Bound(*typed) != *typed)
        SetValue(Bound(*typed));
}

} // namespace controls
