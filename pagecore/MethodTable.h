#pragma once

// The module's whole table, its parts in the order the page numbers them.
#include "pagecore/Methods.h"

#include <vector>

namespace kelmora::web {

const std::vector<Method>& AllMethods();

// "constructor", "destructor", "method", "function" or "constant", as the table's lines name it.
const char* KindName(MethodKind kind);

} // namespace kelmora::web
