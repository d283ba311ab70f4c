#pragma once

#include "core/Decimal.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelmora {

// A number as a student wrote it: its exact value and the decimals written ("0.5021": 4,
// "0.50210": 5, "5.021E-1": 4, "12": 0), which say how far it is compared.
struct WrittenNumber {
    Decimal value;
    int decimals = 0;
    int digits = 0; // significant digits written, trailing zeros too ("0.50210": 5)
};

// The text as the window reads a number (blanks, sign, digits with the mark, an exponent);
// nothing for any other text.
std::optional<WrittenNumber> ReadWritten(std::string_view text, char mark = '.');

// `value` rounded to `decimals` places, half-way cases away from zero.
Decimal ToDecimals(const Decimal& value, int decimals);

// How a written number stands against Kelmora's value, compared to the decimals written, with a
// tolerance in units of the last of them.
struct Comparison {
    bool correct = false;
    int firstDifferingDecimal = 0; // 1 for the first decimal; 0 when none differs or the sign or
                                   // the whole part does
    std::string yours, kelmoras;   // both to the decimals written
    // "correct to the 4 decimals given", or "differs from the 3rd decimal: yours 0.5031,
    // Kelmora's 0.5021 (0.502095)": `shown` is Kelmora's value as its view shows it.
    std::string text;
    // The differing digit in `text` (its offset and length), for a view to mark; none when
    // the answer is correct.
    std::size_t markAt = std::string::npos, markLength = 0;
};

Comparison CompareWritten(const WrittenNumber& yours, const Decimal& kelmoras,
                          const std::string& shown, int tolerance = 0, std::string_view unit = {},
                          char mark = '.');

// Whether `value` to the decimals written is `yours`, within the tolerance.
bool Matches(const WrittenNumber& yours, const Decimal& value, int tolerance = 0);
// Whether `value`, already at the decimals written, is `yours` within the tolerance.
bool Within(const WrittenNumber& yours, const Decimal& value, int tolerance = 0);

// "1st", "2nd", "3rd", "4th", "11th", "22nd".
std::string Ordinal(int n);

} // namespace kelmora
