// Reads decimal operations a line each and prints each exact result, for the reference test
// against Python's decimal module (DecimalReference.py):
//   add|sub|mul|div|round RULE A [B]       -> the result, every digit
//   work RULE X N X1 Y1 ... XN YN          -> the estimate under the rule, or "fault: MESSAGE"
#include "core/Decimal.h"
#include "core/RuleWorking.h"
#include "numbers/Errors.h"

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace kelmora;

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string op, ruleText;
        in >> op >> ruleText;
        const ArithmeticRule rule = ParseArithmeticRule(ruleText).value();
        try {
            if (op == "work") {
                std::string x;
                std::size_t n = 0;
                in >> x >> n;
                std::vector<std::string> xs(n), ys(n);
                for (std::size_t i = 0; i < n; ++i)
                    in >> xs[i] >> ys[i];
                const RuleWorking w = WorkUnderRule(rule, x, xs, ys);
                std::cout << (w.estimate ? w.estimate->ExactText() : "fault: " + w.stop) << '\n';
                continue;
            }
            std::string aText, bText;
            in >> aText >> bText;
            const Decimal a = Decimal::Parse(aText).value();
            const Decimal b = bText.empty() ? Decimal() : Decimal::Parse(bText).value();
            Decimal result;
            if (op == "add")
                result = (a + b).Rounded(rule);
            else if (op == "sub")
                result = (a - b).Rounded(rule);
            else if (op == "mul")
                result = (a * b).Rounded(rule);
            else if (op == "div")
                result = Decimal::Divide(a, b, rule);
            else
                result = a.Rounded(rule);
            std::cout << result.ExactText() << '\n';
        } catch (const Error& error) {
            std::cout << "fault: " << error.message() << '\n';
        }
    }
    return 0;
}
