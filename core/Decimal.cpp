#include "core/Decimal.h"

#include "numbers/UInt128.h"

#include "numbers/Errors.h"
#include "numbers/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>

namespace kelmora {

namespace {

constexpr std::uint32_t kBase = 1'000'000'000; // nine decimal digits a limb
constexpr std::int64_t kMostExponent = 100'000;

void Trim(Limbs& a) noexcept {
    while (!a.empty() && a.back() == 0)
        a.pop_back();
}

int Compare(const Limbs& a, const Limbs& b) noexcept {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

Limbs Add(const Limbs& a, const Limbs& b) noexcept {
    Limbs sum(std::max(a.size(), b.size()) + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        carry += (i < a.size() ? a[i] : 0) + std::uint64_t(i < b.size() ? b[i] : 0);
        sum[i] = static_cast<std::uint32_t>(carry % kBase);
        carry /= kBase;
    }
    Trim(sum);
    return sum;
}

// a - b, for a >= b.
Limbs Subtract(const Limbs& a, const Limbs& b) noexcept {
    Limbs difference(a.size(), 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t d = std::int64_t(a[i]) - borrow - (i < b.size() ? b[i] : 0);
        borrow = d < 0;
        difference[i] = static_cast<std::uint32_t>(d + (borrow ? kBase : 0));
    }
    Trim(difference);
    return difference;
}

Limbs Multiply(const Limbs& a, const Limbs& b) noexcept {
    if (a.empty() || b.empty())
        return {};
    // In place for the products of a rule's values; on the heap beyond.
    std::uint64_t inPlace[2 * Limbs::InPlace + 1] = {};
    std::unique_ptr<std::uint64_t[]> heap;
    const std::size_t n = a.size() + b.size() + 1;
    if (n > std::size(inPlace))
        heap = std::make_unique<std::uint64_t[]>(n);
    std::uint64_t* wide = heap ? heap.get() : inPlace;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const std::uint64_t t = wide[i + j] + std::uint64_t(a[i]) * b[j] + carry;
            wide[i + j] = t % kBase;
            carry = t / kBase;
        }
        for (std::size_t k = i + b.size(); carry; ++k) {
            const std::uint64_t t = wide[k] + carry;
            wide[k] = t % kBase;
            carry = t / kBase;
        }
    }
    Limbs product(wide, wide + n);
    Trim(product);
    return product;
}

Limbs MultiplySmall(const Limbs& a, std::uint32_t factor) noexcept {
    Limbs product(a.size() + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        carry += std::uint64_t(a[i]) * factor;
        product[i] = static_cast<std::uint32_t>(carry % kBase);
        carry /= kBase;
    }
    product[a.size()] = static_cast<std::uint32_t>(carry);
    Trim(product);
    return product;
}

// a x 10^n, n >= 0.
Limbs Scaled(const Limbs& a, std::int64_t n) noexcept {
    if (a.empty())
        return {};
    Limbs scaled(static_cast<std::size_t>(n / 9), 0);
    scaled.append(a);
    std::uint32_t factor = 1;
    for (std::int64_t i = 0; i < n % 9; ++i)
        factor *= 10;
    return factor == 1 ? scaled : MultiplySmall(scaled, factor);
}

// The value of a's leading three limbs, and how many limbs lie below them.
double Leading(const Limbs& a, std::size_t& below) noexcept {
    const std::size_t n = std::min<std::size_t>(a.size(), 3);
    below = a.size() - n;
    double value = 0;
    for (std::size_t i = a.size(); i-- > below;)
        value = value * kBase + a[i];
    return value;
}

// The quotient of a / b (b not zero), and the remainder into `remainder`: long division in
// base 10^9, each quotient limb estimated from the leading limbs and then corrected.
Limbs Divide(const Limbs& a, const Limbs& b, Limbs& remainder) noexcept {
    Limbs quotient(a.size(), 0);
    remainder.clear();
    if (b.size() == 1) { // one limb: the schoolbook division with a 64-bit carry
        std::uint64_t rest = 0;
        for (std::size_t i = a.size(); i-- > 0;) {
            const std::uint64_t part = rest * kBase + a[i];
            quotient[i] = static_cast<std::uint32_t>(part / b[0]);
            rest = part % b[0];
        }
        Trim(quotient);
        if (rest)
            remainder.push_back(static_cast<std::uint32_t>(rest));
        return quotient;
    }
    std::size_t bBelow = 0;
    const double bLead = Leading(b, bBelow);
    for (std::size_t i = a.size(); i-- > 0;) {
        remainder.push_front(a[i]);
        Trim(remainder);
        if (Compare(remainder, b) < 0)
            continue;
        std::size_t rBelow = 0;
        double estimate = Leading(remainder, rBelow) / bLead;
        for (std::size_t k = bBelow; k < rBelow; ++k)
            estimate *= kBase;
        for (std::size_t k = rBelow; k < bBelow; ++k)
            estimate /= kBase;
        auto q = static_cast<std::uint32_t>(std::clamp(estimate, 1.0, kBase - 1.0));
        Limbs product = MultiplySmall(b, q);
        while (q > 1 && Compare(product, remainder) > 0)
            product = MultiplySmall(b, --q);
        for (Limbs next; q < kBase - 1 && Compare(next = MultiplySmall(b, q + 1), remainder) <= 0;)
            product = std::move(next), ++q;
        quotient[i] = q;
        remainder = Subtract(remainder, product);
    }
    Trim(quotient);
    return quotient;
}

// 10^0 to 10^19, the powers of ten a 64-bit word holds.
constexpr auto kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

int DigitsOf(const Limbs& a) noexcept {
    if (a.empty())
        return 0;
    int digits = static_cast<int>(a.size() - 1) * 9;
    for (std::uint32_t top = a.back(); top; top /= 10)
        ++digits;
    return digits;
}

// The digits of a, most significant first ("0" for zero).
std::string DigitsText(const Limbs& a) {
    if (a.empty())
        return "0";
    std::string text = std::to_string(a.back());
    for (std::size_t i = a.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(a[i]);
        text += std::string(9 - limb.size(), '0') + limb;
    }
    return text;
}

Limbs FromDigits(std::string_view digits) {
    Limbs limbs;
    for (std::size_t end = digits.size(); end > 0;) {
        const std::size_t begin = end >= 9 ? end - 9 : 0;
        std::uint32_t limb = 0;
        for (std::size_t i = begin; i < end; ++i)
            limb = limb * 10 + static_cast<std::uint32_t>(digits[i] - '0');
        limbs.push_back(limb);
        end = begin;
    }
    Trim(limbs);
    return limbs;
}

// q rounded by the dropped part r of a divisor d: up when 2r >= d (half-way cases away from
// zero), never when chopping.
Limbs RoundedUp(Limbs q, const Limbs& r, const Limbs& d, bool chop) noexcept {
    if (!chop && !r.empty() && Compare(MultiplySmall(r, 2), d) >= 0)
        q = Add(q, Limbs{1});
    return q;
}

Limbs PowerOfTen(std::int64_t n) noexcept {
    return Scaled(Limbs{1}, n);
}

} // namespace

