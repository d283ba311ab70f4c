#include "controls/SpinModel.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>
#include <vector>

using namespace controls;

namespace {

WholeNumberRules Decimal() {
    return {.read = [](std::string_view text) -> std::optional<std::int32_t> {
                std::int32_t value = 0;
                const auto [end, error] =
                    std::from_chars(text.data(), text.data() + text.size(), value);
                if (error != std::errc() || end != text.data() + text.size() || text.empty())
                    return std::nullopt;
                return value;
            },
            .write = [](std::int32_t value) { return std::to_string(value); },
            .readAnyLength = nullptr};
}

struct Spin : ::testing::Test {
    SpinModel spin{Decimal()};
    std::vector<std::string> changes;
    void SetUp() override {
        spin.SetMinValue(3);
        spin.SetMaxValue(17);
        spin.SetText("5");
        spin.OnChange = [this] { changes.push_back(spin.Text()); };
    }
};

TEST_F(Spin, the_value_is_the_text_and_writes_are_bounded) {
    spin.SetText("x");
    EXPECT_EQ(spin.Value(), 3); // not a number: the lower bound
    EXPECT_EQ(spin.Text(), "x");
    spin.SetValue(99);
    EXPECT_EQ(spin.Text(), "17");
    spin.SetValue(17); // the same text: nothing runs
    EXPECT_EQ(changes, (std::vector<std::string>{"x", "17"}));
    spin.SetMinValue(40); // a bound changes nothing shown and runs nothing
    EXPECT_EQ(spin.Text(), "17");
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(Spin, equal_bounds_bound_nothing_and_steps_stop_at_the_32_bit_ends) {
    spin.SetMinValue(2);
    spin.SetMaxValue(2);
    spin.SetValue(std::numeric_limits<std::int32_t>::max());
    spin.StepBy(1);
    EXPECT_EQ(spin.Text(), "2147483647");
    spin.SetValue(-5);
    EXPECT_EQ(spin.Text(), "-5");
}

TEST_F(Spin, keys_step_enter_is_refused_and_typing_is_filtered) {
    EXPECT_EQ(spin.KeyDown(SpinKey::Up), SpinKeyResult::Handled);
    EXPECT_EQ(spin.Text(), "6");
    EXPECT_EQ(spin.KeyDown(SpinKey::Down), SpinKeyResult::Handled);
    EXPECT_EQ(spin.KeyDown(SpinKey::Enter), SpinKeyResult::Refused);
    EXPECT_EQ(spin.KeyDown(SpinKey::Other), SpinKeyResult::Ignored);
    EXPECT_TRUE(spin.AcceptsTyped("-+09."));
    EXPECT_FALSE(spin.AcceptsTyped("3,5"));
    spin.decimalMark = ',';
    EXPECT_TRUE(spin.AcceptsTyped("3,5"));
    EXPECT_FALSE(spin.AcceptsTyped("a"));
    EXPECT_FALSE(spin.AcceptsTyped("\xc2\xb2")); // a superscript two is no digit
}

TEST_F(Spin, leaving_brings_a_number_outside_the_bounds_to_the_nearest) {
    const std::pair<const char*, const char*> cases[] = {
        {"42", "17"}, {"-1", "3"}, {"12", "12"}, {"3.5", "3.5"}, {"", ""}};
    for (const auto& [typed, left] : cases) {
        spin.SetText(typed);
        spin.Leave();
        EXPECT_EQ(spin.Text(), left) << typed;
    }
}

TEST_F(Spin, a_handler_runs_nested_before_the_write_returns) {
    std::vector<std::string> order;
    spin.OnChange = [&] {
        order.push_back("handler " + spin.Text());
        if (spin.Value() == 9)
            spin.SetValue(4);
    };
    spin.SetValue(9);
    order.push_back("returned " + spin.Text());
    EXPECT_EQ(order, (std::vector<std::string>{"handler 9", "handler 4", "returned 4"}));
}

} // namespace
