// Prints the module's table with each entry's type, a line per entry: "kind owner name: type"
// (no owner: "-"). Built for the host, where the types are kept, for the check that holds the
// page's declarations (webpage/kelmora-core.d.ts) to the table (web/bindingcheck.mjs).
#include "webmodule/MethodTable.h"

#include <iostream>

int main() {
    using namespace kelmora::web;
    for (const Method& method : AllMethods())
        std::cout << KindName(method.kind) << ' ' << (*method.owner ? method.owner : "-") << ' '
                  << method.name << ": " << method.type() << '\n';
    return std::cout.flush() ? 0 : 1;
}