Decimal::Decimal(bool negative, Limbs limbs, std::int64_t exponent) noexcept
    : negative_(negative), limbs_(std::move(limbs)), exponent_(exponent) {
    Trim(limbs_);
    if (limbs_.empty()) {
        negative_ = false;
        exponent_ = 0;
    }
}

std::optional<Decimal> Decimal::Parse(std::string_view text, char mark) {
    const auto parts = ScanNumberText(text, mark);
    if (!parts || std::llabs(parts->exponent) > kMostExponent)
        return std::nullopt;
    const std::size_t first = parts->digits.find_first_not_of('0');
    if (first == std::string::npos)
        return Decimal();
    return Decimal(parts->negative, FromDigits(std::string_view(parts->digits).substr(first)),
                   parts->exponent);
}

Decimal Decimal::Exactly(double value) noexcept {
    if (value == 0 || !std::isfinite(value))
        return Decimal();
    int binary = 0;
    const double fraction = std::frexp(std::fabs(value), &binary); // in [0.5, 1)
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    binary -= 53;
    Limbs limbs{static_cast<std::uint32_t>(mantissa % kBase),
                static_cast<std::uint32_t>(mantissa / kBase % kBase),
                static_cast<std::uint32_t>(mantissa / kBase / kBase)};
    Trim(limbs);
    // m x 2^e: for e < 0, m x 5^-e x 10^e; the factors taken 13 (5^13 < 2^32) or 31 at a time.
    std::int64_t exponent = 0;
    for (; binary > 0; binary -= std::min(binary, 31))
        limbs = MultiplySmall(limbs, std::uint32_t{1} << std::min(binary, 31));
    for (; binary < 0; binary += std::min(-binary, 13)) {
        const int n = std::min(-binary, 13);
        std::uint32_t factor = 1;
        for (int i = 0; i < n; ++i)
            factor *= 5;
        limbs = MultiplySmall(limbs, factor);
        exponent -= n;
    }
    return Decimal(value < 0, std::move(limbs), exponent);
}

