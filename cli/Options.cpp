#include "cli/Options.h"
#include "check/Exercise.h"

#include "numbers/NumberText.h"
#include "session/CountRanges.h"
#include "session/ViewTexts.h"

namespace kelmora::cli {

namespace {

std::int32_t CountOf(const std::string& option, const std::string& text) {
    const auto value = ParseWholeNumber(text);
    if (!value || text.empty() || text.front() == ' ')
        throw UsageError(option + " takes a whole number, not '" + text + "'");
    return *value;
}

// "A:B" (or one number for both) of whole numbers, for --sheet's ranges.
std::pair<std::int32_t, std::int32_t> RangeOf(const std::string& option, const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
        const std::int32_t value = CountOf(option, text);
        return {value, value};
    }
    const auto least = ParseWholeNumber(text.substr(0, colon));
    const auto most = ParseWholeNumber(text.substr(colon + 1));
    if (!least || !most || *least > *most || text.front() == ' ' || text[colon + 1] == ' ')
        throw UsageError(option + " takes a whole number or a range A:B with A <= B, not '" + text +
                         "'");
    return {*least, *most};
}

// A seed: a whole number from 0 to 2^64 - 1.
std::uint64_t SeedOf(const std::string& text) {
    std::uint64_t seed = 0;
    bool fits = !text.empty() && text.size() <= 20;
    for (const char c : text) {
        if (c < '0' || c > '9' || seed > (UINT64_MAX - static_cast<unsigned>(c - '0')) / 10) {
            fits = false;
            break;
        }
        seed = seed * 10 + static_cast<unsigned>(c - '0');
    }
    if (!fits)
        throw UsageError("--seed takes a whole number from 0 to 18446744073709551615, not '" +
                         text + "'");
    return seed;
}

} // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    bool onlyAngles = false;
    bool pointsGiven = false;
    std::string rangeGiven; // an option given a range, which only --sheet takes
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!onlyAngles && (argument == "-h" || argument == "-v")) {
            (argument == "-h" ? options.help : options.version) = true;
            continue;
        }
        if (onlyAngles || argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
            options.angles.push_back(argument); // "-30" is an angle, not an option
            continue;
        }
        if (argument == "--") {
            onlyAngles = true;
            continue;
        }
        if (argument == "--help") {
            options.help = true;
            continue;
        }
        if (argument == "--version") {
            options.version = true;
            continue;
        }
        if (argument == "--working") {
            options.working = true;
            continue;
        }
        if (argument == "--convergence") {
            options.convergence = true;
            continue;
        }
        if (argument == "--summary") {
            options.summary = true;
            continue;
        }
        if (argument == "--sheet" || argument == "--key" || argument == "--ask-error") {
            (argument == "--sheet" ? options.sheet
             : argument == "--key" ? options.key
                                   : options.askError) = true;
            continue;
        }
        // The options that take a value: "--name value" or "--name=value".
        std::string name = argument, value;
        if (const auto equals = argument.find('='); equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        } else if (name == "--samples" || name == "--points" || name == "--table" ||
                   name == "--mark" || name == "--format" || name == "--arithmetic" ||
                   name == "--check" || name == "--tolerance" || name == "--seed" ||
                   name == "--count" || name == "--angles" || name == "--angle-decimals" ||
                   name == "--decimals") {
            if (i + 1 == arguments.size())
                throw UsageError(name + " needs a value");
            value = arguments[++i];
        }
        if (name == "--help" || name == "--version" || name == "--working" ||
            name == "--convergence" || name == "--sheet" || name == "--key" ||
            name == "--summary" || name == "--ask-error")
            throw UsageError(name + " takes no value");
        if (name == "--samples") {
            options.samplesRange = RangeOf(name, value);
            options.samples = options.samplesRange.first;
            if (options.samplesRange.first != options.samplesRange.second)
                rangeGiven = name;
        } else if (name == "--points") {
            options.pointsRange = RangeOf(name, value);
            options.points = options.pointsRange.first;
            if (options.pointsRange.first != options.pointsRange.second)
                rangeGiven = name;
            pointsGiven = true;
        } else if (name == "--seed")
            options.seed = SeedOf(value);
        else if (name == "--count")
            options.count = CountOf(name, value);
        else if (name == "--angles")
            options.angleRange = RangeOf(name, value);
        else if (name == "--angle-decimals")
            options.angleDecimals = CountOf(name, value);
        else if (name == "--table")
            options.table = value;
        else if (name == "--check")
            options.check = value;
        else if (name == "--tolerance") {
            // The Check views' range: 99 units of the last decimal is already a generous mark.
            const auto tolerance = ParseWholeNumber(value);
            if (!tolerance || *tolerance < 0 || *tolerance > MostCheckTolerance || value.empty() ||
                value.front() == ' ')
                throw UsageError("--tolerance takes a whole number from 0 to " +
                                 std::to_string(MostCheckTolerance) + ", not '" + value + "'");
            options.tolerance = *tolerance;
        } else if (name == "--decimals") {
            options.decimals = CountOf(name, value);
            if (options.decimals < 1 || options.decimals > MostAskedDecimals)
                throw UsageError("--decimals must be from 1 to " +
                                 std::to_string(MostAskedDecimals) + ", not '" + value + "'");
        } else if (name == "--mark") {
            options.mark = UsableDecimalMark(value);
            if (!options.mark)
                throw UsageError("--mark takes one character that is no digit, sign, e or "
                                 "blank, such as . or , not '" +
                                 value + "'");
        } else if (name == "--arithmetic") {
            const auto rule = ParseArithmeticRule(value);
            if (!rule)
                throw UsageError("--arithmetic takes exact, round:K, chop:K (K from " +
                                 std::to_string(FewestDigits) + " to " +
                                 std::to_string(MostDigits) +
                                 "), decimals:D or decimals-chop:D (D " + "from 0 to " +
                                 std::to_string(MostPlaces) + "), not '" + value + "'");
            options.arithmetic = *rule;
            options.arithmeticText = value;
        } else if (name == "--format") {
            if (value == "text")
                options.format = Format::Text;
            else if (value == "tsv")
                options.format = Format::Tsv;
            else if (value == "json")
                options.format = Format::Json;
            else if (value == "latex")
                options.format = Format::Latex;
            else if (value == "markdown")
                options.format = Format::Markdown;
            else if (value == "html")
                options.format = Format::Html;
            else
                throw UsageError("--format takes text, tsv, json, latex or markdown, not '" +
                                 value + "'");
        } else {
            throw UsageError("unknown option " + name);
        }
    }
    if (options.help || options.version)
        return options;
    if (options.samples < FewestSamples || options.samples > MostSamples)
        throw UsageError("--samples must be from " + std::to_string(FewestSamples) + " to " +
                         std::to_string(MostSamples) + ", not " + std::to_string(options.samples));
    if (!options.sheet && !rangeGiven.empty())
        throw UsageError(rangeGiven + " takes a range only with --sheet");
    if (options.summary && !options.check)
        throw UsageError("--summary goes with --check");
    if (options.decimals && !options.sheet && !options.check)
        throw UsageError("--decimals goes with --check or --sheet");
    if (!options.sheet && (options.key || options.askError))
        throw UsageError(std::string(options.key ? "--key" : "--ask-error") + " goes with --sheet");
    if (options.sheet) {
        if (options.check || !options.angles.empty())
            throw UsageError("--sheet makes its own angles: no angles or --check with it");
        if (options.table)
            throw UsageError("--sheet works on the start-up table: no --table with it");
        if (options.count < 1 || options.count > MostSheetVariants)
            throw UsageError("--count must be from 1 to " + std::to_string(MostSheetVariants) +
                             ", not " + std::to_string(options.count));
        if (options.angleDecimals < 0 || options.angleDecimals > MostAngleDecimals)
            throw UsageError("--angle-decimals must be from 0 to " +
                             std::to_string(MostAngleDecimals) + ", not " +
                             std::to_string(options.angleDecimals));
        if (options.angleRange && (options.angleRange->first < -MostSheetAngle ||
                                   options.angleRange->second > MostSheetAngle))
            throw UsageError("--angles must lie from -" + std::to_string(MostSheetAngle) + " to " +
                             std::to_string(MostSheetAngle));
        const auto [least, most] = options.samplesRange;
        if (least < FewestSamples || most > MostSamples)
            throw UsageError("--samples must be from " + std::to_string(FewestSamples) + " to " +
                             std::to_string(MostSamples) + ", not " + std::to_string(least) + ":" +
                             std::to_string(most));
        if (!pointsGiven)
            options.pointsRange = {std::min(3, MostPoints(least)), std::min(3, MostPoints(least))};
        if (options.pointsRange.first < FewestPoints ||
            options.pointsRange.first > MostPoints(least) ||
            options.pointsRange.second > MostPoints(most))
            throw UsageError("--points must be from " + std::to_string(FewestPoints) + " to " +
                             std::to_string(MostPoints(least)) +
                             " (one less than the fewest samples), not " +
                             std::to_string(options.pointsRange.first) + ":" +
                             std::to_string(options.pointsRange.second));
        options.points = options.pointsRange.first;
    }
    // The default points count follows the samples down, as the window's spin boxes do.
    const std::int32_t mostPoints = MostPoints(options.samples);
    if (!pointsGiven && options.points > mostPoints)
        options.points = mostPoints;
    if (options.points < FewestPoints || options.points > mostPoints)
        throw UsageError("--points must be from " + std::to_string(FewestPoints) + " to " +
                         std::to_string(mostPoints) + " (one less than the samples), not " +
                         std::to_string(options.points));
    if (options.check && !options.angles.empty())
        throw UsageError("--check reads the angles from the answers, not from arguments");
    if (options.check == "-" && options.table == "-")
        throw UsageError("--check - and --table - cannot both read standard input");
    if (options.table == "-" && options.angles.empty() && !options.check)
        throw UsageError("--table - reads standard input, so the angles must be arguments");
    return options;
}

