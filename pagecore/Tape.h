#pragma once

// Values passed between the page's JavaScript and the module as a tape of tagged bytes in the
// module's memory: one call each way instead of one per value, and numbers bit for bit (the
// page's twin is page/corebinding.js).
#include "records/Record.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kelmora::web {

using records::IsOptional;

enum class Tag : std::uint8_t {
    Null,
    False,
    True,
    Number, // 8 bytes, little-endian binary64
    Text,   // byte count (4 bytes), then UTF-8
    List,   // values up to End
    Record, // (key as a Text, value) pairs up to End
    End,
    Numbers, // count (4 bytes), then binary64 each: a Float64Array
    Object,  // class name as Text bytes, then the object's address (4 bytes)
    Error,   // the message as Text bytes: the call threw
};

class TapeWriter {
public:
    void Clear() { bytes_.clear(); }
    const std::uint8_t* Data() const { return bytes_.data(); }
    std::size_t Size() const { return bytes_.size(); }

    void Null() { Put(Tag::Null); }
    void Bool(bool value) { Put(value ? Tag::True : Tag::False); }
    void Number(double value);
    void Text(std::string_view text);
    void BeginList() { Put(Tag::List); }
    void BeginRecord() { Put(Tag::Record); }
    // The next value's name, inside a record.
    void Key(std::string_view name) { Text(name); }
    void End() { Put(Tag::End); }
    void Numbers(std::span<const double> values);
    void Object(std::string_view className, const void* address);
    void Error(std::string_view message);

    // A value of the program's kinds: a truth value, a number, a text (a char is one
    // character), a record described by its field table (records/), an optional one (null when
    // empty), or a list of them.
    template <typename T> void Value(const T& value) {
        if constexpr (std::is_same_v<T, bool>)
            Bool(value);
        else if constexpr (std::is_same_v<T, char>)
            Text(std::string_view(&value, 1));
        else if constexpr (records::Described<T>) {
            BeginRecord();
            records::EachField<T, records::kPage>([&](const auto& field) {
                Key(field.name);
                Value(records::ValueOf(value, field));
            });
            End();
        } else if constexpr (std::is_arithmetic_v<T>)
            Number(static_cast<double>(value));
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            Text(value);
        else if constexpr (IsOptional<T>::value) {
            if (value)
                Value(*value);
            else
                Null();
        } else {
            BeginList();
            for (const auto& item : value)
                Value(item);
            End();
        }
    }

    // A record's field: its name, then its value.
    template <typename T> void Field(std::string_view name, const T& value) {
        Key(name);
        Value(value);
    }

private:
    void Put(Tag tag) { bytes_.push_back(static_cast<std::uint8_t>(tag)); }
    void Word(std::uint32_t value);
    void Bytes(std::string_view text);

    std::vector<std::uint8_t> bytes_;
};

// Reads a call's arguments in order; a value of the wrong kind throws std::invalid_argument.
class TapeReader {
public:
    explicit TapeReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    double Number();
    // A whole number as JavaScript's ToInt32 makes it: truncated, wrapped into 32 bits.
    std::int32_t Int();
    // true, false, or a number (not 0 nor NaN), as JavaScript tests it.
    bool Bool();
    std::string Text();
    // Takes a null when one is next: an optional value left out.
    bool TakeNull();
    // A list of numbers, its length returned; `into` holds at most its size.
    std::size_t Numbers(std::span<double> into);
    // A list of texts, at most `most` of them kept (the rest read and dropped).
    std::vector<std::string> Texts(std::size_t most);
    // Whether every argument has been read: a call given more than it takes is refused.
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    Tag Take();
    std::uint32_t Word();
    double Binary64();

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

} // namespace kelmora::web
