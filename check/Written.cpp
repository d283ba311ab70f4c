/*
 * Reads a number as a student typed it and judges it against a reference value to the precision it
 * was written with. ReadWritten keeps the exact value and the count of decimals, and
 * AtAskedDecimals may raise that count. CompareToKelmoras then chooses the reference and lets
 * CompareWritten round it to those decimals, test it with Within and word the outcome. All
 * arithmetic is in Decimal, so ties and tolerances are decided exactly.
 */
#include "check/Written.h"

#include "numbers/NumberText.h"

#include <algorithm>

namespace kelmora {

std::optional<WrittenNumber> ReadWritten(std::string_view text, char mark) {
    const auto parts = ScanNumberText(text, mark);
    const auto value = Decimal::Parse(text, mark);
    if (!parts || !value)
        return std::nullopt;
    // Leading zeros do not count but trailing ones do: "0.0150" has 3 significant digits. A number
    // made only of zeros has none and gets 0.
    const std::size_t lead = parts->digits.find_first_not_of('0');
    const int digits =
        lead == std::string::npos ? 0 : static_cast<int>(parts->digits.size() - lead);
    // A plain whole number is compared to its units; one in the exponent form to its last
    // digit, whatever its power ("1.0556E18": to 10^14).
    const long long decimals = -parts->exponent;
    const bool exponentForm = text.find_first_of("eE") != std::string_view::npos;
    // Clamped while still a long long, so that a huge exponent cannot overflow the int or the sums
    // made with it later. The value itself is not clamped.
    const int kept = static_cast<int>(
        std::clamp<long long>(exponentForm ? decimals : std::max(0LL, decimals), -100000, 100000));
    return WrittenNumber{*value, kept, digits};
}

std::string_view ErrorNumber(std::string_view text) {
    const std::string_view written = WithoutBlanks(text);
    std::string_view number = written;
    if (!number.empty() && number.back() == '%')
        number.remove_suffix(1);
    // Trimmed again because taking off the "%" can leave a blank at the end.
    number = WithoutBlanks(number);
    return number.empty() ? written : number;
}

WrittenNumber AtAskedDecimals(WrittenNumber written, int asked) {
    if (asked <= 0 || asked < written.decimals)
        return written; // more decimals than asked: compared as written
    // "0.5" asked to 4 decimals goes from 1 significant digit to 4, for the three zeros it gains.
    // A zero keeps its count of 0, since added zeros are not significant there.
    if (written.digits > 0)
        written.digits += asked - std::max(0, written.decimals);
    written.decimals = asked;
    written.asked = true;
    return written;
}

Decimal ToDecimals(const Decimal& value, int decimals) {
    return value.Rounded({ArithmeticRule::Kind::PlacesRounded, decimals});
}

std::string AtDecimals(const Decimal& value, int decimals, char mark) {
    const Decimal rounded = ToDecimals(value, decimals);
    if (decimals < 0 && !rounded.IsZero()) {
        // As many significant digits as reach 10^-decimals.
        std::string whole = rounded.ExactText();
        if (whole.front() == '-')
            whole.erase(0, 1);
        // For 1.10304E19 at -14 decimals the whole text has 20 digits, and 20 - 14 leaves 6 to
        // show. The length is taken after rounding so that a carry counts: 996000 at -4 decimals
        // becomes 1000000, which needs 3 digits, not 2.
        const int digits = static_cast<int>(whole.size()) + decimals;
        return rounded.Text({ArithmeticRule::Kind::DigitsRounded, std::max(1, digits)}, mark);
    }
    // A negative count arrives here only when the value rounded to zero, which is then written
    // with no decimals.
    const int shown = std::max(0, decimals);
    return rounded.Text({ArithmeticRule::Kind::PlacesRounded, shown}, mark);
}

std::string PrecisionWords(const WrittenNumber& written) {
    if (written.decimals < 0)
        return std::to_string(written.digits) + " significant digits";
    if (written.decimals == 0)
        return "the whole number";
    return std::to_string(written.decimals) + (written.decimals == 1 ? " decimal" : " decimals");
}

Decimal ShownValue(const WrittenNumber& yours, const Decimal& exact, std::string_view shown,
                   char mark) {
    // Cuts off a unit such as " %"; without a blank the whole text is read. With "0.502095" shown,
    // an answer of up to 6 decimals is held to that text, and one of 7 to the exact value.
    const std::size_t unit = shown.find(' ');
    const auto read = ReadWritten(shown.substr(0, unit), mark);
    if (!read || yours.decimals > read->decimals)
        return exact;
    return read->value;
}

namespace {

// Builds `count` units of the last place: 2 at 4 decimals is "2E-4", 1 at -14 decimals is "1E14".
// The parse is dereferenced untested, so the text must stay a valid number without a decimal mark.
Decimal Unit(int decimals, int count) {
    return *Decimal::Parse(std::to_string(count) + "E" + std::to_string(-decimals));
}

} // namespace

// `rounded` must already be at the answer's decimals. The limit is inclusive: 0.5023 against
// 0.5021 passes with tolerance 2, where the margin is zero, and fails with 1.
bool Within(const WrittenNumber& yours, const Decimal& rounded, int tolerance) {
    const Decimal gap = yours.value - rounded;
    if (gap.IsZero())
        return true;
    if (tolerance <= 0)
        return false;
    const Decimal margin = Unit(yours.decimals, tolerance) - (gap.IsNegative() ? -gap : gap);
    return !margin.IsNegative();
}

namespace {

std::string Decimals(int n) {
    return n == 1 ? "the 1 decimal" : "the " + std::to_string(n) + " decimals";
}

} // namespace

Comparison CompareToKelmoras(const WrittenNumber& yours, const Decimal& exact,
                             const std::string& shown, int tolerance, std::string_view unit,
                             char mark) {
    const Decimal reference = ShownValue(yours, exact, shown, mark);
    Comparison c = CompareWritten(yours, reference, shown, tolerance, unit, mark);
    // An exact 0.50214996 shown as 0.502150 would round to 0.5022 at 4 decimals, so a right answer
    // of 0.5021 fails the first comparison and passes this one. If both fail, the first is
    // returned.
    if (!c.correct && !(reference == exact)) {
        Comparison rounded = CompareWritten(yours, exact, shown, tolerance, unit, mark);
        if (rounded.correct)
            return rounded;
    }
    return c;
}

bool Matches(const WrittenNumber& yours, const Decimal& value, int tolerance) {
    return Within(yours, ToDecimals(value, yours.decimals), tolerance);
}

std::string Ordinal(int n) {
    // The last two digits decide first, so that 111 gives "111th" while 121 gives "121st".
    const int tens = n % 100, ones = n % 10;
    const char* suffix = (tens >= 11 && tens <= 13) ? "th"
                         : ones == 1                ? "st"
                         : ones == 2                ? "nd"
                         : ones == 3                ? "rd"
                                                    : "th";
    return std::to_string(n) + suffix;
}

Comparison CompareWritten(const WrittenNumber& yours, const Decimal& kelmoras,
                          const std::string& shown, int tolerance, std::string_view unit,
                          char mark) {
    Comparison c;
    const int d = yours.decimals;
    // Both texts below are written at the same d, and the digit-by-digit search relies on that.
    const Decimal rounded = ToDecimals(kelmoras, d);
    c.yours = AtDecimals(yours.value, d, mark);
    c.kelmoras = AtDecimals(rounded, d, mark);
    const std::string suffix(unit);
    if (Within(yours, rounded, tolerance)) {
        c.correct = true;
        c.text = d < 0         ? "correct to the " + PrecisionWords(yours) + " given"
                 : d == 0      ? "correct to the whole number given"
                 : yours.asked ? "correct to " + Decimals(d) + " asked"
                               : "correct to " + Decimals(d) + " given";
        if (!(yours.value - rounded).IsZero())
            c.text += ", within " + std::to_string(tolerance) +
                      (tolerance == 1 ? " unit" : " units") + " of the last";
        // What was not checked is seen: Kelmora's whole value beside the digits compared.
        const std::size_t unitAt = shown.find(' ');
        const auto whole = ReadWritten(std::string_view(shown).substr(0, unitAt), mark);
        // The full value is added only when it has decimals beyond those compared.
        if (!yours.asked && whole && whole->decimals > d)
            c.text += ": " + c.kelmoras + suffix + " (" + shown + ")";
        return c;
    }
    const std::size_t yourMark = c.yours.find(mark), theirMark = c.kelmoras.find(mark);
    const std::string yourWhole = c.yours.substr(0, yourMark);
    const std::string theirWhole = c.kelmoras.substr(0, theirMark);
    std::string where;
    std::size_t digit = std::string::npos; // in c.yours
    // Zero is left out on both sides because it has no sign to differ in. Digit 0 marks the first
    // character of the answer, its minus sign if it has one.
    if (yours.value.IsNegative() != rounded.IsNegative() && !rounded.IsZero() &&
        !yours.value.IsZero()) {
        // The sign alone only when the sizes agree.
        const WrittenNumber flipped{-yours.value, yours.decimals, yours.digits, yours.asked};
        where =
            Within(flipped, rounded, tolerance) ? "differs in sign" : "differs in sign and size";
        digit = 0;
    } else if (d < 0) {
        // The exponent form: the first significant digit that differs, or the power.
        const auto power = [](const std::string& text) {
            const std::size_t at = text.find_first_of("eE");
            return at == std::string::npos ? std::string() : text.substr(at);
        };
        // Digits are compared only under the same power, since in 9.9E18 and 1.0E19 the same
        // position stands for different sizes. No digit is marked otherwise.
        if (power(c.yours) != power(c.kelmoras)) {
            where = "differs in size";
        } else {
            int significant = 0;
            for (std::size_t i = 0; i < c.yours.size() && i < c.kelmoras.size(); ++i) {
                // Counts digits only, passing over a minus and the mark: 1.0556E18 against
                // 1.0566E18 stops at the 4th significant digit.
                significant += c.yours[i] >= '0' && c.yours[i] <= '9';
                if (c.yours[i] != c.kelmoras[i]) {
                    digit = i;
                    break;
                }
            }
            where = "differs from the " + Ordinal(significant) + " significant digit";
        }
    } else if (yourWhole != theirWhole) {
        where = "differs before the decimal mark";
        // If the answer's whole part is just the start of the other, as 12 is of 123, no digit of
        // it differs and none is marked.
        for (std::size_t i = 0; i < yourWhole.size(); ++i)
            if (i >= theirWhole.size() || yourWhole[i] != theirWhole[i]) {
                digit = i;
                break;
            }
    } else {
        // Reached only with d of at least 1, as two different whole numbers are caught above, so
        // both texts contain the mark.
        for (int k = 1; k <= d; ++k)
            if (c.yours[yourMark + k] != c.kelmoras[theirMark + k]) {
                c.firstDifferingDecimal = k;
                digit = yourMark + k;
                break;
            }
        where = "differs from the " + Ordinal(c.firstDifferingDecimal) + " decimal";
    }
    const std::string before = where + ": yours ";
    c.text = before + c.yours + suffix + ", Kelmora's " + c.kelmoras + suffix + " (" + shown + ")";
    if (digit != std::string::npos) {
        // `digit` is an offset in c.yours, so the length of the words before it turns it into an
        // offset in the text.
        c.markAt = before.size() + digit;
        c.markLength = 1;
    }
    return c;
}

} // namespace kelmora
