#pragma once

// The teacher's desk as a view offers it: a class's answers checked a batch at a time and
// written in any of the command line's formats, and a sheet's documents from the sheet's
// options. Both run exactly what kelmora-calc --check and --sheet run, so that a view's
// downloads are the command line's bytes for the same options and file.
#include "check/Exercise.h"
#include "cli/ClassCheck.h"
#include "cli/Options.h"
#include "records/Record.h"

#include <cstddef>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora::cli {

// One download a view offers: its button's caption (a name of the views' texts), the file's
// name and type, and the options it adds to the view's own. A table of constants: listing the
// downloads runs nothing.
struct DeskDownload {
    std::string_view captionName, file, type;
    std::span<const std::string_view> arguments;
    // A sheet's key takes the view's Working (each variant's working); a quiz its tolerance.
    enum class Kind { Plain, Key, Quiz } kind = Kind::Plain;

    std::string_view Caption() const;
};

std::vector<DeskDownload> ClassDownloads();
std::vector<DeskDownload> SheetDownloads();

// A class's answers (the file's text, named as the messages name it) checked against the
// exercise the window holds, with the options a view gives (--decimals, --tolerance); a bad
// option or header is refused at once with the command line's message.
class ClassDesk {
public:
    ClassDesk(const Exercise& exercise, char mark, std::string text, const std::string& name,
              const std::vector<std::string>& arguments);

    // Checks up to `most` more answers; returns how many are checked so far.
    std::size_t Step(std::int32_t most);
    bool Ended() const { return ended_; }
    // The share of the file read so far, from 0 to 1, and what the view says of it: "Checking…
    // 340 answers so far", then "answers.csv: 1000 answers checked".
    double Progress() const;
    std::string Status() const;

    // As kelmora-calc --check writes the answers checked so far: download `which` of
    // ClassDownloads().
    std::string Written(std::int32_t which) const;

    // What the view shows: the answers' table (the documents' columns) from row `from` on,
    // and the summary's table.
    std::vector<std::string> Columns() const;
    std::vector<std::vector<std::string>> Rows(std::int32_t from) const;
    std::vector<std::string> SummaryColumns() const;
    std::vector<std::vector<std::string>> SummaryRows() const;

private:
    Options OptionsWith(std::span<const std::string_view> more) const;

    std::string name_;
    std::vector<std::string> arguments_;
    char mark_;
    std::string text_;
    mutable std::istringstream in_; // its position read for the progress
    Exercise exercise_;
    std::unique_ptr<ClassRun> run_;
    std::vector<CheckedAnswer> answers_;
    bool ended_ = false;
};

// A sheet as kelmora-calc --sheet writes it with the view's options (`arguments`: --seed,
// --count, ...) and download `which` of SheetDownloads(); `working` adds --working to a key,
// and a hand-out with `names` (one a line) has a page a student.
std::string SheetDocument(std::int32_t which, const std::vector<std::string>& arguments,
                          bool working, const std::string& names, char mark);

// An option's --help lines as one line, for a view's hint: "the sheet's variants, 1 to 10000
// (default 30)".
std::string OptionHint(const std::string& name);

} // namespace kelmora::cli

namespace kelmora::records {

template <> struct Record<cli::DeskDownload> {
    static constexpr std::string_view name = "DeskDownload";
    static constexpr std::string_view doc = "A download the teacher's desk offers.";
    static constexpr auto fields = std::tuple{
        Field{"caption", [](const cli::DeskDownload& d) { return d.Caption(); }},
        Field{"file", &cli::DeskDownload::file, "The downloaded file's name."},
        Field{"type", &cli::DeskDownload::type, "Its media type."},
    };
};

} // namespace kelmora::records
