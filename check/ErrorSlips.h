#pragma once

#include "check/Check.h"
#include "check/Written.h"
#include "core/Decimal.h"
#include "numbers/Extended.h"

#include <string>
#include <string_view>

#include <vector>

namespace kelmora {

// The error's other formulas, each with its value for Kelmora's estimate and what a student
// who used it did ("took (sine - estimate) x 100"); the relative error only where the sine is
// not 0.
struct ErrorFormula {
    std::string_view kind;
    Extended value;
    std::string how;
};
std::vector<ErrorFormula> ErrorFormulas(double estimate, double angle);

// The error's slips: other formulas for the error ((sine - estimate) x 100, divided by the sine,
// not times 100, the sine of x in radians), each against the chance that a blunder lands on one
// of their values. `kelmoras`: Kelmora's error as the answer is compared with it.
std::vector<Slip> ErrorSlips(const WrittenNumber& error, const Decimal& kelmoras, double estimate,
                             double angle, int tolerance, char mark);

} // namespace kelmora
