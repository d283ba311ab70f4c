#include "Arithmetic.h"

#include <cfenv>

namespace kelmora {

void RaiseArithmeticFault(ArithmeticFault::Kind kind) {
    std::feclearexcept(FE_ALL_EXCEPT);
    throw ArithmeticFault(kind);
}

} // namespace kelmora
