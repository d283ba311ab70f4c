// Reads lines "FORM RULE X N x1 y1 ... xN yN" (FORM newton or neville, RULE exact or as
// --arithmetic spells it) and writes for each the form's table and estimate, every value with
// all its digits: "entries k,i=v ...; nested v ...; estimate v", or "fault: message" after the
// entries reached. In the extended format a value is its stored double, exactly.
#include "core/ArithmeticRule.h"
#include "core/Decimal.h"
#include "forms/Tableau.h"

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace kelmora;

namespace {

std::string Exact(double value) {
    return Decimal::Exactly(value).ExactText();
}
std::string Exact(const Decimal& value) {
    return value.ExactText();
}

template <typename Number> void Write(const Tableau<Number>& table) {
    std::cout << "entries";
    for (std::size_t k = 1; k < table.entries.size(); ++k)
        for (std::size_t i = 0; i < table.entries[k].size(); ++i)
            std::cout << ' ' << k << ',' << i << '=' << Exact(table.entries[k][i]);
    std::cout << "; nested";
    for (const Number& value : table.nested)
        std::cout << ' ' << Exact(value);
    if (table.estimate)
        std::cout << "; estimate " << Exact(*table.estimate) << '\n';
    else
        std::cout << "; fault: " << table.stop << '\n';
}

} // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string form, rule, x;
        std::size_t n = 0;
        in >> form >> rule >> x >> n;
        std::vector<std::string> xs(n), ys(n);
        for (std::size_t i = 0; i < n; ++i)
            in >> xs[i] >> ys[i];
        const FormKind kind = *ParseFormKind(form);
        if (rule == "exact") {
            std::vector<double> xv, yv;
            for (std::size_t i = 0; i < n; ++i) {
                xv.push_back(std::stod(xs[i]));
                yv.push_back(std::stod(ys[i]));
            }
            const double at = std::stod(x);
            Write(FormTableau(kind, xv, yv, at));
        } else {
            const ArithmeticRule parsed = *ParseArithmeticRule(rule);
            Write(FormTableau(kind, parsed, x, xs, ys));
        }
    }
}
