#pragma once

#include "numbers/Extended.h"

namespace kelmora {

// Rounds an extended value into a double; overflow raises instead of storing an infinity,
// and the caller's variable keeps its old value because nothing is assigned.
inline double StoreDouble(const Extended& value) {
    return value.ToDouble();
}

} // namespace kelmora
