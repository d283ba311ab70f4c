#pragma once

// kelmora-calc's json of a record described by its field table (records/): its fields that
// reach the command line, under the names the page knows them by too.
#include "cli/Output.h"
#include "records/Record.h"

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace kelmora::cli {

template <typename T> void WriteJsonValue(std::ostream& out, const T& value);

// The record's fields as `, "name": value` each (the object's braces are the caller's), a field
// marked so left out when its value is empty.
template <records::Described R> void WriteJsonFields(std::ostream& out, const R& record) {
    records::EachField<R, records::kCommandLine>([&](const auto& field) {
        const auto& value = records::ValueOf(record, field);
        if constexpr (requires { value.empty(); })
            if (field.omitEmpty && value.empty())
                return;
        out << ", \"" << field.name << "\": ";
        WriteJsonValue(out, value);
    });
}

template <typename T> void WriteJsonValue(std::ostream& out, const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>)
        out << (value ? "true" : "false");
    else if constexpr (std::is_same_v<U, char>)
        out << JsonString(std::string(1, value));
    else if constexpr (std::is_integral_v<U>)
        out << value;
    else if constexpr (std::is_convertible_v<const U&, std::string_view>)
        out << JsonString(std::string(std::string_view(value)));
    else if constexpr (records::IsOptional<U>::value) {
        if (value)
            WriteJsonValue(out, *value);
        else
            out << "null";
    } else if constexpr (records::Described<U>) {
        // The first field's comma opens the object instead.
        std::ostringstream fields;
        WriteJsonFields(fields, value);
        const std::string text = fields.str();
        out << '{' << (text.empty() ? text : text.substr(2)) << '}';
    } else {
        out << '[';
        bool first = true;
        for (const auto& item : value) {
            out << (first ? "" : ", ");
            WriteJsonValue(out, item);
            first = false;
        }
        out << ']';
    }
}

} // namespace kelmora::cli