int Decimal::DigitCount() const noexcept {
    return DigitsOf(limbs_);
}

Decimal operator+(const Decimal& a, const Decimal& b) noexcept {
    if (a.IsZero())
        return b;
    if (b.IsZero())
        return a;
    const std::int64_t e = std::min(a.exponent_, b.exponent_);
    const Limbs x = Scaled(a.limbs_, a.exponent_ - e);
    const Limbs y = Scaled(b.limbs_, b.exponent_ - e);
    if (a.negative_ == b.negative_)
        return Decimal(a.negative_, Add(x, y), e);
    const int order = Compare(x, y);
    if (order == 0)
        return Decimal();
    return order > 0 ? Decimal(a.negative_, Subtract(x, y), e)
                     : Decimal(b.negative_, Subtract(y, x), e);
}

Decimal Decimal::operator-() const noexcept {
    return Decimal(!negative_, limbs_, exponent_);
}

Decimal operator-(const Decimal& a, const Decimal& b) noexcept {
    return a + -b;
}

Decimal operator*(const Decimal& a, const Decimal& b) noexcept {
    if (a.limbs_.size() <= 2 && b.limbs_.size() <= 2 && !a.IsZero() && !b.IsZero()) {
        // Two values of up to 18 digits: their product in 128 bits (the compiler's type where
        // it has one; UInt128's portable product and division by a word elsewhere, 32-bit
        // boards among them).
        const auto value = [](const Limbs& l) {
            return l.size() == 1 ? std::uint64_t{l[0]} : std::uint64_t{l[1]} * kBase + l[0];
        };
        Limbs limbs;
#if defined(__SIZEOF_INT128__)
        __extension__ using Wide = unsigned __int128;
        Wide product = Wide{value(a.limbs_)} * value(b.limbs_);
        for (; product != 0; product /= kBase)
            limbs.push_back(static_cast<std::uint32_t>(product % kBase));
#else
        UInt128 product = UInt128::Product(value(a.limbs_), value(b.limbs_));
        while (!product.IsZero()) {
            std::uint32_t digits = 0;
            product = product.DivideSmall(kBase, digits);
            limbs.push_back(digits);
        }
#endif
        return Decimal(a.negative_ != b.negative_, std::move(limbs), a.exponent_ + b.exponent_);
    }
    return Decimal(a.negative_ != b.negative_, Multiply(a.limbs_, b.limbs_),
                   a.exponent_ + b.exponent_);
}

bool operator==(const Decimal& a, const Decimal& b) noexcept {
    return (a - b).IsZero();
}

