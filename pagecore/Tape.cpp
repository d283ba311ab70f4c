/*
 * Turns values into bytes, a one-byte tag followed by whatever payload that kind has, and reads
 * such bytes back. The writer only appends; the reader moves one position forward through a span
 * it does not own, so values must be taken in the order they were written. Except in TakeNull,
 * which only peeks, a wrong tag or too few bytes throws the same std::invalid_argument.
 */
#include "pagecore/Tape.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace kelmora::web {

namespace {

static_assert(std::endian::native == std::endian::little, "WebAssembly is little-endian");

std::invalid_argument WrongArgument() {
    return std::invalid_argument("The core was called with an argument of the wrong kind.");
}

// std::bit_cast, which the module's standard library lacks.
template <typename To, typename From> To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

} // namespace

void TapeWriter::Word(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
}

void TapeWriter::Bytes(std::string_view text) {
    Word(static_cast<std::uint32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void TapeWriter::Number(double value) {
    Put(Tag::Number);
    const auto bits = BitCast<std::uint64_t>(value);
    Word(static_cast<std::uint32_t>(bits));
    Word(static_cast<std::uint32_t>(bits >> 32));
}

void TapeWriter::Text(std::string_view text) {
    Put(Tag::Text);
    Bytes(text);
}

// One count covers the whole block, with no tag per number and no End. TapeReader::Numbers takes a
// List of tagged numbers, not this form.
void TapeWriter::Numbers(std::span<const double> values) {
    Put(Tag::Numbers);
    Word(static_cast<std::uint32_t>(values.size()));
    for (double value : values) {
        const auto bits = BitCast<std::uint64_t>(value);
        Word(static_cast<std::uint32_t>(bits));
        Word(static_cast<std::uint32_t>(bits >> 32));
    }
}

// Only the address travels, so the object must stay alive for as long as the receiver uses it.
void TapeWriter::Object(std::string_view className, const void* address) {
    Put(Tag::Object);
    Bytes(className);
    Word(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(address)));
}

void TapeWriter::Error(std::string_view message) {
    Put(Tag::Error);
    Bytes(message);
}

Tag TapeReader::Take() {
    if (at_ >= bytes_.size())
        throw WrongArgument();
    return static_cast<Tag>(bytes_[at_++]);
}

std::uint32_t TapeReader::Word() {
    // at_ never passes the size, so this subtraction cannot wrap below zero.
    if (bytes_.size() - at_ < 4)
        throw WrongArgument();
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8)
        value |= static_cast<std::uint32_t>(bytes_[at_++]) << shift;
    return value;
}

double TapeReader::Binary64() {
    // Two statements fix the order of the reads; within one expression the high half could be
    // taken first.
    const std::uint64_t low = Word();
    const std::uint64_t high = Word();
    return BitCast<double>(low | high << 32);
}

double TapeReader::Number() {
    if (Take() != Tag::Number)
        throw WrongArgument();
    return Binary64();
}

std::int32_t TapeReader::Int() {
    const double value = Number();
    if (!std::isfinite(value))
        return 0;
    // The remainder keeps its sign, so a negative one is moved up by 2^32 before the cast: -1
    // becomes 4294967295, whose bits read as -1 again, and 4294967297 becomes 1.
    const double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    const auto bits = static_cast<std::uint32_t>(
        static_cast<std::int64_t>(wrapped < 0 ? wrapped + 4294967296.0 : wrapped));
    return static_cast<std::int32_t>(bits);
}

bool TapeReader::Bool() {
    switch (Take()) {
    case Tag::True:
        return true;
    case Tag::False:
        return false;
    case Tag::Number: {
        const double value = Binary64();
        return value != 0 && !std::isnan(value);
    }
    default:
        throw WrongArgument();
    }
}

std::string TapeReader::Text() {
    if (Take() != Tag::Text)
        throw WrongArgument();
    const std::uint32_t size = Word();
    // Compared with what is left, because at_ + size could wrap for a huge count where size_t has
    // 32 bits.
    if (bytes_.size() - at_ < size)
        throw WrongArgument();
    std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), size);
    at_ += size;
    return text;
}

bool TapeReader::TakeNull() {
    if (at_ < bytes_.size() && static_cast<Tag>(bytes_[at_]) == Tag::Null) {
        ++at_;
        return true;
    }
    return false;
}

std::vector<std::string> TapeReader::Texts(std::size_t most) {
    if (Take() != Tag::List)
        throw WrongArgument();
    std::vector<std::string> texts;
    while (at_ < bytes_.size() && static_cast<Tag>(bytes_[at_]) != Tag::End) {
        std::string text = Text();
        if (texts.size() < most)
            texts.push_back(std::move(text));
    }
    // Takes the End, or throws when the tape ran out before one.
    Take();
    return texts;
}

std::size_t TapeReader::Numbers(std::span<double> into) {
    if (Take() != Tag::List)
        throw WrongArgument();
    std::size_t count = 0;
    while (at_ < bytes_.size() && static_cast<Tag>(bytes_[at_]) != Tag::End) {
        const double value = Number();
        if (count < into.size())
            into[count] = value;
        // Counts values beyond the span too, so the result can be larger than the number stored in
        // `into`.
        ++count;
    }
    Take();
    return count;
}

} // namespace kelmora::web
