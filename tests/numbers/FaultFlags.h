#pragma once

#include <cfenv>

// The floating-point flags a fault must not leave behind: overflow, invalid operation and
// division by zero (with underflow too when `withUnderflow`). Always none where the processor
// keeps no such flags (WebAssembly), since nothing can linger there.
inline int RaisedFaultFlags(bool withUnderflow = false) {
#if defined(FE_OVERFLOW) && defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_UNDERFLOW)
    return std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO |
                             (withUnderflow ? FE_UNDERFLOW : 0));
#else
    (void)withUnderflow;
    return 0;
#endif
}
