#pragma once

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

namespace kelmora::cli {

// A read or write on a standard stream that failed (exit status 3), named as Unix tools name
// them: "write error: No space left on device", "standard input: Is a directory".
class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why the last read or write failed, from errno, which the failing call set.
std::string LastFailure();

// Throws "write error: ..." once the stream has failed a write.
void CheckWritten(std::ostream& out);

// Empty, or why the stream failed a read (its end is no failure).
std::string ReadFailure(const std::istream& in);

} // namespace kelmora::cli
