#pragma once

#include "cli/Options.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelmora::cli {

// What a run does, chosen by --sheet and --check; each option belongs to some of them.
enum RunMode : unsigned { kAngles = 1, kCheck = 2, kSheet = 4, kEveryMode = 7 };

// What the options read so far have said, beyond the options themselves.
struct ParseState {
    Options& options;
    bool pointsGiven = false;
    std::string rangeGiven; // an option given a range, which only --sheet takes
};

// One option, described once: the parser, --help and the manual page are written from it.
struct OptionSpec {
    std::string name;        // "--samples"
    std::string shortName;   // "-h", or empty
    std::string argument;    // "S" as --help names it; empty for an option without a value
    std::string manArgument; // as the manual's tag shows it; empty: the argument
    unsigned modes = kEveryMode;
    std::string help; // --help's lines after the name, each a line of at most 60 columns
    std::string man;  // the manual's paragraph, in roff
    void (*parse)(ParseState&, const std::string& value) = nullptr;

    bool TakesValue() const { return !argument.empty(); }
};

// Every option, in the order --help and the manual give them.
const std::vector<OptionSpec>& OptionTable();

// The option named "--name" (or "-h"), or null.
const OptionSpec* FindOption(std::string_view name);

// Why an option does not apply to a run of the given mode: "--seed applies with --sheet".
std::string OutsideModeText(const OptionSpec& option, RunMode mode);

// The options' part of --help and of the manual page.
std::string OptionsHelp();
std::string OptionsManual();

} // namespace kelmora::cli