Decimal Decimal::Quantized(std::int64_t exponent, bool chop) const noexcept {
    if (IsZero() || exponent <= exponent_)
        return *this;
    const std::int64_t dropped = exponent - exponent_;
    if (dropped > DigitCount() + 1)
        return Decimal(); // everything below half a unit of the kept digits
    if (limbs_.size() <= 2 && dropped <= 19) {
        // Up to 18 digits: the division in one machine word.
        const std::uint64_t value =
            limbs_.size() == 1 ? limbs_[0] : std::uint64_t{limbs_[1]} * kBase + limbs_[0];
        const std::uint64_t divisor = kPowersOfTen[static_cast<std::size_t>(dropped)];
        std::uint64_t q = value / divisor;
        const std::uint64_t r = value % divisor;
        if (!chop && r != 0 && r >= divisor - r)
            ++q;
        Limbs limbs;
        for (; q != 0; q /= kBase)
            limbs.push_back(static_cast<std::uint32_t>(q % kBase));
        return Decimal(negative_, std::move(limbs), exponent);
    }
#if defined(__SIZEOF_INT128__)
    if (limbs_.size() <= 4 && dropped <= 38) {
        // Up to 36 digits: the same division in 128 bits, no limbs made on the way (where the
        // compiler has the type; elsewhere the limbs' long division below, the same digits).
        __extension__ using Wide = unsigned __int128;
        Wide value = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;)
            value = value * kBase + limbs_[i];
        Wide divisor = 1;
        for (std::int64_t i = 0; i < dropped; ++i)
            divisor *= 10;
        Wide q = value / divisor;
        const Wide r = value % divisor;
        if (!chop && r != 0 && 2 * r >= divisor) // 2r < 2 x 10^38 < 2^128
            ++q;
        Limbs limbs;
        for (; q != 0; q /= kBase)
            limbs.push_back(static_cast<std::uint32_t>(q % kBase));
        return Decimal(negative_, std::move(limbs), exponent);
    }
#endif
    const Limbs divisor = PowerOfTen(dropped);
    Limbs remainder;
    const Limbs q = ::kelmora::Divide(limbs_, divisor, remainder);
    return Decimal(negative_, RoundedUp(q, remainder, divisor, chop), exponent);
}

Decimal Decimal::Rounded(const ArithmeticRule& rule) const noexcept {
    if (rule.IsExact() || IsZero())
        return *this;
    if (!rule.ByDigits())
        return Quantized(-rule.count, rule.Chops());
    const Decimal rounded = Quantized(exponent_ + DigitCount() - rule.count, rule.Chops());
    // A carry into a new digit (9.999 to 10.00) leaves k + 1 digits: the last is a zero.
    return rounded.DigitCount() > rule.count ? rounded.Quantized(rounded.exponent_ + 1, true)
                                             : rounded;
}

Decimal Decimal::Divide(const Decimal& a, const Decimal& b, const ArithmeticRule& rule) {
    if (rule.IsExact())
        throw std::invalid_argument("a decimal quotient is rounded by a rule");
    if (b.IsZero())
        throw ArithmeticFault(a.IsZero() ? ArithmeticFault::Kind::InvalidOperation
                                         : ArithmeticFault::Kind::DivisionByZero);
    if (a.IsZero())
        return Decimal();
    // The quotient's last kept digit stands for 10^target; a/b = (ca x 10^s / cb) x 10^target.
    std::int64_t target = -rule.count;
    if (rule.ByDigits()) {
        // The quotient's leading digit is at 10^(da - db + ea - eb) or one below.
        const std::int64_t lead = a.DigitCount() - b.DigitCount() + a.exponent_ - b.exponent_;
        target = lead - rule.count; // one digit more than needed where the quotient is short
    }
    const std::int64_t s = a.exponent_ - b.exponent_ - target;
    const Limbs numerator = s >= 0 ? Scaled(a.limbs_, s) : a.limbs_;
    const Limbs denominator = s >= 0 ? b.limbs_ : Scaled(b.limbs_, -s);
    Limbs remainder;
    const Limbs q = ::kelmora::Divide(numerator, denominator, remainder);
    const bool negative = a.negative_ != b.negative_;
    if (!rule.ByDigits() || DigitsOf(q) <= rule.count) // the remainder decides; Rounded takes
        return Decimal(negative, RoundedUp(q, remainder, denominator, rule.Chops()), target)
            .Rounded(rule); // a carry into a new digit
    // k + 1 digits: the last one and the remainder behind it are the dropped part, half of a
    // unit of the kept digits exactly when that digit is 5 or more.
    Limbs last;
    const Limbs kept = ::kelmora::Divide(q, Limbs{10}, last);
    const bool up = !rule.Chops() && !last.empty() && last[0] >= 5;
    return Decimal(negative, up ? Add(kept, Limbs{1}) : kept, target + 1).Rounded(rule);
}

