#include "check/Check.h"
#include "session/WindowSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace kelmora;

namespace {

// The start-up window's exercise with its counts and angle set.
Exercise At(const char* angle, int samples = 5, int points = 3, const char* rule = "exact") {
    WindowSession s;
    s.FormShow();
    s.SpinEdit2.SetValue(17);
    s.SpinEdit1.SetValue(points);
    s.SpinEdit2.SetValue(samples);
    s.Edit1.SetText(angle);
    s.SetSideRule(rule);
    return s.CurrentExercise();
}

} // namespace

TEST(Check, explore) {
    const Exercise e = At("50");
    for (const char* answer : {"0.7641", "0.764098", "0.7664", "0.5", "abc", "0.77", "0.766"}) {
        const CheckResult r = CheckAnswer(e, {answer, "", {}});
        std::cout << answer << " -> " << VerdictName(r.verdict) << " | " << r.line << "\n";
        for (const Slip& slip : r.slips)
            std::cout << "   " << slip.kind << ": " << slip.text << " [" << slip.value << "]\n";
        if (!r.nothing.empty())
            std::cout << "   " << r.nothing << "\n";
    }
}
