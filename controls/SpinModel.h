#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace controls {

// How a spin box reads and writes its text: the owner's number rules, the control has none.
struct WholeNumberRules {
    // The whole number a text stands for; empty for any other text.
    std::function<std::optional<std::int32_t>(std::string_view)> read;
    std::function<std::string(std::int32_t)> write;
    // The whole number a text stands for however many digits it has, brought to the 64-bit
    // range beyond it; a number outside the 32-bit range is still a number to bound on leaving.
    // Without it, leaving bounds only what `read` reads.
    std::function<std::optional<std::int64_t>(std::string_view)> readAnyLength;
};

// What a key did to a spin box.
enum class SpinKeyResult { Ignored, Handled, Refused };
enum class SpinKey { Up, Down, Enter, Other };

// A spin box whose value exists only as its text, as the classic desktop control: reading
// Value parses the text (the lower bound when it is not a whole number); writing brings the
// value into the bounds (none when both bounds are equal) and sets the text; Up and Down step
// by the increment; typed keys are filtered (digits, signs, the decimal mark; Enter refused);
// leaving the box brings a number outside the bounds to the nearest bound. OnChange runs on
// every change of the text, before the change that caused it returns; the same text again
// runs nothing.
class SpinModel {
public:
    explicit SpinModel(WholeNumberRules rules);

    const std::string& Text() const { return text_; }
    // Any change of the text: typed, pasted, or set by the program.
    void SetText(std::string text);

    std::int32_t Value() const;
    // The whole number the text stands for; empty when it stands for none.
    std::optional<std::int32_t> Reading() const;
    void SetValue(std::int32_t value);
    std::int32_t MinValue() const { return min_; }
    void SetMinValue(std::int32_t value);
    std::int32_t MaxValue() const { return max_; }
    void SetMaxValue(std::int32_t value);
    std::int32_t Increment() const { return increment_; }
    void SetIncrement(std::int32_t value) { increment_ = value; }
    bool Bounded() const { return min_ != max_; }

    void StepBy(int sign);
    SpinKeyResult KeyDown(SpinKey key);
    // The key filter for typed text (not for pastes): true when every character may be typed.
    bool AcceptsTyped(std::string_view typed) const;
    // The focus left for another control.
    void Leave();

    // The one character besides digits and signs that may be typed.
    char decimalMark = '.';

    std::function<void()> OnChange; // the owner's handler
    std::function<void()> Changed;  // the view's redraw, told first

private:
    std::int32_t Bound(long long value) const;

    WholeNumberRules rules_;
    std::string text_;
    std::int32_t min_ = 0;
    std::int32_t max_ = 0;
    std::int32_t increment_ = 1;
};

} // namespace controls
