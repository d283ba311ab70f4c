#pragma once

#include "check/Check.h"
#include "check/Written.h"
#include "core/Decimal.h"

#include <vector>

namespace kelmora {

// The error's slips: other formulas for the error ((sine - estimate) x 100, divided by the sine,
// not times 100, the sine of x in radians), each against the chance that a blunder lands on one
// of their values. `kelmoras`: Kelmora's error as the answer is compared with it.
std::vector<Slip> ErrorSlips(const WrittenNumber& error, const Decimal& kelmoras, double estimate,
                             double angle, int tolerance, char mark);

} // namespace kelmora
