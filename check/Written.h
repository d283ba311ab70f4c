#pragma once

#include "core/Decimal.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelmora {

// A number as a student wrote it: its exact value and the decimals written ("0.5021": 4,
// "0.50210": 5, "5.021E-1": 4, "12": 0, "1.0556E18": -14, its last digit standing for 10^14),
// which say how far it is compared.
struct WrittenNumber {
    Decimal value;
    int decimals = 0;
    int digits = 0;     // significant digits written, trailing zeros too ("0.50210": 5)
    bool asked = false; // compared to the decimals the exercise asks
};

// The text as the window reads a number (blanks, sign, digits with the mark, an exponent);
// nothing for any other text.
std::optional<WrittenNumber> ReadWritten(std::string_view text, char mark = '.');

// An error as a student writes one, x 100 with " %" after it or not: its number, without the
// blanks and the "%" ("0.2095 %": "0.2095"); a "%" alone is kept, a text that is no number rather
// than an error left out.
std::string_view ErrorNumber(std::string_view text);

// The answer as the exercise asks it: to at least `asked` decimals, the digits it leaves out
// taken as zeros (0: to the decimals written).
WrittenNumber AtAskedDecimals(WrittenNumber written, int asked);

// `value` rounded to `decimals` places (a negative count: to a multiple of 10^-decimals),
// half-way cases away from zero.
Decimal ToDecimals(const Decimal& value, int decimals);
// `value` at `decimals` places as text ("0.5021"; a negative count: in the exponent form, to
// the digit that stands for 10^-decimals, "1.10304E19").
std::string AtDecimals(const Decimal& value, int decimals, char mark = '.');

// How precisely a number is written, in words: "4 decimals", "1 decimal", "the whole number",
// "7 significant digits" (the exponent form, its last digit past the units).
std::string PrecisionWords(const WrittenNumber& written);

// The value the comparison takes as Kelmora's: the view's own text (`shown`, a unit such as
// " %" after it) where the answer has no more decimals than it, so that every value a view
// shows checks as correct against itself; else every digit of `exact`.
Decimal ShownValue(const WrittenNumber& yours, const Decimal& exact, std::string_view shown,
                   char mark = '.');

// How a written number stands against Kelmora's value, compared to the decimals written, with a
// tolerance in units of the last of them (CompareToKelmoras below takes both of its values).
struct Comparison {
    bool correct = false;
    int firstDifferingDecimal = 0; // 1 for the first decimal; 0 when none differs or the sign or
                                   // the whole part does
    std::string yours, kelmoras;   // both to the decimals written
    // "correct to the 4 decimals given: 0.5021 (0.502095)" (Kelmora's whole value when the
    // answer gives fewer decimals than it), "correct to the 4 decimals asked", or "differs
    // from the 3rd decimal: yours 0.5031, Kelmora's 0.5021 (0.502095)": `shown` is Kelmora's
    // value as its view shows it.
    std::string text;
    // The differing digit in `text` (its offset and length), for a view to mark; none when
    // the answer is correct.
    std::size_t markAt = std::string::npos, markLength = 0;
};

Comparison CompareWritten(const WrittenNumber& yours, const Decimal& kelmoras,
                          const std::string& shown, int tolerance = 0, std::string_view unit = {},
                          char mark = '.');

// The comparison with Kelmora's value as its view shows it (ShownValue), and an answer that
// rounds every digit of it (`exact`) correct too: the view's text is itself rounded, so that
// rounding it again can differ by one in the last place.
Comparison CompareToKelmoras(const WrittenNumber& yours, const Decimal& exact,
                             const std::string& shown, int tolerance = 0,
                             std::string_view unit = {}, char mark = '.');

// Whether `value` to the decimals written is `yours`, within the tolerance.
bool Matches(const WrittenNumber& yours, const Decimal& value, int tolerance = 0);
// Whether `value`, already at the decimals written, is `yours` within the tolerance.
bool Within(const WrittenNumber& yours, const Decimal& value, int tolerance = 0);

// "1st", "2nd", "3rd", "4th", "11th", "22nd".
std::string Ordinal(int n);

} // namespace kelmora
