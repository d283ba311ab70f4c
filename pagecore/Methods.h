#pragma once

// What the module offers the page, as a table the page turns into its classes and functions
// (page/corebinding.js): each entry reads its arguments from one tape and writes its result
// to another. A plain member or function is bound by its C++ type alone (`Bound`): its
// parameters are read in order as the page passes them, its result written back, and its type
// as the page's declarations (page/kelmora-core.d.ts) must write it is derived from the same
// types, so that a test holds the two together.
#include "pagecore/JsValues.h"
#include "pagecore/Tape.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace kelmora::web {

enum class MethodKind {
    Constructor, // of `owner`: gives the new object, which the page owns
    Destructor,  // of `owner`: frees an object the page made
    Method,      // of `owner`: called on one of its objects
    Function,    // of the module
    Constant,    // of the module: read once, when the page binds the module
};

struct Method {
    MethodKind kind;
    const char* owner; // the class; empty for the module's own
    const char* name;
    void (*call)(void* self, TapeReader& arguments, TapeWriter& result);
    // Its type as the page's declarations write it: "(number, string) => boolean", a
    // constructor's "new (string) => WindowSession", a constant's its value's type.
    std::string (*type)();
};

std::span<const Method> CoreMethods();
std::span<const Method> ControlMethods();
std::span<const Method> SessionMethods();
std::span<const Method> TeacherMethods();

// The object `self` points at, of the class an entry belongs to.
template <typename T> T& Self(void* self) {
    return *static_cast<T*>(self);
}

// A text as a template argument: the written type of a hand-made entry.
template <std::size_t N> struct Text {
    constexpr Text(const char (&text)[N]) { std::copy_n(text, N, value); }
    char value[N];
};

// Each entry's type is known to the check of the page's declarations (the host's build of the
// table, KELMORA_BINDING_TYPES); the module the page loads carries none of these texts.
#ifdef KELMORA_BINDING_TYPES
inline constexpr bool kTypesKept = true;
#else
inline constexpr bool kTypesKept = false;
#endif

// The type of every entry in the module the page loads: none.
inline std::string NoType() {
    return {};
}

// `kept` where the types are kept, NoType elsewhere: one function for every entry there.
template <auto kept> constexpr std::string (*TypeFunction())() {
    if constexpr (kTypesKept)
        return kept;
    else
        return &NoType;
}

template <Text type> std::string WrittenText() {
    return type.value;
}
template <Text type> inline constexpr std::string (*Written)() = TypeFunction<&WrittenText<type>>();

// The page's type of a value of the program's kinds.
template <typename T> std::string TypeOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_void_v<U>)
        return "void";
    else
        return records::TypeScriptType<U>(); // a char is a decimal mark, one character
}

// The most texts a list argument keeps (the rest are read and dropped).
inline constexpr std::size_t kMostListTexts = 1024;

// What a parameter of type T is read into: a text into its own string, a value as itself.
template <typename T>
using Argument = std::conditional_t<std::is_convertible_v<std::remove_cvref_t<T>, std::string_view>,
                                    std::string, std::remove_cvref_t<T>>;

template <typename T> Argument<T> Read(TapeReader& in) {
    using U = Argument<T>;
    if constexpr (std::is_same_v<U, bool>)
        return in.Bool();
    else if constexpr (std::is_same_v<U, char>)
        return DecimalMarkOf(in.Text());
    else if constexpr (std::is_same_v<U, std::string>)
        return in.Text();
    else if constexpr (std::is_same_v<U, std::vector<std::string>>)
        return in.Texts(kMostListTexts);
    else if constexpr (std::is_floating_point_v<U>)
        return in.Number();
    else {
        static_assert(std::is_integral_v<U>, "a parameter the page cannot pass");
        return static_cast<U>(in.Int());
    }
}

template <typename T> void Write(TapeWriter& out, const T& value) {
    if constexpr (std::is_same_v<T, char>)
        out.Text(std::string_view(&value, 1));
    else if constexpr (IsOptional<T>::value) {
        if (value)
            Write(out, *value);
        else
            out.Null();
    } else
        out.Value(value);
}

