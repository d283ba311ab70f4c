#pragma once

// A record that crosses a boundary (to the page, to kelmora-calc's json) described once: a
// table of its fields, each with the name it crosses under, how its value is read from the C++
// record, and where it goes. The page's tape, the command line's json and the page's type
// declarations are all written from these tables, so that a field added here appears in all
// three and a renamed one fails the page's type check.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace kelmora::records {

// Where a field goes: the page only (what a view needs to draw it), the command line only, or
// both.
enum Reach : unsigned { kPage = 1, kCommandLine = 2, kEverywhere = 3 };

template <typename Get, unsigned where = kEverywhere> struct Field {
    static constexpr unsigned reach = where;
    std::string_view name; // as it crosses: the same for the page and the command line
    Get get;               // a member pointer, or a function of the record
    std::string_view doc = {};
    // The command line's json leaves the field out when its value is empty (a text, a list).
    bool omitEmpty = false;
};
inline constexpr bool kOmitEmpty = true;

template <typename Get> Field(std::string_view, Get) -> Field<Get>;
template <typename Get> Field(std::string_view, Get, std::string_view) -> Field<Get>;
template <typename Get> Field(std::string_view, Get, std::string_view, bool) -> Field<Get>;

// A field for one side only: what a view needs to draw it, or what only the command line writes.
template <typename Get> constexpr Field<Get, kPage> PageOnly(Field<Get> field) {
    return {field.name, field.get, field.doc, field.omitEmpty};
}
template <typename Get> constexpr Field<Get, kCommandLine> CommandLineOnly(Field<Get> field) {
    return {field.name, field.get, field.doc, field.omitEmpty};
}

// Specialised for each record that crosses: `name` (as the page's declarations call it), `doc`
// and `fields`, a tuple of Field.
template <typename T> struct Record;

template <typename T>
concept Described = requires {
    Record<std::remove_cvref_t<T>>::name;
    Record<std::remove_cvref_t<T>>::fields;
};

template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};

// A field's value for one record.
template <typename R, typename F> decltype(auto) ValueOf(const R& record, const F& field) {
    return std::invoke(field.get, record);
}

// Calls `visit(field)` for each field of R that reaches `where`.
template <typename R, unsigned where, typename Visit> void EachField(Visit&& visit) {
    std::apply(
        [&](const auto&... field) {
            const auto one = [&](const auto& f) {
                if constexpr ((std::remove_cvref_t<decltype(f)>::reach & where) != 0)
                    visit(f);
            };
            (one(field), ...);
        },
        Record<R>::fields);
}

// The type of a field's value as the page's declarations write it.
template <typename T> std::string TypeScriptType() {
    using U = std::remove_cvref_t<T>;
    if constexpr (Described<U>)
        return std::string(Record<U>::name);
    else if constexpr (std::is_same_v<U, bool>)
        return "boolean";
    else if constexpr (std::is_same_v<U, char> || std::is_convertible_v<U, std::string_view>)
        return "string";
    else if constexpr (std::is_arithmetic_v<U>)
        return "number";
    else if constexpr (IsOptional<U>::value)
        return TypeScriptType<typename U::value_type>() + " | null";
    else if constexpr (std::is_array_v<U>)
        return TypeScriptType<std::remove_extent_t<U>>() + "[]";
    else
        return TypeScriptType<typename U::value_type>() + "[]";
}

// A record's declaration for the page: "export interface Slip { ... }".
template <typename R> std::string TypeScriptInterface() {
    std::string text;
    if (!Record<R>::doc.empty())
        text += "/** " + std::string(Record<R>::doc) + " */\n";
    text += "export interface " + std::string(Record<R>::name) + " {\n";
    EachField<R, kPage>([&](const auto& field) {
        using Value = decltype(ValueOf(std::declval<const R&>(), field));
        if (!field.doc.empty())
            text += "  /** " + std::string(field.doc) + " */\n";
        text += "  " + std::string(field.name) + ": " + TypeScriptType<Value>() + ";\n";
    });
    return text + "}\n";
}

} // namespace kelmora::records
