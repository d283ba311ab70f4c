#pragma once

// What the module offers the page, as a table the page turns into its classes and functions
// (webpage/corebinding.js): each entry reads its arguments from one tape and writes its result
// to another.
#include "webmodule/Tape.h"

#include <span>
#include <type_traits>

namespace kelmora::web {

enum class MethodKind {
    Constructor, // of `owner`: gives the new object
    Method,      // of `owner`: called on one of its objects
    Function,    // of the module
    Constant,    // of the module: read once, when the page binds the module
};

struct Method {
    MethodKind kind;
    const char* owner; // the class; empty for the module's own
    const char* name;
    void (*call)(void* self, TapeReader& arguments, TapeWriter& result);
};

std::span<const Method> CoreMethods();
std::span<const Method> ControlMethods();
std::span<const Method> SessionMethods();

// The object `self` points at, of the class an entry belongs to.
template <typename T> T& Self(void* self) {
    return *static_cast<T*>(self);
}

// An entry for a member of `Class` that takes no arguments, a function or a field: its value as
// the page receives it (null for a function that returns nothing).
template <typename Class, auto member> void Member(void* self, TapeReader&, TapeWriter& out) {
    Class& object = Self<Class>(self);
    if constexpr (std::is_member_object_pointer_v<decltype(member)>)
        out.Value(object.*member);
    else if constexpr (std::is_void_v<decltype((object.*member)())>) {
        (object.*member)();
        out.Null();
    } else
        out.Value((object.*member)());
}

} // namespace kelmora::web
