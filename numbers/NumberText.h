#pragma once

#include "numbers/Extended.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelmora {

// Every number text uses one decimal mark, handed in by the caller (the window takes it from the
// user's regional settings); the core never looks at the process locale. "." when not given.

// The decimal mark a setting names (UTF-8), when the number texts can use it: one printable
// ASCII character that is no part of the number grammar (no digit, sign, exponent letter or
// blank). Every front end takes its mark through this, and "." when it gives nothing.
std::optional<char> UsableDecimalMark(std::string_view text);

// A number text's parts as the window's grammar reads them: value = -1^negative x digits x
// 10^exponent, the digits those of the mantissa run together. Nothing for any other text.
struct NumberTextParts {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
};
std::optional<NumberTextParts> ScanNumberText(std::string_view text, char mark = '.');

// A text without the blanks (spaces) around it, as the number reading skips them: a grid cell
// ("  20", right-aligned), a spreadsheet's field.
inline std::string_view WithoutBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Reads a number typed by the user: blanks (spaces only), an optional sign, digits with an
// optional decimal mark, an optional exponent, blanks. Throws ConversionError for any other
// text or a value beyond the extended range, ArithmeticFault (overflow) beyond the double range.
double ParseNumber(std::string_view text, char mark = '.');

// The same text read into the extended format, correctly rounded, without the double store:
// ConversionError as above, and no overflow below the extended range's end.
Extended ParseExtended(std::string_view text, char mark = '.');

// Reads a signed 32-bit whole number: leading blanks (spaces), an optional sign, digits and
// nothing else. Empty if the text is anything else or out of range.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);
// The same syntax with any number of digits: the value brought to the 64-bit range when it lies
// beyond (a spin box brings such a typed number to its bound). Empty for any other text.
std::optional<std::int64_t> ParseWholeNumberSaturated(std::string_view text);

// Writes a value through one of the patterns "%8.6f", "%3.0f", "%6.4f %%" (extended values)
// or "%d" (whole numbers). Any other pattern, or an infinite or NaN double, is a programming
// error (std::invalid_argument).
std::string FormatNumber(std::string_view pattern, const Extended& value, char mark = '.');
std::string FormatNumber(std::string_view pattern, double value, char mark = '.');
std::string FormatNumber(std::string_view pattern, std::int32_t value);

// A plain number with `decimals` places (0 to 6) and the decimal mark, rounded as the patterns
// round, with no padding and no exponent form below 10^18: for axis labels and descriptions.
std::string FormatDecimals(double value, int decimals, char mark = '.');

// The same with trailing zeros and a bare mark dropped: "30", "0.5".
std::string FormatTrimmed(double value, int decimals, char mark = '.');

// An angle in a line of text: trimmed to six places, or beyond 10^18 the six significant digits
// that matter ("1E150").
std::string FormatAngle(double value, char mark = '.');

// A number in a calculation's working: six places as the patterns round them, or, where six
// places would show only zeros for a value that is not zero, as many as three significant
// digits need (the exponent form "1.23E-25" beyond 18 places).
std::string FormatWorkingNumber(const Extended& value, char mark = '.');

// The exact value rounded to `digits` significant digits (1 to 18, ties to even), trailing
// zeros dropped: plain from 0.0001 up to 10^digits, the exponent form otherwise. Seventeen
// digits read back as the same double.
std::string FormatSignificant(const Extended& value, int digits, char mark = '.');

} // namespace kelmora
