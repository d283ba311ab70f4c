// kelmora-calc: Kelmora's Calculate for many angles at once, from the command line.
#include "cli/ClassCheck.h"
#include "cli/EchoedField.h"
#include "cli/LineReader.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/SheetRun.h"
#include "cli/StreamErrors.h"
#include "cli/TableText.h"
#include "core/CalcState.h"
#include "core/ResultTexts.h"
#include "numbers/Errors.h"
#include "numbers/NumberText.h"
#include "session/WindowSession.h"

#include <clocale>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

using namespace kelmora;
using namespace kelmora::cli;

namespace {

// The longest angle line read: far more than any number needs, little memory.
constexpr std::size_t kAngleLineLimit = 1 << 20;
// What `--table -` reads past the rows it needs, so that the writer before it in a pipe can end.
constexpr std::streamsize kTableDrainLimit = std::streamsize{64} << 20;

constexpr const char* kVersion = "kelmora-calc 1.0.0";

// The decimal mark of the environment's numeric locale (LC_ALL, LC_NUMERIC, LANG), as the
// window takes its regional settings: that locale's when the number texts can use it, "."
// otherwise.
char EnvironmentDecimalMark() {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string restore = previous ? previous : "C";
    char mark = '.';
    if (std::setlocale(LC_NUMERIC, "")) {
        const std::lconv* conventions = std::localeconv();
        if (conventions && conventions->decimal_point)
            mark = UsableDecimalMark(conventions->decimal_point).value_or('.');
    }
    std::setlocale(LC_NUMERIC, restore.c_str());
    return mark;
}

// The window as the command line sets it up: the start-up state, the table's rows in the grid
// (the start-up rows where the table gives none) and the counts in the spin boxes, read once.
// A cell that is not a number stops the run before any angle: one fault, named once, with its
// row and column (a usage error, exit status 2).
void SetUpWindow(WindowSession& window, const Options& options,
                 const std::optional<std::vector<TableRow>>& rows, std::size_t headerRows,
                 char mark) {
    window.FormShow();
    if (rows)
        for (std::size_t r = 0; r < rows->size(); ++r) {
            const int row = static_cast<int>(r) + 1;
            window.StringGrid1.SetCell(1, row, (*rows)[r].x);
            window.StringGrid1.SetCell(2, row, (*rows)[r].y);
        }
    if (!window.SetCounts(options.samples, options.points))
        throw std::logic_error("the counts were not taken as given");
    if (const auto message = RunCaught([&] { window.ReadSamples(); })) {
        // Named as the grid labels the row and the column, with the table's own line (a
        // skipped header counts): "row 1 (line 2 of the file), y value".
        std::string where = "the table";
        if (const auto [column, row] = window.UnreadSample().value_or(std::pair(0, 0)); row > 0)
            where = "row " + window.StringGrid1.Cell(0, row) + " (line " +
                    std::to_string(row + headerRows) + " of " +
                    (options.table == "-" ? "standard input" : "the file") + "), " +
                    window.StringGrid1.Cell(column, 0);
        throw TableError(where + ": " + EchoedField(ReportText(*message), mark, false));
    }
}

// One angle through the window's Calculate over the table already read.
AngleResult Calculate(WindowSession& window, const Options& options, std::size_t line,
                      const std::string& angle) {
    AngleResult result;
    result.line = line;
    result.angle = angle;
    window.Edit1.SetText(angle);
    const auto message = RunCaught([&] { window.CalculateAngle(); });
    result.readAsZero = window.Edit1.Text() != angle; // the window wrote "0" back
    // A number's text whose value no double holds (1e309), not a text that is no number.
    result.beyondRange = result.readAsZero && ScanNumberText(angle, window.DecimalMark());
    if (message) {
        window.NoteStopped(*message);
        result.message = ReportText(*message);
    } else {
        result.results = ResultTexts{window.Edit2.Text(), window.Edit3.Text(), window.Edit4.Text(),
                                     window.Edit5.Text()};
    }
    if (options.working && options.form == FormKind::Lagrange)
        result.working = window.LastWorkingTexts();
    else if (options.working)
        result.form = window.LastFormTexts(options.form);
    if (options.convergence)
        result.convergence = window.LastConvergence();
    result.rule = window.LastRuleLedger();
    return result;
}

int Run(const std::vector<std::string>& arguments) {
    const Options options = ParseOptions(arguments);
    if (options.help || options.version) {
        std::cout << (options.help ? UsageText() : std::string(kVersion) + '\n');
        std::cout.flush();
        CheckWritten(std::cout);
        return 0;
    }
    const char mark = options.mark.value_or(EnvironmentDecimalMark());
    if (options.sheet) {
        std::vector<std::string> names;
        if (options.names) {
            std::ifstream file(*options.names, std::ios::binary);
            if (!file)
                throw UsageError("cannot read the names " + *options.names + ": " + LastFailure());
            names = ReadNames(file, *options.names);
        }
        WriteSheet(options, mark, std::cout, names);
        std::cout.flush();
        CheckWritten(std::cout);
        return 0;
    }

    std::optional<std::vector<TableRow>> rows;
    if (options.table && *options.table == "-") {
        rows = ReadTable(std::cin, mark, SampleCapacity + 1, "standard input");
        std::cin.ignore(kTableDrainLimit); // the rest, as a filter reads it
        if (const std::string failure = ReadFailure(std::cin); !failure.empty())
            throw UsageError("cannot read the table -: " + failure);
        if (std::cin.good() && std::cin.peek() != std::char_traits<char>::eof())
            throw TableError("the table on standard input goes on past " +
                             std::to_string(kTableDrainLimit) + " bytes");
    } else if (options.table) {
        std::ifstream file(*options.table, std::ios::binary);
        if (!file)
            throw UsageError("cannot read the table " + *options.table + ": " + LastFailure());
        rows = ReadTable(file, mark, SampleCapacity + 1, "the file");
        if (const std::string failure = ReadFailure(file); !failure.empty())
            throw UsageError("cannot read the table " + *options.table + ": " + failure);
    }
    // A first row with no number is a spreadsheet's header: skipped, and said.
    std::size_t headerRows = 0;
    if (rows && !rows->empty() && !IsNumber((*rows)[0].x, mark) && !IsNumber((*rows)[0].y, mark)) {
        rows->erase(rows->begin());
        headerRows = 1;
        std::cerr << "kelmora-calc: the table's first row holds no number: read as a header\n";
    }
    if (rows && rows->size() > SampleCapacity)
        rows->resize(SampleCapacity);
    if (rows && rows->size() < static_cast<std::size_t>(options.samples))
        throw UsageError("the table has " + std::to_string(rows->size()) +
                         " rows, fewer than the " + std::to_string(options.samples) + " samples");
    WindowSession window(mark);
    window.KeepWorking = options.working;
    window.SetSideRule(options.arithmetic);
    SetUpWindow(window, options, rows, headerRows, mark);

    if (options.check) {
        std::ifstream file;
        if (*options.check != "-") {
            file.open(*options.check, std::ios::binary);
            if (!file)
                throw UsageError("cannot read the answers " + *options.check + ": " +
                                 LastFailure());
        }
        std::istream& answers = *options.check == "-" ? std::cin : file;
        Exercise exercise = window.CurrentExercise();
        exercise.decimals = options.decimals;
        exercise.form = options.form;
        const std::string name = *options.check == "-" ? "standard input" : *options.check;
        const auto [correct, checked] =
            CheckClass(answers, name, options, exercise, mark, std::cout);
        std::cout.flush();
        CheckWritten(std::cout);
        std::cerr << "kelmora-calc: " << correct << " of " << checked
                  << (checked == 1 ? " answer" : " answers") << " correct\n";
        return 0;
    }
    ResultWriter writer(std::cout, options.format, mark,
                        options.arithmetic.IsExact() ? std::string() : options.arithmeticText);
    writer.Begin();
    bool failed = false;
    std::size_t angles = 0;
    std::size_t readAsZero = 0, beyondRange = 0;
    const auto handle = [&](std::size_t line, const std::string& angle) {
        const AngleResult result = Calculate(window, options, line, angle);
        ++angles;
        readAsZero += result.readAsZero && !result.beyondRange ? 1 : 0;
        beyondRange += result.beyondRange ? 1 : 0;
        if (!result.results) {
            failed = true;
            // Where the angle stands: its argument's number, or its line's.
            std::cerr << "kelmora-calc: " << (options.angles.empty() ? "line " : "argument ")
                      << line << ": " << EchoedField(result.message, mark, false) << '\n';
        }
        writer.Write(result);
        CheckWritten(std::cout); // the first failed write ends the run
    };
    if (!options.angles.empty()) {
        for (std::size_t i = 0; i < options.angles.size(); ++i)
            handle(i + 1, options.angles[i]);
    } else {
        std::string line;
        LineRead read;
        for (std::size_t number = 1;
             (read = ReadLine(std::cin, line, kAngleLineLimit)) != LineRead::End; ++number) {
            if (read == LineRead::TooLong) {
                failed = true;
                std::cerr << "kelmora-calc: line " << number << ": longer than " << kAngleLineLimit
                          << " bytes, not read\n";
                AngleResult result;
                result.line = number;
                result.message = "longer than " + std::to_string(kAngleLineLimit) + " bytes";
                writer.Write(result);
                CheckWritten(std::cout);
                continue;
            }
            if (!line.empty() && line.back() == '\r')
                line.pop_back(); // CR LF
            if (number == 1)
                SkipByteOrderMark(line);
            handle(number, line);
        }
        if (const std::string failure = ReadFailure(std::cin); !failure.empty())
            throw StreamError("standard input: " + failure);
    }
    writer.End();
    std::cout.flush();
    CheckWritten(std::cout);
    // Read as 0, as the window does, and marked on its line; but a run of them is most often a
    // decimal mark other than the input's, so it is said once, and the run is no success.
    if (readAsZero > 0)
        std::cerr << "kelmora-calc: " << readAsZero << " of " << angles
                  << " angles were not numbers with the decimal mark \"" << mark
                  << "\" and were read as 0\n";
    if (beyondRange > 0)
        std::cerr << "kelmora-calc: " << beyondRange << " of " << angles
                  << " angles were beyond the range of numbers and were read as 0\n";
    return failed || readAsZero > 0 || beyondRange > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char* argv[]) {
#ifdef _WIN32
    // The bytes as they are: no CR added before each LF, none taken from the input.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const StreamError& error) {
        std::cerr << "kelmora-calc: " << error.what() << '\n';
        return 3;
    } catch (const TableError& error) {
        std::cerr << "kelmora-calc: " << error.what() << '\n';
        return 2;
    } catch (const UsageError& error) {
        std::cerr << "kelmora-calc: " << error.what() << "\n"
                  << "Try 'kelmora-calc --help'.\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "kelmora-calc: " << error.what() << '\n';
        return 1;
    }
}
