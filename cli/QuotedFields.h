#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelmora::cli {

// A line as spreadsheets export it with quotes (RFC 4180): fields separated by tabs where the
// line has one outside quotes, else by ";" where it has one, else by ","; a field in quotes
// keeps its separators and its doubled quotes become one ("0,34202" under a decimal comma).
// At most `maxFields` fields, the first ones.
std::vector<std::string> SplitQuotedFields(std::string_view line, std::size_t maxFields);

// The separator SplitQuotedFields takes for the line.
char FieldSeparator(std::string_view line);

// The same with the separator given (a file's header chooses it for every record).
std::vector<std::string> SplitQuotedFields(std::string_view line, std::size_t maxFields,
                                           char separator);

} // namespace kelmora::cli
