// The module's three exports: the table of what it offers, a buffer for a call's arguments, and
// the call itself. An exception a call throws comes back as an Error value on the tape, which
// the page throws as its own: none crosses into the browser's event loop as a bare address.
#include "pagecore/MethodTable.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

using namespace kelmora::web;

namespace {

// The tape's tags by name, in the order of their numbers: the page reads them from here.
constexpr const char* kTagNames =
    "null false true number text list record end numbers object error";
static_assert(static_cast<int>(Tag::Error) == 10, "a tag without its name");

std::vector<std::uint8_t> arguments;
TapeWriter result;

} // namespace

extern "C" {

// The table as one text: a first line of the tape's tag names in the order of their numbers,
// then a line per entry, "kind owner name" (no owner: "kind - name"); an entry's number is its
// line's, less one. One text costs the page one decoding at start, not three an entry.
// Written into one block by copies that cannot throw: with the exceptions' mechanism the module
// uses, each call that may throw is a trip through JavaScript.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* kelmora_methods() {
    const auto owner = [](const Method& method) { return *method.owner ? method.owner : "-"; };
    std::size_t size = std::strlen(kTagNames) + 1;
    for (const Method& method : AllMethods())
        size += std::strlen(KindName(method.kind)) + std::strlen(owner(method)) +
                std::strlen(method.name) + 3;
    std::string table(size, '\n');
    char* at = table.data();
    std::memcpy(at, kTagNames, std::strlen(kTagNames));
    at += std::strlen(kTagNames) + 1;
    for (const Method& method : AllMethods()) {
        for (const char* word : {KindName(method.kind), owner(method), method.name}) {
            const std::size_t length = std::strlen(word);
            std::memcpy(at, word, length);
            at[length] = ' ';
            at += length + 1;
        }
        at[-1] = '\n';
    }
    table.pop_back(); // no line break after the last line
    result.Clear();
    result.Text(table);
    return result.Data();
}

// Where the page writes a call's arguments: room for at least `size` bytes, kept until a larger
// room is asked for.
EMSCRIPTEN_KEEPALIVE std::uint8_t* kelmora_arguments(std::uint32_t size) {
    if (arguments.size() < size)
        arguments.resize(size);
    return arguments.data();
}

// Calls method number `method` on `self` with the `size` bytes of arguments written last; the
// result's tape stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* kelmora_call(std::uint32_t method, void* self,
                                                      std::uint32_t size) {
    result.Clear();
    try {
        TapeReader reader(
            std::span(arguments).first(std::min<std::size_t>(size, arguments.size())));
        const Method& entry = AllMethods().at(method);
        const bool onObject =
            entry.kind == MethodKind::Method || entry.kind == MethodKind::Destructor;
        if (onObject && !self)
            throw std::invalid_argument("The core was called on an object already freed.");
        entry.call(self, reader, result);
        if (!reader.AtEnd()) {
            result.Clear();
            throw std::invalid_argument("The core was called with more arguments than " +
                                        std::string(entry.name) + " takes.");
        }
    } catch (const std::exception& error) {
        result.Clear();
        result.Error(error.what());
    } catch (...) {
        result.Clear();
        result.Error("The core failed.");
    }
    return result.Data();
}

} // extern "C"
