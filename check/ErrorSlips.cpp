/*
 * Explains a wrong error by working it again with each mistaken formula and keeping those whose
 * value matches what the student wrote. One function lists the formulas' values; the other
 * compares them with the answer, and words each match by how likely it is to be more than a
 * coincidence.
 */
#include "check/ErrorSlips.h"

#include "check/Certainty.h"
#include "check/SlipKinds.h"
#include "core/WorkingTexts.h"
#include "numbers/NumberText.h"
#include "numbers/Sine.h"

#include <numbers>
#include <optional>
#include <string>
#include <utility>

namespace kelmora {

std::vector<ErrorFormula> ErrorFormulas(double estimate, double angle) {
    const Extended sine = SineOfDegrees(angle);
    // The sine of x read as radians, by the core's own sine: x x 180/pi degrees.
    const Extended radians = SineOfDegrees(angle * (180.0 / std::numbers::pi));
    // With an estimate of 0.51 at 30 degrees, where the sine is 0.5, the sign slip gives -1, the
    // relative error 2 and the unscaled one 0.01.
    std::vector<ErrorFormula> formulas{
        {slips::ErrorSign, (sine - Extended(estimate)) * 100.0, "took (sine - estimate) x 100"}};
    // At an angle such as 0 the division has no value, so this formula is left out of the list.
    if (sine.ToDouble() != 0)
        formulas.push_back({slips::ErrorRelative, (Extended(estimate) - sine) / sine * 100.0,
                            "divided by the sine, a relative error"});
    formulas.push_back({slips::ErrorNotScaled, Extended(estimate) - sine, "left out the x 100"});
    formulas.push_back({slips::SineRadians, (Extended(estimate) - radians) * 100.0,
                        "took the sine of x in radians"});
    return formulas;
}

std::vector<Slip> ErrorSlips(const WrittenNumber& error, const Decimal& kelmoras, double estimate,
                             double angle, int tolerance, char mark) {
    const std::string right = "the error is (estimate - sine) x 100";
    const Offsets offsets(kelmoras, error.decimals);
    Family family;
    std::vector<std::pair<std::string_view, std::pair<Extended, std::string>>> found;
    for (const auto& [kind, value, how] : ErrorFormulas(estimate, angle)) {
        const Decimal exactValue = Decimal::Exactly(value.ToDouble());
        // Every formula's value is noted, matching or not, since the chance of a coincidence
        // depends on the whole family. Certainty is therefore asked only in a second loop, once
        // the family is complete.
        family.Note(offsets.UnitsFrom(exactValue));
        if (Matches(error, exactValue, tolerance))
            found.push_back({kind, {value, how}});
    }
    std::vector<Slip> slips;
    for (const auto& [kind, slip] : found) {
        const auto certainty = CertaintyOf(1, family.Coincidence(tolerance));
        // No certainty means the match is dropped, not reported as a weak one.
        if (!certainty)
            continue;
        const bool likely = *certainty == Certainty::Likely;
        slips.push_back(
            {std::string(kind),
             std::string(likely ? "You " : "Perhaps you ") + slip.second + "; " + right +
                 (likely ? "" : "; with " + PrecisionWords(error) + " a coincidence is as likely"),
             FormatWorkingNumber(slip.first, mark) + " %", *certainty});
    }
    return slips;
}

} // namespace kelmora
