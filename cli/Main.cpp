// kelmora-calc: Kelmora's Calculate for many angles at once, from the command line.
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/TableText.h"
#include "core/CalcState.h"
#include "core/Errors.h"
#include "core/Lagrange.h"
#include "core/NumberText.h"
#include "core/ResultTexts.h"
#include "core/WorkingTexts.h"

#include <clocale>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

using namespace kelmora;
using namespace kelmora::cli;

namespace {

constexpr const char* kVersion = "kelmora-calc 1.0.0";

// The decimal mark of the environment's numeric locale (LC_ALL, LC_NUMERIC, LANG), as the
// window takes its regional settings: "," where that locale writes one, "." otherwise.
char EnvironmentDecimalMark() {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string restore = previous ? previous : "C";
    char mark = '.';
    if (std::setlocale(LC_NUMERIC, "")) {
        const std::lconv* conventions = std::localeconv();
        if (conventions && std::string(conventions->decimal_point) == ",")
            mark = ',';
    }
    std::setlocale(LC_NUMERIC, restore.c_str());
    return mark;
}

// The table as the window reads it back from its grid: either the values or the message of
// the first cell that is not a number.
struct Table {
    SampleArray xs{};
    SampleArray ys{};
    std::optional<std::string> message;
};

Table ReadSamples(const std::vector<TableRow>& rows, std::int32_t samples, char mark) {
    Table table;
    try {
        for (std::int32_t r = 0; r < samples; ++r) {
            table.xs.at(static_cast<std::size_t>(r)) = ParseNumber(rows.at(r).x, mark);
            table.ys.at(static_cast<std::size_t>(r)) = ParseNumber(rows.at(r).y, mark);
        }
    } catch (const Error& error) {
        table.message = ReportText(error.message());
    }
    return table;
}

// The start-up table as the grid shows it, in the current decimal mark.
std::vector<TableRow> DefaultRows(char mark) {
    std::vector<TableRow> rows;
    for (std::int32_t k = 0; k < SampleCapacity; ++k) {
        const DefaultSample sample = DefaultSampleAt(k);
        rows.push_back(
            {FormatNumber("%3.0f", sample.x, mark), FormatNumber("%8.6f", sample.y, mark)});
    }
    return rows;
}

AngleResult Calculate(const Options& options, const Table& table, std::size_t line,
                      const std::string& angle, char mark) {
    AngleResult result;
    result.line = line;
    result.angle = angle;
    if (table.message) {
        result.message = *table.message;
        return result;
    }
    double x = 0;
    try {
        x = ParseNumber(angle, mark);
    } catch (const Error&) {
        result.readAsZero = true; // the window writes "0" back and goes on
    }
    LagrangeWorking working;
    LagrangeWorking* record = options.working ? &working : nullptr;
    try {
        std::int32_t steps = 0;
        const double estimate =
            LagrangeEvaluate(options.points, table.xs, x, table.ys, options.samples, steps, record);
        result.results = FormatResults(x, estimate, steps, mark);
        if (record)
            result.working = DescribeWorking(working, x, {}, mark);
    } catch (const Error& error) {
        result.message = ReportText(error.message());
        if (record)
            result.working = DescribeWorking(working, x, result.message, mark);
    }
    return result;
}

int Run(const std::vector<std::string>& arguments) {
    const Options options = ParseOptions(arguments);
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << kVersion << '\n';
        return 0;
    }
    const char mark = options.mark.value_or(EnvironmentDecimalMark());

    std::vector<TableRow> rows;
    if (!options.table) {
        rows = DefaultRows(mark);
    } else if (*options.table == "-") {
        rows = ReadTable(std::cin, mark, SampleCapacity);
    } else {
        std::ifstream file(*options.table, std::ios::binary);
        if (!file)
            throw UsageError("cannot read the table " + *options.table);
        rows = ReadTable(file, mark, SampleCapacity);
    }
    if (rows.size() < static_cast<std::size_t>(options.samples))
        throw UsageError("the table has " + std::to_string(rows.size()) + " rows, fewer than the " +
                         std::to_string(options.samples) + " samples");
    const Table table = ReadSamples(rows, options.samples, mark);

    ResultWriter writer(std::cout, options.format);
    writer.Begin();
    bool failed = false;
    const auto handle = [&](std::size_t line, const std::string& angle) {
        const AngleResult result = Calculate(options, table, line, angle, mark);
        if (!result.results) {
            failed = true;
            std::cerr << "kelmora-calc: line " << line << ": " << result.message << '\n';
        }
        writer.Write(result);
    };
    if (!options.angles.empty()) {
        for (std::size_t i = 0; i < options.angles.size(); ++i)
            handle(i + 1, options.angles[i]);
    } else {
        std::string line;
        for (std::size_t number = 1; std::getline(std::cin, line); ++number) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back(); // CR LF
            handle(number, line);
        }
    }
    writer.End();
    std::cout.flush();
    return failed ? 1 : 0;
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
    } catch (const UsageError& error) {
        std::cerr << "kelmora-calc: " << error.what() << "\n"
                  << "Try 'kelmora-calc --help'.\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "kelmora-calc: " << error.what() << '\n';
        return 1;
    }
}
