// Any bytes at all: a finite double, or one of the two errors with its exact message.
// The first byte picks the decimal mark.
#include "numbers/Errors.h"
#include "numbers/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace kelmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char mark = data[0] & 1 ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        const double value = ParseNumber(text, mark);
        if (!std::isfinite(value))
            std::abort();
        // A value that reads must read the same again from its six-decimal text, give or take
        // the rounding at the sixth decimal.
        if (std::fabs(value) < 1e12) {
            const double again = ParseNumber(FormatNumber("%8.6f", value, mark), mark);
            if (std::fabs(again - value) > 5e-7 + std::fabs(value) * 1e-15)
                std::abort();
        }
    } catch (const ConversionError& e) {
        if (e.message() != "'" + text + "' is not a valid floating point value")
            std::abort();
    } catch (const ArithmeticFault& e) {
        if (e.message() != "Floating point overflow")
            std::abort();
    }
    return 0;
}