std::string Decimal::ExactText(char mark) const {
    std::string digits = DigitsText(limbs_);
    if (exponent_ >= 0)
        return (negative_ ? "-" : "") + digits +
               std::string(static_cast<std::size_t>(exponent_), '0');
    const auto fraction = static_cast<std::size_t>(-exponent_);
    if (digits.size() <= fraction)
        digits.insert(0, fraction - digits.size() + 1, '0');
    digits.insert(digits.size() - fraction, 1, mark);
    return (negative_ ? "-" : "") + digits;
}

std::string Decimal::Text(const ArithmeticRule& rule, char mark) const {
    if (rule.IsExact())
        return ExactText(mark);
    if (!rule.ByDigits()) {
        // Exactly d decimals: the coefficient brought to 10^-d (a rule's value has no more).
        const std::int64_t e = -rule.count;
        if (IsZero())
            return "0" + (rule.count ? mark + std::string(static_cast<std::size_t>(rule.count), '0')
                                     : std::string());
        const Decimal shown = exponent_ >= e ? Decimal(negative_, Scaled(limbs_, exponent_ - e), e)
                                             : Quantized(e, true);
        std::string text = shown.ExactText(mark);
        if (shown.exponent_ > e) // the quantized value lost its trailing zeros
            text +=
                (rule.count && text.find(mark) == std::string::npos ? std::string(1, mark) : "") +
                std::string(static_cast<std::size_t>(shown.exponent_ - e), '0');
        return text;
    }
    const int k = rule.count;
    // The k digits, padded with trailing zeros, and the power of ten of the first.
    std::string digits = DigitsText(limbs_);
    std::int64_t lead = IsZero() ? 0 : exponent_ + DigitCount() - 1;
    digits.resize(static_cast<std::size_t>(k), '0');
    const std::string sign = negative_ ? "-" : "";
    if (lead < -4 || lead >= k) {
        std::string text = sign + digits.substr(0, 1);
        if (k > 1)
            text += mark + digits.substr(1);
        return text + "E" + std::to_string(lead);
    }
    if (lead < 0)
        return sign + "0" + mark + std::string(static_cast<std::size_t>(-lead - 1), '0') + digits;
    const auto whole = static_cast<std::size_t>(lead + 1);
    return sign + digits.substr(0, whole) +
           (whole < digits.size() ? mark + digits.substr(whole) : std::string());
}

double Decimal::ToDouble() const {
    return ParseNumber(ExactText('.'), '.');
}

double Decimal::Approximate() const noexcept {
    if (IsZero())
        return 0;
    // The three leading limbs hold the first 19 to 27 digits: more than a double keeps.
    const std::size_t n = limbs_.size(), kept = std::min<std::size_t>(n, 3);
    double coefficient = 0;
    for (std::size_t i = n; i-- > n - kept;)
        coefficient = coefficient * 1e9 + limbs_[i];
    std::int64_t power = exponent_ + 9 * static_cast<std::int64_t>(n - kept);
    // 10^power by exact powers of ten (1e22 is the largest a double holds exactly).
    constexpr double step = 1e22;
    double value = coefficient;
    for (; power >= 22 && value != HUGE_VAL; power -= 22)
        value *= step;
    for (; power <= -22 && value != 0; power += 22)
        value /= step;
    if (value != HUGE_VAL && value != 0) { // else beyond the doubles, either way
        constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21};
        value = power >= 0 ? value * powers[power] : value / powers[-power];
    }
    return negative_ ? -value : value;
}

} // namespace kelmora
