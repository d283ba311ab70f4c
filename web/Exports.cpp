// The module's three exports: the table of what it offers, a buffer for a call's arguments, and
// the call itself. An exception a call throws comes back as an Error value on the tape, which
// the page throws as its own: none crosses into the browser's event loop as a bare address.
#include "web/Methods.h"

#include <emscripten/emscripten.h>

#include <exception>
#include <vector>

using namespace kelmora::web;

namespace {

std::vector<Method> AllMethods() {
    std::vector<Method> all;
    for (auto part : {CoreMethods(), ControlMethods(), SessionMethods()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<Method>& Methods() {
    static const std::vector<Method> methods = AllMethods();
    return methods;
}

const char* KindName(MethodKind kind) {
    switch (kind) {
    case MethodKind::Constructor:
        return "constructor";
    case MethodKind::Method:
        return "method";
    case MethodKind::Function:
        return "function";
    case MethodKind::Constant:
        return "constant";
    }
    return "function";
}

std::vector<std::uint8_t> arguments;
TapeWriter result;

} // namespace

extern "C" {

// The table, as a list of [kind, owner, name]; a method's number is its place in it.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* kelmora_methods() {
    result.Clear();
    result.BeginList();
    for (const Method& method : Methods()) {
        result.BeginList();
        result.Text(KindName(method.kind));
        result.Text(method.owner);
        result.Text(method.name);
        result.End();
    }
    result.End();
    return result.Data();
}

// Where the page writes the next call's arguments, `size` bytes.
EMSCRIPTEN_KEEPALIVE std::uint8_t* kelmora_arguments(std::uint32_t size) {
    arguments.resize(size);
    return arguments.data();
}

// Calls method number `method` on `self` with the arguments written last; the result's tape
// stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* kelmora_call(std::uint32_t method, void* self) {
    result.Clear();
    try {
        TapeReader reader(arguments);
        Methods().at(method).call(self, reader, result);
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
