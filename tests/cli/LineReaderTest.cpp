// The bounded line reader under kelmora-calc's angles and tables: lines as getline gives them,
// and a line past the limit kept to the limit, its rest skipped or left, with no more memory.
#include "cli/LineReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

using kelmora::cli::LineRead;
using kelmora::cli::ReadLine;

namespace {

struct Case {
    const char* input;
    bool skipRest;
    std::vector<std::pair<LineRead, std::string>> lines; // then End
};

std::string Name(LineRead read) {
    return read == LineRead::Line ? "Line" : read == LineRead::TooLong ? "TooLong" : "End";
}

} // namespace

TEST(LineReader, reads_lines_and_bounds_long_ones) {
    const std::vector<Case> cases = {
        {"", true, {}},
        {"\n", true, {{LineRead::Line, ""}}},
        {"30\n45", true, {{LineRead::Line, "30"}, {LineRead::Line, "45"}}},
        {"30\r\n\n", true, {{LineRead::Line, "30\r"}, {LineRead::Line, ""}}},
        {"12345\n67", true, {{LineRead::Line, "12345"}, {LineRead::Line, "67"}}},
        {"1234567\n89", true, {{LineRead::TooLong, "12345"}, {LineRead::Line, "89"}}},
        {"1234567", true, {{LineRead::TooLong, "12345"}}},
        // Left unread: a table stops at its first line too long, whatever follows.
        {"1234567\n89",
         false,
         {{LineRead::TooLong, "12345"}, {LineRead::Line, "67"}, {LineRead::Line, "89"}}},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.input);
        std::string line;
        for (const auto& [read, text] : c.lines) {
            EXPECT_EQ(Name(ReadLine(in, line, 5, c.skipRest)), Name(read)) << c.input;
            EXPECT_EQ(line, text) << c.input;
        }
        EXPECT_EQ(Name(ReadLine(in, line, 5, c.skipRest)), "End") << c.input;
        EXPECT_FALSE(in.bad()) << c.input;
    }
}
