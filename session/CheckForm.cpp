/*
 * Sets the upper bounds and start values of the Check view's two spin boxes, turns typed texts
 * into an Answer and reads a spin box's text as a number.
 */
#include "session/CheckForm.h"

#include "check/Exercise.h"
#include "numbers/NumberText.h"
#include "session/ViewTexts.h"
#include "session/WindowSession.h"

namespace kelmora {

CheckForm::CheckForm() : Tolerance(WholeNumberTexts()), Decimals(WholeNumberTexts()) {
    Tolerance.SetMaxValue(MostCheckTolerance);
    Tolerance.SetValue(0);
    Decimals.SetMaxValue(MostAskedDecimals);
    Decimals.SetValue(0);
}

Answer CheckForm::TypedAnswer(std::string estimate, std::string error,
                              const std::vector<std::string>& terms) {
    Answer answer{std::move(estimate), std::move(error), {}};
    for (const std::string& term : terms)
        answer.terms.emplace_back(WithoutBlanks(term));
    // Only the trailing run of empty terms goes: "1", "", "2", "" keeps three terms, so a gap in
    // the middle holds its place and later terms keep their row.
    while (!answer.terms.empty() && answer.terms.back().empty())
        answer.terms.pop_back();
    return answer;
}

int CheckForm::ValueLeft(controls::SpinModel& box, std::string text) {
    box.SetText(std::move(text));
    // Leaving settles the typed text, so it has to come before Value is read.
    box.Leave();
    return box.Value();
}

} // namespace kelmora
