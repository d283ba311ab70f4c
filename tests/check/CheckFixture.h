#pragma once

// Exercises set up as a person sets up the window, and what its Calculate then gives, for the
// check's tests.

#include "check/Check.h"
#include "session/WindowSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <span>
#include <string>

namespace kelmora::testing {

struct Setting {
    int samples = 5, points = 3;
    std::string angle = "30";
    std::string rule = "exact";
};

// The start-up window with its counts, angle and rule set; `edit` may change the grid first.
inline void SetUpWindow(WindowSession& s, const Setting& setting,
                        const std::function<void(WindowSession&)>& edit = {}) {
    s.FormShow();
    if (edit)
        edit(s);
    ASSERT_TRUE(s.SetCounts(setting.samples, setting.points));
    s.Edit1.SetText(setting.angle);
    ASSERT_TRUE(s.SetSideRule(setting.rule));
}

inline Exercise At(const Setting& setting) {
    WindowSession s;
    SetUpWindow(s, setting);
    return s.CurrentExercise();
}

// What the window's Calculate gives in that setting, as every digit of the double, or under the
// side rule as the rule's estimate shows it.
inline std::string Calculated(const Setting& setting,
                              const std::function<void(WindowSession&)>& edit = {}) {
    WindowSession s;
    SetUpWindow(s, setting, edit);
    s.Button1Click();
    if (setting.rule != "exact")
        return s.LastRuleLedger()->estimate;
    return Decimal::Exactly(s.YEstimate).ExactText();
}

// A random exercise: 5 to 17 samples, 2 to 6 points, an angle with one decimal inside the rows
// in use, one of `rules`.
inline Setting RandomSetting(std::mt19937_64& random, std::span<const char* const> rules) {
    const auto pick = [&](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    Setting s;
    s.samples = pick(5, 17);
    s.points = pick(2, std::min(6, s.samples - 1));
    // Drawn one after the other: the operands of + have no order of their own.
    const int degrees = pick(1, (s.samples - 1) * 20 - 1);
    const int tenths = pick(0, 9);
    s.angle = std::to_string(degrees) + "." + std::to_string(tenths);
    s.rule = rules[static_cast<std::size_t>(pick(0, static_cast<int>(rules.size()) - 1))];
    return s;
}

// The value written to `decimals` places.
inline std::string Written(const std::string& value, int decimals) {
    const ArithmeticRule places{ArithmeticRule::Kind::PlacesRounded, decimals};
    return Decimal::Parse(value)->Rounded(places).Text(places);
}

// An edit that writes each table row's y as `y` gives it.
inline std::function<void(WindowSession&)>
EachY(const std::function<std::string(WindowSession&, int)>& y) {
    return [y](WindowSession& w) {
        for (int r = 1; r < w.StringGrid1.RowCount(); ++r)
            w.StringGrid1.SetCell(2, r, y(w, r));
    };
}

} // namespace kelmora::testing
