/*
 * Keeps each command-line option as one row of a table: its spelling, the modes that accept it,
 * its help and manual texts, and the function that reads its value. Lookup, the wrong-mode
 * refusal, --help and the manual all work from those rows, so an option added to the table appears
 * in each of them. A row's parse function writes into the ParseState it is handed, and those that
 * check their value throw UsageError with what is accepted and what was given. Many limits are
 * shared constants, used by both the checks and the texts. The table is built on first use and not
 * changed afterwards, so a pointer to a found row stays good while the program runs.
 */
#include "cli/OptionTable.h"

#include "forms/Tableau.h"

#include "check/Exercise.h"
#include "check/SlipKinds.h"
#include "core/Decimal.h"
#include "numbers/NumberText.h"
#include "session/CountRanges.h"
#include "session/ViewTexts.h"

#include <algorithm>

namespace kelmora::cli {

namespace {

// The wide parameter takes a 32-bit limit without loss, and a negative value keeps its sign in the
// text.
std::string N(std::int64_t value) {
    return std::to_string(value);
}

// The column where --help's descriptions begin.
constexpr std::size_t kHelpColumn = 19;

// The emptiness test must come first, because front() on an empty string is undefined. A leading
// space is refused here whatever ParseWholeNumber makes of it. Callers rely on a true result
// meaning that ParseWholeNumber gives a value for the same text.
bool PlainWholeNumber(const std::string& text) {
    return !text.empty() && text.front() != ' ' && ParseWholeNumber(text).has_value();
}

// A whole number from least to most, or a refusal that states the range.
std::int32_t WholeNumberIn(const std::string& option, const std::string& text, std::int32_t least,
                           std::int32_t most) {
    // May hold nothing at this point; it is dereferenced only once PlainWholeNumber has accepted
    // the text.
    const auto value = ParseWholeNumber(text);
    // The order of the tests matters: || stops at the first true one, so unreadable text goes to
    // the refusal before *value is touched. Both ends are accepted, so with least 1 the text "1"
    // passes and "0" is refused.
    if (!PlainWholeNumber(text) || *value < least || *value > most)
        throw UsageError(option + " takes a whole number from " + N(least) + " to " + N(most) +
                         ", not '" + text + "'");
    return *value;
}

// "A:B" (or one number for both) of whole numbers; what it may hold is said in `allowed`.
std::pair<std::int32_t, std::int32_t> RangeOf(const std::string& option, const std::string& text,
                                              const std::string& allowed) {
    // "3:5" splits into "3" and "5". Without a colon find gives npos, substr takes the whole text,
    // and "4" becomes the pair 4, 4. Just the first colon splits, so in "3:5:7" the second half is
    // "5:7" and is judged as one number.
    const std::size_t colon = text.find(':');
    const std::string first = text.substr(0, colon);
    // A colon with nothing after it leaves an empty second half, which PlainWholeNumber refuses;
    // "5:" is therefore not read as 5 alone.
    const std::string second = colon == std::string::npos ? first : text.substr(colon + 1);
    // Tests form and order only: "5:3" is refused, "5:5" passes. The limits named in `allowed` are
    // not compared here, which is why --angles tests its own ends after this call. The
    // dereferences are reached only when both halves have parsed.
    if (!PlainWholeNumber(first) || !PlainWholeNumber(second) ||
        *ParseWholeNumber(first) > *ParseWholeNumber(second))
        throw UsageError(option + " takes " + allowed + ", not '" + text + "'");
    // Callers may rely on first <= second.
    return {*ParseWholeNumber(first), *ParseWholeNumber(second)};
}

// What a count takes, as its refusal says (made when a refusal needs it, not at start).
std::string SamplesAllowed() {
    // Has to be a function rather than a namespace-scope string so that nothing is built until a
    // refusal asks for it. The ends are the same constants that --samples shows in its help.
    return "a whole number from " + N(FewestSamples) + " to " + N(MostSamples) +
           " or, with --sheet, a range A:B with A <= B";
}
// The upper end depends on the samples count S, so it is written as a difference. MostPoints(0)
// gives the offset as a negative number and the minus turns it round: an offset of -1 reads "S-1".
std::string PointsAllowed() {
    return "a whole number from " + N(FewestPoints) + " to S-" + N(-MostPoints(0)) +
           " or, with --sheet, a range A:B with A <= B";
}

// Keeps both forms of the count: the pair for a sheet, which may vary it, and one number for the
// modes that need one. "5:8" stores the range 5 to 8, sets samples to 5 and names --samples in
// rangeGiven; "5" and "5:5" store equal ends and leave rangeGiven alone.
void ParseSamples(ParseState& state, const std::string& value) {
    Options& options = state.options;
    options.samplesRange = RangeOf("--samples", value, SamplesAllowed());
    // The lower end stands for the range wherever a single count is read.
    options.samples = options.samplesRange.first;
    // Parsing cannot refuse a range by itself, as --sheet may still follow on the command line.
    // The option's name is left in the state instead, so that a later check can say which option
    // gave the range.
    if (options.samplesRange.first != options.samplesRange.second)
        state.rangeGiven = "--samples";
}

// Works as ParseSamples does and shares rangeGiven with it: when both options give a range, the
// name kept is that of the one parsed last.
void ParsePoints(ParseState& state, const std::string& value) {
    Options& options = state.options;
    options.pointsRange = RangeOf("--points", value, PointsAllowed());
    options.points = options.pointsRange.first;
    if (options.pointsRange.first != options.pointsRange.second)
        state.rangeGiven = "--points";
    // Set for any accepted value, the default 3 included, because the number alone cannot tell
    // "--points 3" from no option at all. The manual lets the default drop to 2 with 3 samples
    // only when the option is not given.
    state.pointsGiven = true;
}

// A seed: a whole number from 0 to 2^64 - 1.
void ParseSeed(ParseState& state, const std::string& text) {
    // Gathered in a local and stored only at the end, so a refused seed leaves options.seed as it
    // was.
    std::uint64_t seed = 0;
    // The largest 64-bit value has 20 digits, so longer text is refused at once, even when leading
    // zeros make its value small. Empty text needs its own test, as the loop below would pass over
    // it and leave 0.
    bool fits = !text.empty() && text.size() <= 20;
    for (const char c : text) {
        // The digit tests come first, so the subtraction only sees 0 to 9; signs and blanks fail
        // there. The last test asks whether seed * 10 + digit still fits, before it is computed,
        // since unsigned arithmetic would wrap silently. With seed 1844674407370955161 a next
        // digit 5 gives the limit 1844674407370955161 and passes, while 6 gives
        // 1844674407370955160 and is refused.
        if (c < '0' || c > '9' || seed > (UINT64_MAX - static_cast<unsigned>(c - '0')) / 10) {
            fits = false;
            break;
        }
        // Cannot wrap, because the test above has already bounded the result by UINT64_MAX.
        seed = seed * 10 + static_cast<unsigned>(c - '0');
    }
    // One refusal serves empty text, text that is too long, a character that is no digit and a
    // value that is too large.
    if (!fits)
        throw UsageError("--seed takes a whole number from 0 to 18446744073709551615, not '" +
                         text + "'");
    state.options.seed = seed;
}

// Leaves the judgement of the character to UsableDecimalMark and only turns its refusal into a
// usage error, so the message here has to describe the rule that function applies.
void ParseMark(ParseState& state, const std::string& value) {
    // Stored before it is tested: on a refusal the option holds the empty result when the
    // exception leaves.
    state.options.mark = UsableDecimalMark(value);
    if (!state.options.mark)
        throw UsageError("--mark takes one character that is no digit, sign, e or blank, such as "
                         ". or , not '" +
                         value + "'");
}

// The spellings are written out here, apart from ParseArithmeticRule, which does the reading; a
// rule added there needs its name added here for the refusal to mention it. Only the limits follow
// their constants by themselves.
std::string Rules() {
    return "exact, round:K, chop:K (K from " + N(FewestDigits) + " to " + N(MostDigits) +
           "), decimals:D or decimals-chop:D (D from 0 to " + N(MostPlaces) + ")";
}

// Sets two options that belong together: the rule as parsed and the text it came from. Anything
// that changes one must change the other.
void ParseArithmetic(ParseState& state, const std::string& value) {
    const auto rule = ParseArithmeticRule(value);
    if (!rule)
        throw UsageError("--arithmetic takes " + Rules() + ", not '" + value + "'");
    state.options.arithmetic = *rule;
    // The user's own spelling is kept because the manual promises json's rule "as given", and a
    // sheet's arithmetic column as --arithmetic gives it.
    state.options.arithmeticText = value;
}

// The names --format accepts, matched exactly and in lower case. A format added here must also be
// added by hand to the refusal in ParseFormat and to the texts of the --format row, which do not
// read this array.
constexpr std::pair<const char*, Format> kFormats[] = {
    {"text", Format::Text},   {"tsv", Format::Tsv},           {"json", Format::Json},
    {"latex", Format::Latex}, {"markdown", Format::Markdown}, {"html", Format::Html},
    {"gift", Format::Gift},   {"moodle", Format::Moodle}};

// Takes gift and moodle whether or not --sheet has been seen, since the options may come in either
// order; the pairing is not tested here.
void ParseFormat(ParseState& state, const std::string& value) {
    // Comparing a std::string with the const char* compares the characters, not the addresses.
    // Names are unique, so the order of the array has no effect on the result.
    for (const auto& [name, format] : kFormats)
        if (value == name) {
            state.options.format = format;
            return;
        }
    throw UsageError(
        "--format takes text, tsv, json, latex, markdown, html, gift or moodle, not '" + value +
        "'");
}

// The catalogue's kinds of one part as the manual lists them: "\fBwindow\fR (another run ...)".
std::string SlipKindsManual(slips::Part part) {
    // Built from the catalogue so that --check's manual text follows it: a kind added there is
    // listed without an edit here. A part with no kinds gives an empty string.
    std::string text;
    for (const slips::SlipKind& kind : slips::Catalogue)
        if (kind.part == part) {
            // In roff a bare "-" may be set as a hyphen, so each one in the description becomes
            // "\-", the minus sign. "half-way" turns into "half\-way"; other characters pass
            // unchanged, so a backslash in the catalogue would act as roff.
            std::string what;
            for (const char c : kind.what)
                what += c == '-' ? "\\-" : std::string(1, c);
            // The separator goes before each kind but the first, which leaves no trailing comma.
            // The name is set in bold and \fR returns to roman before the bracket opens.
            text += (text.empty() ? "" : ", ") + std::string("\\fB") + std::string(kind.name) +
                    "\\fR (" + what + ")";
        }
    return text;
}

// The page's module reads the options (its desk passes its fields to the same parse) but never
// prints the manual: its paragraphs stay out of the page's bytes.
#ifdef __EMSCRIPTEN__
#define KELMORA_MANUAL(...) std::string()
#else
// Variadic so that a comma in the argument cannot split it. It expands without added parentheses,
// so each use has to stand as a whole initializer, as the rows below have it, and not as an
// operand in a longer expression.
#define KELMORA_MANUAL(...) __VA_ARGS__
#endif

// Each row is given by position: name, short name, the value's name in --help, its longer form for
// the manual (empty to use the same), modes, help, manual text and parse function. The order of
// the rows is the order in which --help and the manual list them. A flag's function ignores its
// second argument and just sets its field. The manual texts are raw roff, so hyphens meant as
// minus signs are escaped where they are written.
std::vector<OptionSpec> MakeTable() {
    // Such strings put the limits into the texts from the constants that the refusals use. The
    // defaults, such as "(default 5)", are written by hand and must be changed along with the
    // options' initial values.
    const std::string samples = N(FewestSamples) + " to " + N(MostSamples);
    // The plain form for --help; the offset is found as in PointsAllowed.
    const std::string points = N(FewestPoints) + " to S-" + N(-MostPoints(0));
    // The same range in roff: the S in italics, as the manual sets a value's name, and an escaped
    // minus. An offset of 1 ends in "\fIS\fR\-1" where the help has "S-1".
    const std::string manPoints = N(FewestPoints) + " to \\fIS\\fR\\-" + N(-MostPoints(0));
    const std::string digits = N(FewestDigits) + " to " + N(MostDigits);
    const std::string places = "0 to " + N(MostPlaces);
    // The lower end 0 is repeated in the call that reads --tolerance; change both together, or the
    // help and the check disagree.
    const std::string tolerance = "0 to " + N(MostCheckTolerance);
    // Starts at 1 and not 0, matching the lower end passed to WholeNumberIn for --decimals.
    const std::string asked = "1 to " + N(MostAskedDecimals);
    const std::string variants = "1 to " + N(MostSheetVariants);
    // Holds the size alone. The texts add the sign themselves, as "-" in the help and "\-" in the
    // manual.
    const std::string angles = N(MostSheetAngle);
    const std::string angleDecimals = "0 to " + N(MostAngleDecimals);
    return {
        {"--samples", "", "S", "", kEveryMode, "table rows in use, " + samples + " (default 5)",
         KELMORA_MANUAL("The table rows in use, " + samples + " (default 5)."), ParseSamples},
        {"--points", "", "N", "", kEveryMode,
         "points of the polynomial, " + points + " (default 3)",
         KELMORA_MANUAL(
             "The points of the polynomial, " + manPoints +
             " (default 3; when it is not given\n"
             "and the samples are 3, it is 2, as the window's spin boxes follow each other)."),
         ParsePoints},
        {"--table", "", "FILE", "", kAngles | kCheck,
         "rows of x and y, separated by tabs, \";\" or (with the mark \".\")\n"
         "\",\"; - reads standard input (the angles are then arguments).\n"
         "Default: the sine every 20 degrees from 0 to 360",
         KELMORA_MANUAL(
             "Rows of x and y, the cells separated by tabs, by \";\" or, under the decimal\n"
             "mark \".\", by \",\", as the window's paste reads a block.\n"
             "\\fB\\-\\fR reads the table from standard input; the angles are then arguments, and\n"
             "standard input is read to its end (at most 64 MiB) as a filter reads it.\n"
             "Only the rows in use are kept; a line longer than 1 MiB is an error.\n"
             "The default table is the sine every 20 degrees from 0 to 360, as the window\n"
             "starts with it. A sheet works on the default table."),
         [](ParseState& state, const std::string& value) { state.options.table = value; }},
        {"--mark", "", "M", "", kEveryMode,
         "the decimal mark: one character, no digit, sign, e or blank,\n"
         "such as . or , (default: the environment's numeric locale's)",
         KELMORA_MANUAL(
             "The decimal mark of every number read and written: one character that is no\n"
             "digit, sign, \"e\" or blank, such as \".\" or \",\", as the window takes the mark "
             "of\n"
             "its regional settings.\n"
             "Default: the decimal mark of the environment's numeric locale\n"
             "(\\fBLC_ALL\\fR, \\fBLC_NUMERIC\\fR, \\fBLANG\\fR)."),
         ParseMark},
        {"--format", "", "F", "text | tsv | json | latex | markdown | html | gift | moodle",
         kEveryMode,
         "text (aligned columns), tsv, json, latex (a booktabs\n"
         "tabular), markdown (a pipe table) or html (a page to print);\n"
         "with --sheet also gift or moodle (a quiz for a learning\n"
         "platform: GIFT or Moodle XML)",
         KELMORA_MANUAL(
             "\\fBlatex\\fR: the same tables as a document takes them, each a \\fBtabular\\fR with "
             "booktabs\n"
             "rules (\\fB\\\\usepackage{booktabs}\\fR), numbers that carry a sign in math mode and "
             "every special\n"
             "character escaped, the results' table first and then each working and convergence "
             "with its\n"
             "lines above and below; \\fBmarkdown\\fR: the same as pipe tables (CommonMark with "
             "GitHub's\n"
             "tables); \\fBhtml\\fR: the same tables in a page to print, with the report's print "
             "style.\n"
             "All three are written whole at the end, and serve \\fB\\-\\-sheet\\fR and "
             "\\fB\\-\\-check\\fR too.\n"
             "\\fBtext\\fR: aligned columns for a terminal (the default);\n"
             "\\fBtsv\\fR: tab-separated lines for a spreadsheet;\n"
             "\\fBjson\\fR: an array of objects, one per angle, for scripts: \\fBline\\fR (the\n"
             "angle's line or argument number, a JSON number) and \\fBangle\\fR (its text as\n"
             "given); then, when it was computed, \\fBreadAsZero\\fR (true or false),\n"
             "\\fBestimate\\fR, \\fBsine\\fR, \\fBerror\\fR and \\fBiterations\\fR, each the text "
             "the\n"
             "window shows; or, when it failed, \\fBmessage\\fR; with \\fB\\-\\-working\\fR,\n"
             "\\fBworking\\fR once the calculation began; with \\fB\\-\\-convergence\\fR,\n"
             "\\fBconvergence\\fR once the angle was read: \\fBcaption\\fR, \\fBcolumns\\fR,\n"
             "\\fBrows\\fR (each with \\fBpoints\\fR, \\fBinUse\\fR, \\fBestimate\\fR, "
             "\\fBerror\\fR, \\fBbound\\fR\n"
             "and \\fBiterations\\fR, under a rule \\fBruleEstimate\\fR and \\fBruleError\\fR, and "
             "the same texts\n"
             "as the text form shows them, \\fBcells\\fR)\n"
             "and \\fBnote\\fR; under \\fB\\-\\-arithmetic\\fR, \\fBarithmetic\\fR once the angle "
             "was read:\n"
             "\\fBrule\\fR (as given), then \\fBestimate\\fR and the ledger's figures "
             "\\fBinterpolation\\fR,\n"
             "\\fBtable\\fR, \\fBarithmetic\\fR and \\fBerror\\fR (each a text, or null where "
             "there "
             "is none), or\n"
             "\\fBmessage\\fR when a fault stopped the rule's loop.\n"
             "With \\fB\\-\\-sheet\\fR, \\fBgift\\fR and \\fBmoodle\\fR write the sheet as a quiz "
             "for "
             "a "
             "learning\n"
             "platform (GIFT, or Moodle XML): one numerical question a variant (and one for its "
             "error with\n"
             "\\fB\\-\\-ask\\-error\\fR), its text the exercise as the sheet states it, the right "
             "answer at the\n"
             "decimals asked (\\fB\\-\\-decimals\\fR, else six) with half a unit of the last as "
             "its "
             "tolerance (or\n"
             "\\fB\\-\\-tolerance\\fR units), then, for each common slip whose value at those "
             "decimals is its own,\n"
             "that value at 0 % with the check's own sentence for it as its feedback (the slips "
             "the "
             "check\n"
             "names likely, in its order; one whose interval overlaps an earlier one's left out), "
             "and "
             "the\n"
             "working as the question's general feedback; the error's question the same with the "
             "error's own\n"
             "slips."),
         ParseFormat},
        {"--working", "", "", "", kAngles | kSheet,
         "the working of each estimate: the rows taken and why, each\n"
         "term's products, the term, the running sum and the error\n"
         "bound (with --sheet --key: each variant's)",
         KELMORA_MANUAL(
             "The working of each estimate under its result: which rows the window took and\n"
             "why, and for each row its x and y, the products of the term's numerator and\n"
             "denominator as stored, the term added and the running sum.\n"
             "Shown to six decimals (more where six would show only zeros, up to three\n"
             "significant digits, and in exponent form, such as \"1.3E36\", for values of\n"
             "10\\(ha18 and beyond or below 10\\(ha\\-18); \\fBtsv\\fR writes\n"
             "it as the window's Copy does, with 17 significant digits, and \\fBjson\\fR gives\n"
             "both.\n"
             "Under the sum, the estimate's error bound in the error's convention (times 100,\n"
             "in %): the part from interpolating exact sines, (\\(*p/180)\\(han / n! times\n"
             "|(x \\- x0)...(x \\- xn\\-1)| for n points, and the part from the table's six\n"
             "decimals, \\(12\\(mu10\\(ha\\-6 times the sum of |Li(x)|; or, when a row in use "
             "does\n"
             "not hold the sine of its angle to six decimals, a line saying so.\n"
             "With \\fB\\-\\-sheet \\-\\-key\\fR, each variant's working."),
         [](ParseState& state, const std::string&) { state.options.working = true; }},
        {"--convergence", "", "", "", kAngles,
         "each estimate with every points count from " + points +
             ": the\n"
             "estimate, the error, the error bound and the iterations",
         KELMORA_MANUAL(
             "Under each result, the estimate at that angle with every points count from " +
             N(FewestPoints) +
             " to\n"
             "the samples less one, each as Calculate makes it with that count: the estimate\n"
             "as its field shows it, the error and the error bound (times 100, in %, to six\n"
             "decimals or three significant digits) and the iterations; the count in use is\n"
             "marked \"(in use)\".\n"
             "\\fBtsv\\fR writes it as the window's Copy does."),
         [](ParseState& state, const std::string&) { state.options.convergence = true; }},
        {"--form", "", "F", "lagrange | newton | neville", kEveryMode,
         "with --working: the working in Lagrange's form (the default),\n"
         "as Newton's divided differences or as Neville's tableau;\n"
         "with --check and --sheet: the form the estimate is asked in",
         KELMORA_MANUAL(
             "With \\fB\\-\\-working\\fR, the working in another form of the same polynomial "
             "through the same\n"
             "window: \\fBnewton\\fR, the table of divided differences f[xi, ..., xj] (each "
             "entry between the\n"
             "two it comes from), its coefficients f[x0], f[x0, x1], ... and the nested "
             "evaluation step by\n"
             "step; \\fBneville\\fR, Neville's tableau P[i..j], each entry from the two beside "
             "it, the estimate\n"
             "at its apex. Each in the extended format as Calculate computes, or under\n"
             "\\fB\\-\\-arithmetic\\fR with every operation rounded by the rule, and a line "
             "comparing its estimate\n"
             "with Lagrange's form (the forms can differ in a rule's last digit: they round at "
             "different\n"
             "steps). Default: \\fBlagrange\\fR, the working as above.\n"
             "With \\fB\\-\\-check\\fR, the form each answer's estimate is asked in (a "
             "line's \\fBform\\fR column\n"
             "says its own); with \\fB\\-\\-sheet\\fR, the form the sheet asks: the key "
             "holds that form's\n"
             "estimate and the sheet a \\fBform\\fR column, which \\fB\\-\\-check\\fR "
             "reads back."),
         [](ParseState& state, const std::string& value) {
             // ParseFormKind gives an empty result for a name it does not know, so the value is
             // tested before it is dereferenced. The refusal lists the names by hand and has to be
             // kept in step with that function.
             const auto form = ParseFormKind(value);
             if (!form)
                 throw UsageError("--form takes lagrange, newton or neville, not '" + value + "'");
             state.options.form = *form;
         }},
        {"--arithmetic", "", "R", "RULE", kEveryMode,
         "an exercise's arithmetic: exact (the default), round:K or\n"
         "chop:K (K significant digits, " +
             digits +
             "), decimals:D or\n"
             "decimals-chop:D (D decimal places, " +
             places +
             "): every input\n"
             "and step rounded (half-way cases away from zero) or chopped;\n"
             "adds the rule's estimate as a column and to --working and\n"
             "--convergence",
         KELMORA_MANUAL(
             "An exercise's arithmetic: \\fBexact\\fR (the default, the\n"
             "extended format, as Calculate), \\fBround:\\fIK\\fR or \\fBchop:\\fIK\\fR "
             "(\\fIK\\fR\n"
             "significant digits, " +
             digits +
             "), \\fBdecimals:\\fID\\fR or \\fBdecimals-chop:\\fID\\fR\n(\\fID\\fR decimal "
             "places, " +
             places +
             "): every input and every step of the loop rounded, half-way\n"
             "cases away from zero, or chopped, toward zero. Under a rule that is not "
             "\\fBexact\\fR, the\n"
             "rule's estimate follows the results as a column \\fBRule's estimate\\fR (text and "
             "tsv); with\n"
             "\\fB\\-\\-working\\fR, the working shows the rule's values, its sum beside the "
             "extended format's,\n"
             "and an error ledger; with \\fB\\-\\-convergence\\fR, two more columns hold the "
             "rule's estimate and\n"
             "its error for each points count. The results are the window's, always.\n"
             "With \\fB\\-\\-sheet\\fR, the arithmetic every variant asks; with "
             "\\fB\\-\\-check\\fR, the\n"
             "exercise's, where a line gives none."),
         ParseArithmetic},
        {"--check", "", "FILE", "", kCheck,
         "check a class's answers (- reads standard input): a table\n"
         "with a header row; columns angle and estimate, and\n"
         "optionally error, samples, points, arithmetic, decimals,\n"
         "term1 to term16; every other column is passed through.\n"
         "Writes each answer's verdict (correct, differs, missing,\n"
         "not-a-number, stopped), each part's, Kelmora's value, the\n"
         "first differing decimal and the slips that give the answer,\n"
         "each likely or possible",
         KELMORA_MANUAL(
             "Checks a class's answers (\\fB\\-\\fR reads standard input) against the exercise "
             "that "
             "the table,\n"
             "\\fB\\-\\-samples\\fR, \\fB\\-\\-points\\fR and \\fB\\-\\-arithmetic\\fR set. The "
             "answers are a table\n"
             "with a header row, read as a spreadsheet writes it (RFC 4180): the header chooses "
             "the "
             "separator\n"
             "(a tab, else \";\", else \",\"), a quoted field may hold separators, doubled quotes "
             "and line\n"
             "breaks (one record is one student), the header's line end (CRLF, LF or CR alone) "
             "holds for the\n"
             "file, a byte-order mark is skipped; a NUL byte, or a header over 1 MiB, ends the "
             "reading at\n"
             "once. Columns are found by name, in any case: \\fBangle\\fR and \\fBestimate\\fR\n"
             "(required), and \\fBerror\\fR (times 100, with or without \" %\"; the column asks "
             "the "
             "error of\n"
             "every line, so an empty one is \\fBmissing\\fR), \\fBsamples\\fR, \\fBpoints\\fR,\n"
             "\\fBarithmetic\\fR (as \\fB\\-\\-arithmetic\\fR spells a rule), \\fBdecimals\\fR "
             "(as\n"
             "\\fB\\-\\-decimals\\fR) and \\fBterm1\\fR to \\fBterm16\\fR (the terms of the sum, "
             "one "
             "per window\n"
             "row), each optional on every line; every other column (\\fBid\\fR, \\fBname\\fR, "
             "...) "
             "is passed\n"
             "through untouched (in text and tsv, control and bidirectional characters shown as "
             "U+FFFD, as the grid\n"
             "shows them); a column without a name is called \"column N\". A header without\n"
             "\\fBangle\\fR or \\fBestimate\\fR, or one naming a column twice, is a usage error "
             "naming the\n"
             "column; a line whose angle or counts are bad, or whose fields are more or fewer than "
             "the\n"
             "header's, gets the verdict \\fBstopped\\fR and its message, and the class goes on.\n"
             ".IP\n"
             "An answer is compared with Kelmora's value as its field shows it, to the decimals it "
             "gives\n"
             "(\"0.5021\" with the estimate rounded to four decimals, half-way cases away from "
             "zero; "
             "a number\n"
             "in the exponent form to its last digit), or to at least the decimals asked\n"
             "(\\fB\\-\\-decimals\\fR), the digits it leaves out taken as zeros. Each part has its "
             "verdict\n"
             "(\\fBcorrect\\fR, \\fBdiffers\\fR with the first differing decimal, "
             "\\fBnot-a-number\\fR,\n"
             "\\fBmissing\\fR, and for the error \\fBfollows\\fR: right for the student's own "
             "estimate); the\n"
             "answer's verdict is \\fBcorrect\\fR only when every part given is and none asked is "
             "missing.\n"
             "When the estimate differs, Kelmora works the exercise again under each common slip "
             "and "
             "names\n"
             "those that give the answer's digits, each \\fBlikely\\fR or \\fBpossible\\fR (a "
             "coincidence as\n"
             "likely, with so few decimals); weaker readings are left out. The estimate's slips: " +
             SlipKindsManual(slips::Part::Estimate) +
             "; the error's: " + SlipKindsManual(slips::Part::Error) +
             ".\n"
             "When no single slip is named, pairs from two families are tried "
             "(\"points+arithmetic\").\n"
             "The search is bounded: at most 508 recomputations an answer, and a few more angles.\n"
             ".IP\n"
             "Output, one row per answer: the passed-through columns, then \\fBangle\\fR, "
             "\\fBestimate\\fR\n"
             "(the answer), \\fBexpected\\fR (Kelmora's value as its field shows it), "
             "\\fBverdict\\fR, and in\n"
             "\\fBtsv\\fR also \\fBdecimals\\fR, \\fBfirstDifferingDecimal\\fR, \\fBslips\\fR "
             "(their "
             "kinds, each\n"
             "with its certainty), \\fBtext\\fR (the verdict's sentence), \\fBexplanation\\fR (the "
             "first\n"
             "slip's sentence), \\fBerror\\fR, \\fBexpectedError\\fR (both as numbers times 100, "
             "without \" %\")\n"
             "\\fBerrorVerdict\\fR, \\fBterm\\fR (the first term that differs), \\fBnotes\\fR "
             "(what "
             "was given\n"
             "but not checked), \\fBestimateVerdict\\fR and \\fBtermVerdicts\\fR (each term's, "
             "\"-\" "
             "for one not\n"
             "given); a passed-through column that one of these names too gets \" (file)\" after "
             "its\n"
             "name; in \\fBtext\\fR the sentences follow each row, indented; \\fBjson\\fR gives an "
             "object per\n"
             "answer: \\fBline\\fR, the file's \\fBid\\fR where it has one, \\fBfields\\fR (the "
             "passed-through\n"
             "columns by name, apart from Kelmora's keys), \\fBangle\\fR, \\fBestimate\\fR, "
             "\\fBerror\\fR,\n"
             "\\fBverdict\\fR, \\fBexpected\\fR, \\fBdecimals\\fR, \\fBfirstDifferingDecimal\\fR,\n"
             "\\fBestimateVerdict\\fR, \\fBerrorVerdict\\fR, \\fBexpectedError\\fR, "
             "\\fBtermVerdicts\\fR,\n"
             "\\fBtext\\fR, \\fBerrorText\\fR, \\fBterm\\fR, \\fBnothing\\fR, \\fBnotes\\fR and "
             "\\fBslips\\fR (each\n"
             "with \\fBkind\\fR, \\fBtext\\fR, \\fBvalue\\fR and \\fBcertainty\\fR), or "
             "\\fBmessage\\fR for a line\n"
             "that was not checked. Standard error ends with a summary (\"27 of 30 answers "
             "correct\").\n"
             "Lines are read one at a time, each at most 1 MiB, and checked on every core, written "
             "in the\n"
             "input's order."),
         [](ParseState& state, const std::string& value) { state.options.check = value; }},
        {"--tolerance", "", "N", "", kCheck | kSheet,
         "with --check: an answer within N units of its last decimal\n"
         "is correct, N from " +
             tolerance +
             " (default 0); with a --sheet quiz: the\n"
             "answers' tolerance",
         KELMORA_MANUAL(
             "With \\fB\\-\\-check\\fR: an answer within \\fIN\\fR units of its last decimal is "
             "correct,\n\\fIN\\fR from " +
             tolerance +
             " (default 0), as in the Check views. With \\fB\\-\\-sheet\\fR and a quiz format: "
             "the\nanswers' tolerance, \\fIN\\fR units of the last decimal asked (0: half a "
             "unit)."),
         [](ParseState& state, const std::string& value) {
             // Zero is a valid value here: under --check it means that the last decimal must agree
             // exactly, and for a quiz the manual gives it as half a unit. The number is stored
             // the same way for both uses.
             state.options.tolerance = WholeNumberIn("--tolerance", value, 0, MostCheckTolerance);
         }},
        {"--summary", "", "", "", kCheck,
         "with --check: the class's counts instead of its rows: each\n"
         "verdict's, and each slip's with its students, the most\n"
         "common first, the likely apart from the possible",
         KELMORA_MANUAL(
             "With \\fB\\-\\-check\\fR: the class's counts instead of its rows, in any format "
             "(\\fBtext\\fR,\n"
             "\\fBtsv\\fR, \\fBjson\\fR, \\fBlatex\\fR, \\fBmarkdown\\fR, \\fBhtml\\fR): how many "
             "answers, each\n"
             "verdict's count, then each slip kind with its certainty, its count and its students "
             "(the\n"
             "file's \\fBid\\fR, else \"line N\"), the most common first, the likely apart from "
             "the "
             "possible.\n"
             "Without it, the \\fBtext\\fR format ends with the same in brief."),
         [](ParseState& state, const std::string&) { state.options.summary = true; }},
        {"--decimals", "", "D", "", kCheck | kSheet,
         "with --check: the decimals the exercise asks, " + asked +
             ": an\n"
             "answer's missing digits are zeros (default: as written);\n"
             "with --sheet: a decimals column that asks them",
         KELMORA_MANUAL(
             "With \\fB\\-\\-check\\fR: the decimals the exercise asks, " + asked +
             "; an answer that gives fewer is\n"
             "compared with zeros for the digits it leaves out, one that gives more as written "
             "(default: each\n"
             "answer to the decimals it gives). With \\fB\\-\\-sheet\\fR: a \\fBdecimals\\fR "
             "column that asks them."),
         [](ParseState& state, const std::string& value) {
             // "0" is refused with a message that gives the range from 1. Leaving the option out
             // is the way to have each answer compared to the decimals it gives.
             state.options.decimals = WholeNumberIn("--decimals", value, 1, MostAskedDecimals);
         }},
        {"--sheet", "", "", "", kSheet,
         "an exercise sheet of variants instead of results: columns\n"
         "id, angle, samples, points, arithmetic and an empty\n"
         "estimate (and error with --ask-error), as --check reads\n"
         "them; --samples and --points may be ranges A:B",
         KELMORA_MANUAL(
             "Writes an exercise sheet instead of results: \\fB\\-\\-count\\fR variants of the "
             "exercise over\n"
             "the start-up table, each with its \\fBid\\fR (1 to the count), \\fBangle\\fR, "
             "\\fBsamples\\fR,\n"
             "\\fBpoints\\fR and \\fBarithmetic\\fR (as \\fB\\-\\-arithmetic\\fR gives it, "
             "\\fBexact\\fR by\n"
             "default), and an empty \\fBestimate\\fR (and \\fBerror\\fR with "
             "\\fB\\-\\-ask\\-error\\fR): the\n"
             "columns \\fB\\-\\-check\\fR reads, so that a class's filled-in copy goes straight "
             "back "
             "to it.\n"
             "With \\fB\\-\\-sheet\\fR, \\fB\\-\\-samples\\fR and \\fB\\-\\-points\\fR take a "
             "range "
             "\\fIA\\fB:\\fIB\\fR\n"
             "(samples " +
             samples + "; points " + N(FewestPoints) +
             " to one less than the fewest samples, each variant's at most one\n"
             "less than its own samples). The sheet is the same from a seed on every platform: "
             "the numbers\n"
             "come from SplitMix64 (the state advanced by 0x9E3779B97F4A7C15 and mixed by two\n"
             "multiplications and three shifts), a whole number from \\fIA\\fR to \\fIB\\fR taken "
             "as the output\n"
             "modulo \\fIB\\fR \\- \\fIA\\fR + 1, each variant taking its samples count, its "
             "points count and\n"
             "its angle in that order. \\fBtext\\fR and \\fBtsv\\fR write a header row and one "
             "row a variant;\n"
             "\\fBjson\\fR an array of objects with the same keys."),
         [](ParseState& state, const std::string&) { state.options.sheet = true; }},
        {"--key", "", "", "", kSheet,
         "with --sheet: Kelmora's answers filled in (and, with\n"
         "--working, each variant's working)",
         KELMORA_MANUAL(
             "With \\fB\\-\\-sheet\\fR: Kelmora's answers filled in, each by the window's own "
             "Calculate (the\n"
             "estimate as its field shows it, or under a rule the rule's estimate; the error as "
             "the "
             "window\n"
             "shows it, or under a rule the rule's estimate's); with \\fB\\-\\-working\\fR, each "
             "variant's\n"
             "working and bound (or ledger) under its row (text) or as \\fBworking\\fR (json)."),
         [](ParseState& state, const std::string&) { state.options.key = true; }},
        {"--seed", "", "N", "", kSheet,
         "the sheet's seed, 0 to 18446744073709551615 (default 1):\n"
         "the same seed gives the same sheet everywhere",
         KELMORA_MANUAL("The sheet's seed, 0 to 18446744073709551615 (default 1)."), ParseSeed},
        {"--count", "", "N", "", kSheet, "the sheet's variants, " + variants + " (default 30)",
         KELMORA_MANUAL("The sheet's variants, " + variants + " (default 30)."),
         [](ParseState& state, const std::string& value) {
             // The lower end 1 means that a count the user gives cannot ask for an empty sheet.
             state.options.count = WholeNumberIn("--count", value, 1, MostSheetVariants);
         }},
        {"--angles", "", "A:B", "", kSheet,
         "the sheet's angles, from -" + angles + " to " + angles +
             " (default: each\n"
             "variant's rows in use, 0 to 20 x (samples - 1))",
         KELMORA_MANUAL("The sheet's angles, whole degrees from \\-" + angles + " to " + angles +
                        "; by default each variant's angle lies\n"
                        "within its rows in use, 0 to 20 times its samples less one."),
         [](ParseState& state, const std::string& value) {
             // Made before parsing because both refusals below use it. It is built from the
             // constant rather than from the table's `angles` string: the lambda runs long after
             // MakeTable has returned, when its local strings are gone.
             const std::string allowed = "a whole number or a range A:B with A <= B, from -" +
                                         N(MostSheetAngle) + " to " + N(MostSheetAngle);
             // Settles form and order, so a single number such as "30" comes back as 30, 30 and a
             // reversed range never gets further.
             const auto range = RangeOf("--angles", value, allowed);
             // Because first <= second is already known, comparing the lower end with the lower
             // limit and the upper end with the upper one covers the whole range. A value equal to
             // either limit is accepted.
             if (range.first < -MostSheetAngle || range.second > MostSheetAngle)
                 throw UsageError("--angles takes " + allowed + ", not '" + value + "'");
             // Reached only after both checks, so a refused range leaves the option untouched.
             // Without --angles the manual sets the angles by each variant's samples: 5 samples
             // give 0 to 20 x 4, that is 0 to 80.
             state.options.angleRange = range;
         }},
        {"--angle-decimals", "", "D", "", kSheet,
         "the angles' decimals, " + angleDecimals + " (default 0)",
         KELMORA_MANUAL("The angles' decimals, " + angleDecimals + " (default 0)."),
         [](ParseState& state, const std::string& value) {
             // Zero is allowed and is also the documented default: whole degrees.
             state.options.angleDecimals =
                 WholeNumberIn("--angle-decimals", value, 0, MostAngleDecimals);
         }},
        {"--names", "", "FILE", "", kSheet,
         "with --sheet --format latex or html: a page a student,\n"
         "one name a line, each given the next variant",
         KELMORA_MANUAL(
             "With \\fB\\-\\-sheet\\fR and the \\fBlatex\\fR or \\fBhtml\\fR hand-out: a page a "
             "student, one name a line of\n\\fIFILE\\fR (empty lines skipped), each student given "
             "the "
             "next variant, round again after the last."),
         [](ParseState& state, const std::string& value) { state.options.names = value; }},
        {"--ask-error", "", "", "", kSheet, "with --sheet: the error is asked too",
         KELMORA_MANUAL("With \\fB\\-\\-sheet\\fR: an \\fBerror\\fR column too."),
         [](ParseState& state, const std::string&) { state.options.askError = true; }},
        {"--help", "-h", "", "", kEveryMode, "this text",
         KELMORA_MANUAL("Describes the options and exits."),
         [](ParseState& state, const std::string&) { state.options.help = true; }},
        {"--version", "-v", "", "", kEveryMode, "the version",
         KELMORA_MANUAL("Prints the version and exits."),
         [](ParseState& state, const std::string&) { state.options.version = true; }},
    };
}

// Escapes an option's name for the macro lines, so that the page shows minus signs that can be
// copied into a shell: "--ask-error" becomes "\-\-ask\-error". It is meant for names only; passing
// it a manual text that already holds "\-" would put a second backslash before the minus.
std::string RoffName(const std::string& name) {
    std::string out;
    for (const char c : name)
        out += c == '-' ? "\\-" : std::string(1, c);
    return out;
}

} // namespace

// Everything that needs the options goes through here, so all callers see the same rows.
const std::vector<OptionSpec>& OptionTable() {
    // A function-local static is built at the first call, once even if several threads arrive
    // together. Being const, it cannot grow and move its rows, which keeps pointers from
    // FindOption valid.
    static const std::vector<OptionSpec> table = MakeTable();
    return table;
}

// Expects the bare option name, compared exactly: "--samples" is found, "--samples=5" or "--sam"
// is not. The pointer belongs to the table and must not be freed; callers have to handle nullptr
// for an unknown name.
const OptionSpec* FindOption(std::string_view name) {
    // The test for an empty short name matters: without it an empty argument would equal the
    // missing short name of the first row and be taken for --samples.
    for (const OptionSpec& option : OptionTable())
        if (option.name == name || (!option.shortName.empty() && option.shortName == name))
            return &option;
    return nullptr;
}

// Words the refusal of an option in a mode it does not serve. It does not test that itself: the
// caller must already know that the option's modes lack `mode`, or the sentence is untrue.
std::string OutsideModeText(const OptionSpec& option, RunMode mode) {
    // An option that plain angles do not take needs another option beside it, so naming those is
    // more help than naming the current mode, which this branch leaves out. --summary gives
    // "--summary applies with --check", and --tolerance, with both bits, "--tolerance applies with
    // --check or --sheet".
    if (!(option.modes & kAngles)) {
        std::string with;
        // The list's order sets the order in the sentence. A new mode would need a pair here, or
        // an option limited to it would end in "applies with" and nothing more.
        for (const auto& [bit, name] : {std::pair(kCheck, "--check"), std::pair(kSheet, "--sheet")})
            if (option.modes & bit)
                with += (with.empty() ? "" : " or ") + std::string(name);
        return option.name + " applies with " + with;
    }
    // Here the option does serve plain angles, so the mode in the way can only be a sheet or a
    // check, and whatever is not kSheet is read as the check. --table with a sheet gives "--table
    // does not apply with --sheet".
    return option.name + " does not apply with " + (mode == kSheet ? "--sheet" : "--check");
}

// Sets each option's head at the left and its description in a column of its own. The row's help
// text carries its own line breaks; nothing is wrapped here, so its lines must be kept short
// enough in the table.
std::string OptionsHelp() {
    std::string text;
    for (const OptionSpec& option : OptionTable()) {
        // The short name comes first where there is one, giving "  -h, --help"; an option with a
        // value shows its name, as in "  --samples S".
        std::string head = "  " + (option.shortName.empty() ? "" : option.shortName + ", ") +
                           option.name + (option.TakesValue() ? " " + option.argument : "");
        // Pads to the column if at least two blanks fit, else adds just two. "  --samples S" has
        // 13 characters and gets 6 blanks; "  --angle-decimals D" has 20 and gets two, so its text
        // starts further right. The test also guards the subtraction: 19 - 20 in an unsigned type
        // would wrap to a huge length.
        head += head.size() + 2 <= kHelpColumn ? std::string(kHelpColumn - head.size(), ' ')
                                               : std::string(2, ' ');
        text += head;
        for (const char c : option.help) {
            text += c;
            // Continuation lines are indented to the column whatever the head's length. A help
            // text should therefore not end in a newline, which would leave a line of blanks
            // behind it.
            if (c == '\n')
                text += std::string(kHelpColumn, ' ');
        }
        // Ends the option's last line, as the texts in the table do not.
        text += '\n';
    }
    return text;
}

// Gives the roff source of the option list, one tagged paragraph a row. In a build where
// KELMORA_MANUAL yields empty strings the tags would remain, with no text under them.
std::string OptionsManual() {
    std::string text;
    for (const OptionSpec& option : OptionTable()) {
        // .TP takes the next input line as the paragraph's tag, so the name must follow directly,
        // with nothing in between.
        text += ".TP\n";
        // The macros alternate fonts and join their arguments without blanks, so the quotes are
        // needed to keep ", " and the blank before a value: .BR sets "\-h", ", " and "\-\-help" in
        // bold, roman and bold, and .BI sets " S" in italics after --samples. The short-name case
        // comes first and shows no value, which suits --help and --version; an option with both
        // would need a case of its own.
        if (!option.shortName.empty())
            text += ".BR " + RoffName(option.shortName) + " \", \" " + RoffName(option.name);
        else if (option.TakesValue())
            text += ".BI " + RoffName(option.name) + " \" " +
                    (option.manArgument.empty() ? option.argument : option.manArgument) + "\"";
        else
            text += ".B " + RoffName(option.name);
        // The text goes in unescaped, so that requests such as the .IP lines in --check's start
        // new paragraphs; an ordinary line must not begin with a dot or an apostrophe. The closing
        // newline keeps the next .TP at the start of a line, where roff looks for requests, and
        // after the last row does the same for whatever follows in the template.
        text += "\n" + option.man + "\n";
    }
    return text;
}

} // namespace kelmora::cli
