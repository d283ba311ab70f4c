#pragma once

#include <span>
#include <string>

namespace kelmora {

// The error bound of an estimate of the sine made from a window of rows, as every front end
// shows it: in the error's convention (the bound on |estimate - sine| times 100, with " %"),
// each number in the working's rule (six places, or three significant digits where six places
// show only zeros).
struct BoundTexts {
    bool holds = false;        // the rows in use hold the sine of their angles: a bound applies
    std::string total;         // "0.000123 %", empty when no bound applies
    std::string interpolation; // the part from interpolating exact sines
    std::string tableRounding; // the part from the table's six decimals
    // "Error bound 0.000123 %: 0.00012 % from interpolating, 0.000003 % from the table's six
    // decimals", or the line saying why there is none.
    std::string line;
    std::string cell; // the bound in a table: total, "none" (not the sine's) or "overflow"
};

inline constexpr const char* NoBoundLine =
    "No error bound: the rows in use do not hold the sine to six decimals";
// Far outside the rows (10^150 degrees, say) the bound exceeds every number the format holds,
// though the estimate itself may not.
inline constexpr const char* BoundOverflowLine =
    "No error bound: it lies beyond the range of numbers";

BoundTexts DescribeBound(std::span<const double> xs, std::span<const double> ys, double x,
                         char mark = '.');

} // namespace kelmora