std::string UsageText() {
    const std::string fewestPoints = std::to_string(FewestPoints);
    return "Usage: kelmora-calc [options] [ANGLE...]\n"
           "Estimates the sine at each angle (degrees) by Lagrange interpolation over the\n"
           "table, as Kelmora's Calculate does, and prints the same texts. Without angles,\n"
           "reads one per line from standard input.\n"
           "\n"
           "  --samples S      table rows in use, " +
           std::to_string(FewestSamples) + " to " + std::to_string(MostSamples) +
           " (default 5)\n"
           "  --points N       points of the polynomial, " +
           fewestPoints + " to S-" + std::to_string(-MostPoints(0)) +
           " (default 3)\n"
           "  --table FILE     rows of x and y, separated by tabs, \";\" or (with the mark \".\")\n"
           "                   \",\"; - reads standard input (the angles are then arguments).\n"
           "                   Default: the sine every 20 degrees from 0 to 360\n"
           "  --mark M         the decimal mark: one character, no digit, sign, e or blank,\n"
           "                   such as . or , (default: the environment's numeric locale's)\n"
           "  --format F       text (aligned columns), tsv, json, latex (a booktabs\n"
           "                   tabular), markdown (a pipe table) or html (a page to print)\n"
           "  --working        the working of each estimate: the rows taken and why, each\n"
           "                   term's products, the term, the running sum and the error\n"
           "                   bound\n"
           "  --arithmetic R   an exercise's arithmetic: exact (the default), round:K or\n"
           "                   chop:K (K significant digits, " +
           std::to_string(FewestDigits) + " to " + std::to_string(MostDigits) +
           "), decimals:D or\n"
           "                   decimals-chop:D (D decimal places, 0 to " +
           std::to_string(MostPlaces) +
           "): every input\n"
           "                   and step rounded (half-way cases away from zero) or chopped;\n"
           "                   adds the rule's estimate as a column and to --working and\n"
           "                   --convergence\n"
           "  --check FILE     check a class's answers (- reads standard input): a table\n"
           "                   with a header row; columns angle and estimate, and\n"
           "                   optionally error, samples, points, arithmetic, decimals,\n"
           "                   term1 to term16; every other column is passed through.\n"
           "                   Writes each answer's verdict (correct, differs, missing,\n"
           "                   not-a-number, stopped), each part's, Kelmora's value, the\n"
           "                   first differing decimal and the slips that give the answer,\n"
           "                   each likely or possible\n"
           "  --tolerance N    with --check: an answer within N units of its last decimal\n"
           "                   is correct, N from 0 to " +
           std::to_string(MostCheckTolerance) +
           " (default 0)\n"
           "  --summary        with --check: the class's counts instead of its rows: each\n"
           "                   verdict's, and each slip's with its students, the most\n"
           "                   common first, the likely apart from the possible\n"
           "  --decimals D     with --check: the decimals the exercise asks, 1 to " +
           std::to_string(MostAskedDecimals) +
           ": an\n"
           "                   answer's missing digits are zeros (default: as written);\n"
           "                   with --sheet: a decimals column that asks them\n"
           "  --sheet          an exercise sheet of variants instead of results: columns\n"
           "                   id, angle, samples, points, arithmetic and an empty\n"
           "                   estimate (and error with --ask-error), as --check reads\n"
           "                   them; --samples and --points may be ranges A:B\n"
           "  --key            with --sheet: Kelmora's answers filled in (and, with\n"
           "                   --working, each variant's working)\n"
           "  --seed N         the sheet's seed, 0 to 18446744073709551615 (default 1):\n"
           "                   the same seed gives the same sheet everywhere\n"
           "  --count N        the sheet's variants, 1 to " +
           std::to_string(MostSheetVariants) +
           " (default 30)\n"
           "  --angles A:B     the sheet's angles, from -" +
           std::to_string(MostSheetAngle) + " to " + std::to_string(MostSheetAngle) +
           " (default: each\n"
           "                   variant's rows in use, 0 to 20 x (samples - 1))\n"
           "  --angle-decimals D  the angles' decimals, 0 to " +
           std::to_string(MostAngleDecimals) +
           " (default 0)\n"
           "  --ask-error      with --sheet: the error is asked too\n"
           "  --convergence    each estimate with every points count from " +
           fewestPoints + " to S-" + std::to_string(-MostPoints(0)) +
           ": the\n"
           "                   estimate, the error, the error bound and the iterations\n"
           "  -h, --help       this text\n"
           "  -v, --version    the version\n"
           "\n"
           "Exit status: 0 all computed (with --check: every answer checked, whatever its\n"
           "verdict), 1 some angle failed or was read as 0 (said on\n"
           "standard error), 2 a usage error or a table that cannot be read (a cell that\n"
           "is not a number), 3 a failed read of standard input or a failed write.\n";
}

} // namespace kelmora::cli
