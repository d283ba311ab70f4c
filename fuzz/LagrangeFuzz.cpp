// Arbitrary tables, row and point counts and x within the caller's contract (1 <= S <= 19,
// N <= S): a finite result or an ArithmeticFault, never an infinity or a NaN stored, and a
// step count of s + N + 2N^2 with s search steps (just s when N < 1).
#include "core/CalcState.h"
#include "core/Lagrange.h"
#include "numbers/Errors.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace kelmora;

namespace {

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    template <typename T> T Take() {
        T value{};
        const std::size_t n = std::min(sizeof(T), size_ - used_);
        std::memcpy(&value, data_ + used_, n);
        used_ += n;
        return value;
    }
    double Finite() {
        const double d = Take<double>();
        return std::isfinite(d) ? d : 0.0;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t used_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    const std::int32_t rows = 1 + in.Take<std::uint8_t>() % SampleCapacity;
    std::int32_t points = in.Take<std::int32_t>();
    if (points > rows)
        points = rows - static_cast<std::int32_t>(static_cast<std::uint32_t>(points) % 4);
    const double x = in.Finite();
    const bool ascending = in.Take<std::uint8_t>() & 1;
    SampleArray xs{}, ys{};
    for (int k = 0; k < SampleCapacity; ++k) {
        xs[k] = ascending ? 20.0 * k + std::fmod(in.Finite(), 10.0) : in.Finite();
        ys[k] = in.Finite();
    }
    const long long n = points;
    const long long work = n >= 1 ? n + 2 * n * n : 0;
    std::int32_t steps = 0;
    try {
        const double y = LagrangeEvaluate(points, xs, x, ys, rows, steps);
        if (!std::isfinite(y))
            std::abort();
        const long long search = steps - work;
        if (search < 1 || search > rows)
            std::abort();
    } catch (const ArithmeticFault&) {
        if (steps < 1 || steps > rows + work)
            std::abort();
    }
    return 0;
}
