// The exercises' decimal arithmetic against exact fractions (GMP's rationals), on operands and
// rules made from the bytes: every sum, difference, product and quotient, rounded by the rule,
// must be the exact result rounded by the rule, and show exactly the digits the rule keeps.
#include "core/Decimal.h"
#include "numbers/Errors.h"

#include <gmpxx.h>

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace kelmora;

namespace {

struct Bytes {
    const std::uint8_t* data;
    std::size_t size;
    std::uint8_t Next() {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
};

// A decimal text: a sign, up to 24 digits (runs of 9s, 0s and 5s likely: carries and ties),
// an exponent from -40 to 40.
std::string Operand(Bytes& bytes) {
    const std::uint8_t head = bytes.Next();
    std::string text = head & 1 ? "-" : "";
    const int digits = 1 + bytes.Next() % 24;
    for (int i = 0; i < digits; ++i) {
        const std::uint8_t b = bytes.Next();
        text += "0123456789995500"[b % 16];
    }
    return text + "E" + std::to_string(static_cast<int>(bytes.Next() % 81) - 40);
}

mpq_class Exact(const std::string& text) {
    const std::size_t e = text.find('E');
    mpq_class value(mpz_class(text.substr(0, e), 10));
    const int exponent = std::stoi(text.substr(e + 1));
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
    return exponent >= 0 ? mpq_class(value * power) : mpq_class(value / power);
}

// Every digit of ExactText, as a fraction.
mpq_class FromPlain(const std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return mpq_class(mpz_class(text, 10));
    std::string digits = text.substr(0, point) + text.substr(point + 1);
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, text.size() - point - 1);
    mpq_class value(mpz_class(digits, 10), power);
    value.canonicalize(); // a fraction made from its parts compares only in lowest terms
    return value;
}

mpz_class PowerOfTen(long n) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(n));
    return power;
}

// r rounded to a multiple of 10^-places (places may be negative), as the rule rounds.
mpq_class Quantize(const mpq_class& r, long places, bool chop) {
    const mpq_class scale = places >= 0 ? mpq_class(PowerOfTen(places))
                                        : mpq_class(1, 1) / mpq_class(PowerOfTen(-places));
    const mpq_class scaled = abs(r) * scale;
    mpz_class q = scaled.get_num() / scaled.get_den();
    if (!chop && mpq_class(scaled - q) >= mpq_class(1, 2))
        ++q;
    return mpq_class(sgn(r) < 0 ? -q : q) / scale;
}

// floor(log10 |r|) for r not zero.
long Lead(const mpq_class& r) {
    const mpq_class a = abs(r);
    long e = 0;
    while (a >= mpq_class(PowerOfTen(e + 1)))
        ++e;
    while (a < (e >= 0 ? mpq_class(PowerOfTen(e)) : mpq_class(1, 1) / PowerOfTen(-e)))
        --e;
    return e;
}

mpq_class Rounded(const mpq_class& r, const ArithmeticRule& rule) {
    if (sgn(r) == 0)
        return r;
    if (rule.ByDigits())
        return Quantize(r, rule.count - 1 - Lead(r), rule.Chops());
    return Quantize(r, rule.count, rule.Chops());
}

// The shown text keeps exactly k significant digits or exactly d decimals.
bool ShowsItsDigits(const Decimal& value, const ArithmeticRule& rule) {
    const std::string text = value.Text(rule);
    const std::size_t e = text.find('E');
    const std::string mantissa = text.substr(0, e);
    const std::size_t point = mantissa.find('.');
    if (!rule.ByDigits())
        return rule.count == 0 ? point == std::string::npos
                               : point != std::string::npos &&
                                     mantissa.size() - point - 1 == std::size_t(rule.count);
    std::string digits;
    for (char c : mantissa)
        if (c >= '0' && c <= '9')
            digits += c;
    const std::size_t first = value.IsZero() ? 0 : digits.find_first_not_of('0');
    return first != std::string::npos && digits.size() - first == std::size_t(rule.count);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes{data, size};
    const std::uint8_t op = bytes.Next() % 4;
    const std::uint8_t ruleByte = bytes.Next();
    const ArithmeticRuleKind& kind = ArithmeticRuleKinds[1 + ruleByte % 4];
    const ArithmeticRule rule{kind.kind,
                              kind.fewest + bytes.Next() % (kind.most - kind.fewest + 1)};
    const std::string aText = Operand(bytes), bText = Operand(bytes);
    const Decimal a = Decimal::Parse(aText).value(), b = Decimal::Parse(bText).value();
    const mpq_class x = Exact(aText), y = Exact(bText);
    Decimal result;
    mpq_class expected;
    try {
        switch (op) {
        case 0:
            result = (a + b).Rounded(rule);
            expected = Rounded(x + y, rule);
            break;
        case 1:
            result = (a - b).Rounded(rule);
            expected = Rounded(x - y, rule);
            break;
        case 2:
            result = (a * b).Rounded(rule);
            expected = Rounded(x * y, rule);
            break;
        default:
            result = Decimal::Divide(a, b, rule);
            if (sgn(y) == 0)
                std::abort(); // a zero divisor must fault
            expected = Rounded(x / y, rule);
            break;
        }
    } catch (const ArithmeticFault& fault) {
        const bool zero = sgn(y) == 0 && op == 3;
        const char* message =
            sgn(x) == 0 ? "Invalid floating point operation" : "Floating point division by zero";
        if (!zero || fault.message() != message)
            std::abort();
        return 0;
    }
    if (FromPlain(result.ExactText()) != expected || !ShowsItsDigits(result, rule))
        std::abort();
    return 0;
}
