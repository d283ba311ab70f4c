#pragma once

#include <cfenv>
#include <cstdint>

namespace kelmora {

// The floating-point environment every calculation of the core runs in, whatever the caller
// left: rounding to nearest, subnormals kept (no flush-to-zero, no denormals-are-zero), every
// exception masked, and an x87 unit at its full 64-bit precision. A library built with fast-math
// sets flush-to-zero for the whole process when it loads; another may change the rounding or the
// precision. Held for one public call; the caller's environment comes back when it ends. Cheap
// when the environment already is the standard one: a read of the control registers.
class StandardFloatEnvironment {
public:
    StandardFloatEnvironment();
    ~StandardFloatEnvironment();
    StandardFloatEnvironment(const StandardFloatEnvironment&) = delete;
    StandardFloatEnvironment& operator=(const StandardFloatEnvironment&) = delete;

private:
    bool changed_ = false;
    std::fenv_t saved_{};
};

} // namespace kelmora
