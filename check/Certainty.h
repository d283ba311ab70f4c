#pragma once

#include "core/Decimal.h"

#include <optional>
#include <string_view>
#include <vector>

namespace kelmora {

// How sure the check is that a slip made an answer, rather than an unrelated blunder that
// happens to give the same digits.
//
// The model: a slip's prior is how often students make it (its family, how far its choice is
// from the right one: the next row before a far one, one digit off the exercise's arithmetic
// before eight, one slip before two). A blunder is modelled as Kelmora's value moved by up to
// kBlunderSpan units of the answer's last decimal (any of them alike, but the last digit one off
// kLastDigitWeight times as often; beyond the span, ever less often):
// the chance that a blunder lands on one of the values a family of recomputations gave is the
// sum of those values' chances. A slip is likely when its prior outweighs that chance by
// kLikelyOdds, possible when by kPossibleOdds; weaker readings are not given at all, nor those
// far less likely than a better reading of the same answer (kBeside). The
// thresholds come from the generated table of blunders and single slips in the check's tests.
enum class Certainty { Likely, Possible };

// "likely", "possible".
std::string_view CertaintyName(Certainty certainty);

inline constexpr int kBlunderSpan = 300;
inline constexpr double kLastDigitWeight = 10;
inline constexpr double kLikelyOdds = 6, kPossibleOdds = 1.5;
inline constexpr double kBeside = 1.0 / 8;

// How much likelier a slip is than chance: its prior over the chance of a coincidence.
std::optional<Certainty> CertaintyOf(double prior, double coincidence);

// Where values stand from Kelmora's, in units of the answer's last decimal.
class Offsets {
public:
    Offsets(const Decimal& kelmoras, int decimals);
    // The value at the answer's decimals, less Kelmora's, in units of the last.
    double UnitsFrom(const Decimal& value) const;

private:
    double right_, scale_;
};

// The distinct values one family of recomputations gave, as offsets, and the chance that a
// blunder lands on one of them (within `tolerance` units).
class Family {
public:
    void Note(double offset);
    double Coincidence(int tolerance) const;

private:
    mutable std::vector<double> offsets_; // made distinct when the chance is first asked
    mutable bool distinct_ = true;
};

// The prior of a choice `distance` steps from the right one (1: the next), in a family whose
// nearest choice has prior `nearest`.
double StepsAway(double nearest, int distance);

} // namespace kelmora
