#pragma once

// Values passed between the page's JavaScript and the module as a tape of tagged bytes in the
// module's memory: one call each way instead of one per value, and numbers bit for bit (the
// page's twin is web/page/corebinding.js).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora::web {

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

    template <typename Texts> void TextList(const Texts& texts) {
        BeginList();
        for (const auto& text : texts)
            Text(text);
        End();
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

private:
    Tag Take();
    std::uint32_t Word();
    double Binary64();

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

} // namespace kelmora::web
