#pragma once

#include "cli/Options.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace kelmora::cli {

// kelmora-calc --sheet: the sheet of variants the options choose, from their seed, as a table
// with a header row (id, angle, samples, points, arithmetic, estimate, and error when asked),
// the answers left empty; with --key, Kelmora's answers in them, and with --working each
// variant's working and bound (text and json). The columns are the ones --check reads, so a
// class's filled-in copy goes straight back to it.
// A hand-out with `names` has a page a student, each given the next variant.
void WriteSheet(const Options& options, char mark, std::ostream& out,
                const std::vector<std::string>& names = {});

// The students' names, one a line (blank lines skipped); none is a UsageError naming `name`.
std::vector<std::string> ReadNames(std::istream& in, const std::string& name);

} // namespace kelmora::cli