// The parts of a bindable member or function's type.
template <typename> struct Signature;
template <typename R, typename C, typename... A> struct Signature<R (C::*)(A...)> {
    using Class = C;
    using Result = R;
    using Parameters = std::tuple<A...>;
};
template <typename R, typename C, typename... A>
struct Signature<R (C::*)(A...) const> : Signature<R (C::*)(A...)> {};
template <typename R, typename... A> struct Signature<R (*)(A...)> {
    using Class = void;
    using Result = R;
    using Parameters = std::tuple<A...>;
};
template <typename T, typename C> struct Signature<T C::*> {
    using Class = C;
    using Result = T;
    using Parameters = std::tuple<>;
};

template <typename Tuple> struct TypesOf;
template <typename... A> struct TypesOf<std::tuple<A...>> {
    static std::string List() {
        std::string list;
        ((list += (list.empty() ? "" : ", ") + TypeOf<A>()), ...);
        return list;
    }
    static std::tuple<Argument<A>...> Read(TapeReader& in) {
        return {web::Read<A>(in)...}; // a braced list reads in order
    }
};

template <auto bound, typename Class> void CallBound(void* self, TapeReader& in, TapeWriter& out) {
    using Parts = Signature<decltype(bound)>;
    using Result = typename Parts::Result;
    auto arguments = TypesOf<typename Parts::Parameters>::Read(in);
    const auto invoke = [&](auto&&... values) -> decltype(auto) {
        if constexpr (std::is_member_object_pointer_v<decltype(bound)>)
            return (Self<Class>(self).*bound);
        else if constexpr (std::is_member_function_pointer_v<decltype(bound)>)
            return (Self<Class>(self).*bound)(std::forward<decltype(values)>(values)...);
        else
            return bound(std::forward<decltype(values)>(values)...);
    };
    if constexpr (std::is_void_v<Result>) {
        std::apply(invoke, arguments);
        out.Null();
    } else {
        Write(out, std::apply(invoke, arguments));
    }
}

template <auto bound> std::string BoundType() {
    using Parts = Signature<decltype(bound)>;
    if constexpr (std::is_member_object_pointer_v<decltype(bound)>)
        return "() => " + TypeOf<typename Parts::Result>();
    else
        return "(" + TypesOf<typename Parts::Parameters>::List() + ") => " +
               TypeOf<typename Parts::Result>();
}

// An entry for a member function, a field (read as a method without arguments) or a function of
// the module, bound by its type: one line of a table. `Class` is the class of the objects the
// page holds, when the member is a base class's.
template <auto bound, typename Class = typename Signature<decltype(bound)>::Class>
constexpr Method Bound(MethodKind kind, const char* owner, const char* name) {
    return {kind, owner, name, &CallBound<bound, Class>, TypeFunction<&BoundType<bound>>()};
}

// A constant of the module, read once at start.
template <const auto& value> void WriteConstant(void*, TapeReader&, TapeWriter& out) {
    Write(out, value);
}
template <const auto& value> std::string ConstantType() {
    return TypeOf<std::remove_cvref_t<decltype(value)>>();
}
template <const auto& value> constexpr Method Constant(const char* name) {
    return {MethodKind::Constant, "", name, &WriteConstant<value>,
            TypeFunction<&ConstantType<value>>()};
}

// A function of the module that gives one of the program's constants (a caption, a list of
// them), each time it is called.
template <const auto& value> void WriteValue(void*, TapeReader&, TapeWriter& out) {
    Write(out, value);
}
template <const auto& value> std::string GivingType() {
    return "() => " + TypeOf<std::remove_cvref_t<decltype(value)>>();
}
template <const auto& value> constexpr Method Giving(const char* name) {
    return {MethodKind::Function, "", name, &WriteValue<value>, TypeFunction<&GivingType<value>>()};
}

// The destructor entry of a class whose objects the page may make.
template <typename Class> void Free(void* self, TapeReader&, TapeWriter& out) {
    delete static_cast<Class*>(self);
    out.Null();
}
template <typename Class> constexpr Method Destructor(const char* owner) {
    return {MethodKind::Destructor, owner, "delete", &Free<Class>, Written<"() => void">};
}

} // namespace kelmora::web
