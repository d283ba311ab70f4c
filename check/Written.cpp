#include "check/Written.h"

#include "numbers/NumberText.h"

namespace kelmora {

std::optional<WrittenNumber> ReadWritten(std::string_view text, char mark) {
    const auto parts = ScanNumberText(text, mark);
    const auto value = Decimal::Parse(text, mark);
    if (!parts || !value)
        return std::nullopt;
    const std::size_t lead = parts->digits.find_first_not_of('0');
    const int digits =
        lead == std::string::npos ? 0 : static_cast<int>(parts->digits.size() - lead);
    return WrittenNumber{*value, static_cast<int>(std::max(0LL, -parts->exponent)), digits};
}

Decimal ToDecimals(const Decimal& value, int decimals) {
    return value.Rounded({ArithmeticRule::Kind::PlacesRounded, decimals});
}

namespace {

Decimal Unit(int decimals, int count) {
    return *Decimal::Parse(std::to_string(count) + "E-" + std::to_string(decimals));
}

} // namespace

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

bool Matches(const WrittenNumber& yours, const Decimal& value, int tolerance) {
    return Within(yours, ToDecimals(value, yours.decimals), tolerance);
}

std::string Ordinal(int n) {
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
    const ArithmeticRule places{ArithmeticRule::Kind::PlacesRounded, d};
    const Decimal rounded = ToDecimals(kelmoras, d);
    c.yours = yours.value.Text(places, mark);
    c.kelmoras = rounded.Text(places, mark);
    const std::string suffix(unit);
    if (Within(yours, rounded, tolerance)) {
        c.correct = true;
        c.text =
            d == 0 ? "correct to the whole number given" : "correct to " + Decimals(d) + " given";
        if (!(yours.value - rounded).IsZero())
            c.text += ", within " + std::to_string(tolerance) +
                      (tolerance == 1 ? " unit" : " units") + " of the last";
        return c;
    }
    const std::size_t yourMark = c.yours.find(mark), theirMark = c.kelmoras.find(mark);
    const std::string yourWhole = c.yours.substr(0, yourMark);
    const std::string theirWhole = c.kelmoras.substr(0, theirMark);
    std::string where;
    std::size_t digit = std::string::npos; // in c.yours
    if (yours.value.IsNegative() != rounded.IsNegative() && !rounded.IsZero() &&
        !yours.value.IsZero()) {
        where = "differs in sign";
        digit = 0;
    } else if (yourWhole != theirWhole) {
        where = "differs before the decimal mark";
        for (std::size_t i = 0; i < yourWhole.size(); ++i)
            if (i >= theirWhole.size() || yourWhole[i] != theirWhole[i]) {
                digit = i;
                break;
            }
    } else {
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
        c.markAt = before.size() + digit;
        c.markLength = 1;
    }
    return c;
}

} // namespace kelmora
