#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace kelmora {

// Base of the program's own errors. The message is kept whole (a typed text may hold NUL
// bytes, which what() would cut); show message(), not what().
class Error : public std::exception {
public:
    explicit Error(std::string message) : message_(std::move(message)) {}
    const std::string& message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that is not a number in the accepted form.
class ConversionError : public Error {
public:
    explicit ConversionError(std::string_view text)
        : Error("'" + std::string(text) + "' is not a valid floating point value") {}
};

// A floating-point fault that must never produce an infinity or a NaN.
class ArithmeticFault : public Error {
public:
    enum class Kind { InvalidOperation, DivisionByZero, Overflow };

    explicit ArithmeticFault(Kind kind) : Error(MessageFor(kind)), kind_(kind) {}

    Kind kind() const { return kind_; }

    static const char* MessageFor(Kind kind) {
        switch (kind) {
        case Kind::InvalidOperation:
            return "Invalid floating point operation";
        case Kind::DivisionByZero:
            return "Floating point division by zero";
        case Kind::Overflow:
            break;
        }
        return "Floating point overflow";
    }

private:
    Kind kind_;
};

// The text an error box shows for a message: one "." appended when the message is not empty
// and its last byte is coded above "." (a UTF-8 sequence's last byte always is).
inline std::string ReportText(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

} // namespace kelmora
