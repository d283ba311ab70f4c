#include "check/Certainty.h"

#include "check/Written.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kelmora {

std::string_view CertaintyName(Certainty certainty) {
    return certainty == Certainty::Likely ? "likely" : "possible";
}

std::optional<Certainty> CertaintyOf(double prior, double coincidence) {
    const double odds = coincidence > 0 ? prior / coincidence : prior * 1e9;
    if (odds >= kLikelyOdds)
        return Certainty::Likely;
    if (odds >= kPossibleOdds)
        return Certainty::Possible;
    return std::nullopt;
}

Offsets::Offsets(const Decimal& kelmoras, int decimals)
    : right_(ToDecimals(kelmoras, decimals).Approximate()),
      scale_(Decimal::Parse("1E" + std::to_string(decimals))->Approximate()) {}

double Offsets::UnitsFrom(const Decimal& value) const {
    // A whole number of units, to a few digits: all the weighing needs (a value half-way
    // between two may fall to either).
    return std::round((value.Approximate() - right_) * scale_);
}

void Family::Note(double offset) {
    if (offset == 0 || std::isinf(offset) || std::isnan(offset))
        return; // the right value itself is no blunder's
    offsets_.push_back(offset);
    distinct_ = false;
}

double Family::Coincidence(int tolerance) const {
    // Alike within the span, then falling as the square of the distance; a slip of the last
    // digit by one is the commonest blunder of all.
    if (!distinct_) {
        std::sort(offsets_.begin(), offsets_.end());
        offsets_.erase(std::unique(offsets_.begin(), offsets_.end()), offsets_.end());
        distinct_ = true;
    }
    constexpr double span = kBlunderSpan;
    double chance = 0;
    for (const double offset : offsets_) {
        const double far = std::max(1.0, std::fabs(offset) / span);
        const double lastDigit = std::fabs(offset) <= 1 ? kLastDigitWeight : 1;
        chance += lastDigit / (2 * span) / (far * far);
    }
    return chance * (2 * std::max(0, tolerance) + 1);
}

double StepsAway(double nearest, int distance) {
    return nearest * std::pow(0.25, std::max(0, distance - 1));
}

} // namespace kelmora
