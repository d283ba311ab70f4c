/*
 * Turns the command line's arguments into an Options in two passes. The loop looks each argument
 * up in the option table and lets the option's own parse function store its value; the checks
 * after it judge the combination as a whole, so the options may come in any order. Later checks
 * lean on earlier ones and on defaults filled in between, so their order matters. What cannot be
 * accepted is thrown as a UsageError with the text to show.
 */
#include "cli/Options.h"
#include "cli/OptionTable.h"

#include "session/CountRanges.h"

#include <algorithm>

namespace kelmora::cli {

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    // The state refers to the local options, so what a parse function stores through it lands in
    // the object returned at the end.
    ParseState state{options, false, {}};
    // The mode is unknown until the loop ends, as --sheet may come last, so the options are kept
    // here in the order given.
    std::vector<const OptionSpec*> given;
    bool onlyAngles = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!onlyAngles && argument == "--") {
            onlyAngles = true;
            continue;
        }
        // A lone "-" or an unlisted short form such as "-x" is no option and goes to the angles;
        // after "--" even "--help" does.
        const bool isOption = argument == "-h" || argument == "-v" ||
                              (argument.size() > 2 && argument.compare(0, 2, "--") == 0);
        if (onlyAngles || !isOption) {
            options.angles.push_back(argument); // "-30" is an angle, not an option
            continue;
        }
        // "--name value" or "--name=value".
        const std::size_t equals = argument.find('=');
        // Without '=' the position is npos and substr takes the whole argument. Only the first '='
        // splits: "--table=a=b" gives the name "--table" and the value "a=b".
        const std::string name = argument.substr(0, equals);
        const OptionSpec* option = FindOption(name);
        if (!option)
            throw UsageError("unknown option " + name);
        std::string value;
        if (equals != std::string::npos) {
            if (!option->TakesValue())
                throw UsageError(name + " takes no value");
            value = argument.substr(equals + 1);
        } else if (option->TakesValue()) {
            if (i + 1 == arguments.size())
                throw UsageError(name + " needs a value");
            // The next argument is the value whatever it looks like, even "--". Advancing i keeps
            // the loop from reading it again as an option or an angle.
            value = arguments[++i];
        }
        option->parse(state, value);
        given.push_back(option);
    }
    // Help and version win over every check below, but an unknown option or a missing value has
    // already thrown in the loop.
    if (options.help || options.version)
        return options;
    if (options.samples < FewestSamples || options.samples > MostSamples)
        throw UsageError("--samples must be from " + std::to_string(FewestSamples) + " to " +
                         std::to_string(MostSamples) + ", not " + std::to_string(options.samples));
    if (options.sheet && (options.check || !options.angles.empty()))
        throw UsageError("--sheet makes its own angles: no angles or --check with it");
    const RunMode mode = options.sheet ? kSheet : options.check ? kCheck : kAngles;
    // The modes are bits: an option with modes 6 (kCheck and kSheet) gives 6 & 1 = 0 in a kAngles
    // run and is refused. The first such option given is the one named.
    for (const OptionSpec* option : given)
        if (!(option->modes & mode))
            throw UsageError(OutsideModeText(*option, mode));
    if (mode == kAngles && options.form != FormKind::Lagrange && !options.working)
        throw UsageError("--form applies with --working, --check or --sheet");
    if (options.names && options.format != Format::Latex && options.format != Format::Html)
        throw UsageError("--names applies with --format latex or html");
    // A sheet takes a tolerance only for its quiz's answers.
    if (options.sheet && !IsQuiz(options.format) &&
        std::any_of(given.begin(), given.end(),
                    [](const OptionSpec* option) { return option->name == "--tolerance"; }))
        throw UsageError("--tolerance applies with --check or a --sheet quiz (--format gift or "
                         "moodle)");
    if (IsQuiz(options.format) && !options.sheet)
        throw UsageError("--format " +
                         std::string(options.format == Format::Gift ? "gift" : "moodle") +
                         " applies with --sheet");
    if (!options.sheet && !state.rangeGiven.empty())
        throw UsageError(state.rangeGiven + " takes a range only with --sheet");
    if (options.sheet) {
        const auto [least, most] = options.samplesRange;
        if (least < FewestSamples || most > MostSamples)
            throw UsageError("--samples must be from " + std::to_string(FewestSamples) + " to " +
                             std::to_string(MostSamples) + ", not " + std::to_string(least) + ":" +
                             std::to_string(most));
        // Must come before the range check. Samples from 3 give 2:2, since three samples allow two
        // points; from 4 upward the default is 3:3.
        if (!state.pointsGiven)
            options.pointsRange = {std::min(3, MostPoints(least)), std::min(3, MostPoints(least))};
        // The low end is held to the fewest samples and the high end to the most: with samples
        // 4:8, points 3:7 passes, as 3 fits four samples and 7 fits eight.
        if (options.pointsRange.first < FewestPoints ||
            options.pointsRange.first > MostPoints(least) ||
            options.pointsRange.second > MostPoints(most))
            throw UsageError("--points must be from " + std::to_string(FewestPoints) + " to " +
                             std::to_string(MostPoints(least)) +
                             " (one less than the fewest samples), not " +
                             std::to_string(options.pointsRange.first) + ":" +
                             std::to_string(options.pointsRange.second));
        // A sheet goes through the single-count checks below too, so points takes its range's low
        // end.
        options.points = options.pointsRange.first;
    }
    // The default points count follows the samples down, as the window's spin boxes do.
    const std::int32_t mostPoints = MostPoints(options.samples);
    // With --samples 3 and no --points the default 3 becomes 2; points that were given are left
    // alone and fail the next check instead.
    if (!state.pointsGiven && options.points > mostPoints)
        options.points = mostPoints;
    if (options.points < FewestPoints || options.points > mostPoints)
        throw UsageError("--points must be from " + std::to_string(FewestPoints) + " to " +
                         std::to_string(mostPoints) + " (one less than the samples), not " +
                         std::to_string(options.points));
    if (options.check && !options.angles.empty())
        throw UsageError("--check reads the angles from the answers, not from arguments");
    // Standard input can be read through only once. An option that was not given is an empty
    // optional, which never equals "-".
    if (options.check == "-" && options.table == "-")
        throw UsageError("--check - and --table - cannot both read standard input");
    if (options.table == "-" && options.angles.empty() && !options.check)
        throw UsageError("--table - reads standard input, so the angles must be arguments");
    return options;
}

// The options' part comes from the option table, so a new option shows up without a change here;
// the exit statuses are plain text and must be kept in step by hand.
std::string UsageText() {
    return "Usage: kelmora-calc [options] [ANGLE...]\n"
           "Estimates the sine at each angle (degrees) by Lagrange interpolation over the\n"
           "table, as Kelmora's Calculate does, and prints the same texts. Without angles,\n"
           "reads one per line from standard input.\n"
           "\n" +
           OptionsHelp() +
           "\n"
           "Exit status: 0 all computed (with --check: every answer checked, whatever its\n"
           "verdict), 1 some angle failed or was read as 0 (said on\n"
           "standard error), 2 a usage error or a table that cannot be read (a cell that\n"
           "is not a number), 3 a failed read of standard input or a failed write.\n";
}

} // namespace kelmora::cli
