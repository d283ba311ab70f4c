#include "cli/StreamErrors.h"

#include <cerrno>
#include <cstring>

namespace kelmora::cli {

std::string LastFailure() {
    const int error = errno;
    return error != 0 ? std::strerror(error) : "Input/output error";
}

void CheckWritten(std::ostream& out) {
    if (!out)
        throw StreamError("write error: " + LastFailure());
}

std::string ReadFailure(const std::istream& in) {
    return in.bad() ? LastFailure() : std::string();
}

} // namespace kelmora::cli
