/*
 * Joins the four part tables into the one list that calls are numbered by, and names the kinds of
 * entry.
 */
#include "pagecore/MethodTable.h"

namespace kelmora::web {

const std::vector<Method>& AllMethods() {
    // Built on the first call and unchanged afterwards, so method numbers stay valid.
    static const std::vector<Method> methods = [] {
        std::vector<Method> all;
        // This order sets the numbers: the control entries start at CoreMethods().size().
        for (auto part : {CoreMethods(), ControlMethods(), SessionMethods(), TeacherMethods()})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    return methods;
}

const char* KindName(MethodKind kind) {
    switch (kind) {
    case MethodKind::Constructor:
        return "constructor";
    case MethodKind::Destructor:
        return "destructor";
    case MethodKind::Method:
        return "method";
    case MethodKind::Function:
        return "function";
    case MethodKind::Constant:
        return "constant";
    }
    return "function";
}

} // namespace kelmora::web
