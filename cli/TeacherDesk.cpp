/*
 * Checks a class's answers and writes sheets in memory for a view, by putting together
 * command-line arguments and parsing them as options. A ClassDesk holds the class's text and a
 * ClassRun that reads it; Step moves batches of checked answers into one list until a batch comes
 * back empty. Status, Rows, Written and SummaryRows work from that list, so they can be called in
 * mid-run and then cover the answers so far. SheetDocument keeps nothing between calls: it builds
 * the arguments, parses them and returns what WriteSheet wrote.
 */
#include "cli/TeacherDesk.h"

#include "cli/ClassSummary.h"
#include "cli/ClassWriter.h"
#include "cli/OptionTable.h"
#include "cli/SheetRun.h"
#include "session/UiTexts.h"

#include <algorithm>

namespace kelmora::cli {

namespace {

using Kind = DeskDownload::Kind;

// The arguments each download adds after those of the view.
constexpr std::string_view kTsv[] = {"--format", "tsv"}, kJson[] = {"--format", "json"},
                           kHtml[] = {"--format", "html"}, kLatex[] = {"--format", "latex"},
                           kGift[] = {"--format", "gift"}, kMoodle[] = {"--format", "moodle"},
                           kSummary[] = {"--summary", "--format", "html"},
                           kKeyTsv[] = {"--key", "--format", "tsv"},
                           kKeyHtml[] = {"--key", "--format", "html"},
                           kKeyLatex[] = {"--key", "--format", "latex"};

// A download's number is its position here, so reordering the entries changes what a view's number
// fetches.
constexpr DeskDownload kClassDownloads[] = {
    {"ClassDownloadTsv", "verdicts.tsv", "text/tab-separated-values", kTsv},
    {"ClassDownloadJson", "verdicts.json", "application/json", kJson},
    {"ClassDownloadHtml", "verdicts.html", "text/html", kHtml},
    {"ClassDownloadSummary", "summary.html", "text/html", kSummary},
};

// The kind decides how SheetDocument treats the arguments: a Key entry can gain --working, and a
// Quiz entry keeps --tolerance.
constexpr DeskDownload kSheetDownloads[] = {
    {"SheetDownloadSheet", "sheet.tsv", "text/tab-separated-values", kTsv},
    {"SheetDownloadKey", "key.tsv", "text/tab-separated-values", kKeyTsv, Kind::Key},
    {"SheetDownloadHandout", "handout.html", "text/html", kHtml},
    {"SheetDownloadHandoutKey", "handout-key.html", "text/html", kKeyHtml, Kind::Key},
    {"SheetDownloadLatex", "handout.tex", "application/x-tex", kLatex},
    {"SheetDownloadLatexKey", "handout-key.tex", "application/x-tex", kKeyLatex, Kind::Key},
    {"SheetDownloadGift", "quiz.gift.txt", "text/plain", kGift, Kind::Quiz},
    {"SheetDownloadMoodle", "quiz.xml", "application/xml", kMoodle, Kind::Quiz},
};

// Takes the first list by value, so the caller's own stays as it was. The second may hold strings
// or string views.
template <typename Texts>
std::vector<std::string> Joined(std::vector<std::string> first, const Texts& then) {
    for (const auto& text : then)
        first.emplace_back(text);
    return first;
}

} // namespace

// A download's number as a view passes it; another is a fault of the view.
std::size_t Checked(std::int32_t which, std::size_t count) {
    // With four downloads, 0 to 3 pass, while -1 and 4 throw.
    if (which < 0 || static_cast<std::size_t>(which) >= count)
        throw std::out_of_range("no download " + std::to_string(which));
    return static_cast<std::size_t>(which);
}

std::string_view DeskDownload::Caption() const {
    return UiTextOf(captionName);
}

// The copies keep the table's order, so an entry's index is the number to pass to Written.
std::vector<DeskDownload> ClassDownloads() {
    return {std::begin(kClassDownloads), std::end(kClassDownloads)};
}

std::vector<DeskDownload> SheetDownloads() {
    return {std::begin(kSheetDownloads), std::end(kSheetDownloads)};
}

// in_ is built from text_ after the move, so text_ has to be initialised first. Members are
// initialised in the order the class declares them, not in the order of this list.
ClassDesk::ClassDesk(const Exercise& exercise, char mark, std::string text, const std::string& name,
                     const std::vector<std::string>& arguments)
    : name_(name), arguments_(arguments), mark_(mark), text_(std::move(text)), in_(text_),
      exercise_(exercise) {
    const Options options = OptionsWith({});
    // The decimals from the options must be in the exercise before the run is made from it.
    exercise_.decimals = options.decimals;
    run_ = std::make_unique<ClassRun>(in_, name_, options, exercise_);
}

// The order is --check with the name, then the view's arguments, then those of one download.
Options ClassDesk::OptionsWith(std::span<const std::string_view> more) const {
    return ParseOptions(
        Joined(Joined(std::vector<std::string>{"--check", name_}, arguments_), more));
}

std::size_t ClassDesk::Step(std::int32_t most) {
    if (!ended_) {
        // At least one answer is asked for, even when most is 0 or negative: an empty batch means
        // the end, so asking for none could end the run early.
        std::vector<CheckedAnswer> batch = run_->Next(static_cast<std::size_t>(std::max(1, most)));
        // Tested before the answers are moved out. The end shows only on the call that finds
        // nothing more, so one further Step is needed after the last answer.
        ended_ = batch.empty();
        std::move(batch.begin(), batch.end(), std::back_inserter(answers_));
    }
    return answers_.size();
}

double ClassDesk::Progress() const {
    // An empty text counts as done, which also keeps the division below from dividing by zero.
    if (ended_ || text_.empty())
        return 1;
    const auto at = in_.tellg();
    // This measures the text consumed, not the answers: 50 of 200 bytes gives 0.25. tellg returns
    // -1 once the stream has failed, as it can at its end, and that is taken as complete.
    return at < 0 ? 1 : static_cast<double>(at) / static_cast<double>(text_.size());
}

std::string ClassDesk::Status() const {
    std::string text(UiTextOf(ended_ ? "ClassChecked" : "ClassChecking"));
    // Fills the first occurrence of a hole; a text without that hole is left alone.
    const auto put = [&](std::string_view hole, const std::string& value) {
        if (const auto at = text.find(hole); at != std::string::npos)
            text.replace(at, hole.size(), value);
    };
    // The first hole takes the count while checking goes on and the class's name once it has
    // ended; the second takes the count in both cases.
    put("{0}", ended_ ? name_ : std::to_string(answers_.size()));
    put("{1}", std::to_string(answers_.size()));
    return text;
}

std::string ClassDesk::Written(std::int32_t which) const {
    const DeskDownload& download = kClassDownloads[Checked(which, std::size(kClassDownloads))];
    std::ostringstream out;
    // The options are parsed again with the download's arguments, and the stored answers are
    // replayed into a new writer, so no answer is checked twice.
    ClassWriter writer(out, OptionsWith(download.arguments), mark_, run_->Columns());
    writer.Begin();
    for (const CheckedAnswer& answer : answers_)
        writer.Write(answer);
    writer.End();
    return out.str();
}

std::vector<std::string> ClassDesk::Columns() const {
    return ClassWriter::TableColumns(run_->Columns());
}

std::vector<std::vector<std::string>> ClassDesk::Rows(std::int32_t from) const {
    std::vector<std::vector<std::string>> rows;
    // A view can pass the number of rows it already shows and get only the newer ones. A negative
    // number counts as 0, and one past the end gives no rows.
    for (std::size_t i = static_cast<std::size_t>(std::max(0, from)); i < answers_.size(); ++i)
        rows.push_back(ClassWriter::TableRow(answers_[i], run_->Columns(), mark_));
    return rows;
}

std::vector<std::string> ClassDesk::SummaryColumns() const {
    return {std::begin(ClassSummary::Columns), std::end(ClassSummary::Columns)};
}

std::vector<std::vector<std::string>> ClassDesk::SummaryRows() const {
    // The summary is added up afresh on each call, so it matches the answers held at that moment.
    ClassSummary summary(run_->Columns());
    for (const CheckedAnswer& answer : answers_)
        summary.Add(answer);
    return summary.Table().rows;
}

std::string SheetDocument(std::int32_t which, const std::vector<std::string>& arguments,
                          bool working, const std::string& names, char mark) {
    const DeskDownload& download = kSheetDownloads[Checked(which, std::size(kSheetDownloads))];
    // The quiz's tolerance is the view's for its quizzes alone: another sheet would refuse it.
    const bool quiz = download.kind == DeskDownload::Kind::Quiz;
    std::vector<std::string> all = {"--sheet"};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // The option goes together with its value: this step passes over the name and the loop's
        // own increment over the value, so "--tolerance", "1", "--key" leaves "--key".
        if (arguments[i] == "--tolerance" && !quiz) {
            ++i;
            continue;
        }
        all.push_back(arguments[i]);
    }
    all = Joined(all, download.arguments);
    // The working is added for a key alone; for the other kinds the flag has no effect.
    if (working && download.kind == DeskDownload::Kind::Key)
        all.emplace_back("--working");
    const Options options = ParseOptions(all);
    std::vector<std::string> students;
    // A field of blanks counts as no names, where ReadNames would throw for it. Names are read
    // only for the formats that become hand-outs.
    if (names.find_first_not_of(" \t\r\n") != std::string::npos &&
        (options.format == Format::Latex || options.format == Format::Html)) {
        std::istringstream in(names);
        students = ReadNames(in, "list");
    }
    std::ostringstream out;
    WriteSheet(options, mark, out, students);
    return out.str();
}

std::string OptionHint(const std::string& name) {
    const OptionSpec* option = FindOption(name);
    if (!option)
        throw std::out_of_range("no option " + name);
    std::string hint = option->help;
    // Line breaks in the help text become spaces, so the hint is a single line.
    std::replace(hint.begin(), hint.end(), '\n', ' ');
    return hint;
}

} // namespace kelmora::cli
