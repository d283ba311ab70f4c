#include "cli/TeacherDesk.h"

#include "cli/ClassSummary.h"
#include "cli/ClassWriter.h"
#include "cli/OptionTable.h"
#include "cli/SheetRun.h"
#include "session/UiTexts.h"

#include <algorithm>

namespace kelmora::cli {

namespace {

DeskDownload Download(std::string_view caption, std::string file, std::string type,
                      std::vector<std::string> arguments,
                      DeskDownload::Kind kind = DeskDownload::Kind::Plain) {
    return {std::string(UiTextOf(caption)), std::move(file), std::move(type), std::move(arguments),
            kind};
}

std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

} // namespace

const std::vector<DeskDownload>& ClassDownloads() {
    static const std::vector<DeskDownload> downloads = {
        Download("ClassDownloadTsv", "verdicts.tsv", "text/tab-separated-values",
                 {"--format", "tsv"}),
        Download("ClassDownloadJson", "verdicts.json", "application/json", {"--format", "json"}),
        Download("ClassDownloadHtml", "verdicts.html", "text/html", {"--format", "html"}),
        Download("ClassDownloadSummary", "summary.html", "text/html",
                 {"--summary", "--format", "html"}),
    };
    return downloads;
}

const std::vector<DeskDownload>& SheetDownloads() {
    static const std::vector<DeskDownload> downloads = {
        Download("SheetDownloadSheet", "sheet.tsv", "text/tab-separated-values",
                 {"--format", "tsv"}),
        Download("SheetDownloadKey", "key.tsv", "text/tab-separated-values",
                 {"--key", "--format", "tsv"}, DeskDownload::Kind::Key),
        Download("SheetDownloadHandout", "handout.html", "text/html", {"--format", "html"}),
        Download("SheetDownloadHandoutKey", "handout-key.html", "text/html",
                 {"--key", "--format", "html"}, DeskDownload::Kind::Key),
        Download("SheetDownloadLatex", "handout.tex", "application/x-tex", {"--format", "latex"}),
        Download("SheetDownloadLatexKey", "handout-key.tex", "application/x-tex",
                 {"--key", "--format", "latex"}, DeskDownload::Kind::Key),
        Download("SheetDownloadGift", "quiz.gift.txt", "text/plain", {"--format", "gift"},
                 DeskDownload::Kind::Quiz),
        Download("SheetDownloadMoodle", "quiz.xml", "application/xml", {"--format", "moodle"},
                 DeskDownload::Kind::Quiz),
    };
    return downloads;
}

ClassDesk::ClassDesk(const Exercise& exercise, char mark, std::string text, const std::string& name,
                     const std::vector<std::string>& arguments)
    : name_(name), arguments_(arguments), mark_(mark), text_(std::move(text)), in_(text_),
      exercise_(exercise) {
    const Options options = OptionsWith({});
    exercise_.decimals = options.decimals;
    run_ = std::make_unique<ClassRun>(in_, name_, options, exercise_);
}

Options ClassDesk::OptionsWith(const std::vector<std::string>& more) const {
    return ParseOptions(Joined(Joined({"--check", name_}, arguments_), more));
}

std::size_t ClassDesk::Step(std::int32_t most) {
    if (!ended_) {
        std::vector<CheckedAnswer> batch = run_->Next(static_cast<std::size_t>(std::max(1, most)));
        ended_ = batch.empty();
        std::move(batch.begin(), batch.end(), std::back_inserter(answers_));
    }
    return answers_.size();
}

double ClassDesk::Progress() const {
    if (ended_ || text_.empty())
        return 1;
    const auto at = const_cast<std::istringstream&>(in_).tellg();
    return at < 0 ? 1 : static_cast<double>(at) / static_cast<double>(text_.size());
}

std::string ClassDesk::Status() const {
    std::string text(UiTextOf(ended_ ? "ClassChecked" : "ClassChecking"));
    const auto put = [&](std::string_view hole, const std::string& value) {
        if (const auto at = text.find(hole); at != std::string::npos)
            text.replace(at, hole.size(), value);
    };
    put("{0}", ended_ ? name_ : std::to_string(answers_.size()));
    put("{1}", std::to_string(answers_.size()));
    return text;
}

std::string ClassDesk::Written(std::int32_t which) const {
    const DeskDownload& download = ClassDownloads().at(static_cast<std::size_t>(which));
    std::ostringstream out;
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
    for (std::size_t i = static_cast<std::size_t>(std::max(0, from)); i < answers_.size(); ++i)
        rows.push_back(ClassWriter::TableRow(answers_[i], run_->Columns(), mark_));
    return rows;
}

std::vector<std::string> ClassDesk::SummaryColumns() const {
    return {std::begin(ClassSummary::Columns), std::end(ClassSummary::Columns)};
}

std::vector<std::vector<std::string>> ClassDesk::SummaryRows() const {
    ClassSummary summary(run_->Columns());
    for (const CheckedAnswer& answer : answers_)
        summary.Add(answer);
    return summary.Table().rows;
}

std::vector<std::string> ClassDesk::Brief() const {
    ClassSummary summary(run_->Columns());
    for (const CheckedAnswer& answer : answers_)
        summary.Add(answer);
    return summary.Brief();
}

std::string SheetDocument(std::int32_t which, const std::vector<std::string>& arguments,
                          bool working, const std::string& names, char mark) {
    const DeskDownload& download = SheetDownloads().at(static_cast<std::size_t>(which));
    // The quiz's tolerance is the view's for its quizzes alone: another sheet would refuse it.
    const bool quiz = download.kind == DeskDownload::Kind::Quiz;
    std::vector<std::string> all = {"--sheet"};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--tolerance" && !quiz) {
            ++i;
            continue;
        }
        all.push_back(arguments[i]);
    }
    all = Joined(all, download.arguments);
    if (working && download.kind == DeskDownload::Kind::Key)
        all.emplace_back("--working");
    const Options options = ParseOptions(all);
    std::vector<std::string> students;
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
    std::replace(hint.begin(), hint.end(), '\n', ' ');
    return hint;
}

} // namespace kelmora::cli
