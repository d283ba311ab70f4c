#include "core/WorkingTexts.h"

#include "core/BoundTexts.h"
#include "numbers/Errors.h"
#include "numbers/FloatEnvironment.h"
#include "numbers/NumberText.h"
#include "numbers/TabSeparated.h"

#include <optional>

namespace kelmora {

namespace {

std::string Row(std::int32_t index) {
    return FormatNumber("%d", index);
}

// Which rows the window took and why, from where the search stopped and where the window
// starts: the search stops at the last row whose x is below the angle.
std::string Reason(const LagrangeWorking& w, double x, char mark) {
    const auto points = static_cast<std::int32_t>(w.xs.size());
    const std::int32_t stop = w.searchStop;
    const auto at = [&](std::int32_t row) -> std::optional<double> {
        const std::int32_t i = row - w.first;
        if (i < 0 || i >= points)
            return std::nullopt;
        return w.xs[static_cast<std::size_t>(i)];
    };
    std::string text = "x = " + FormatAngle(x, mark);
    const std::string window = std::to_string(points) + (points == 1 ? " point" : " points");
    if (stop > 0 && stop >= w.first + points) { // above every row searched
        return text + " lies after every row in use; the last " + window + ", from row " +
               Row(w.first);
    }
    if (stop == 0 && at(0) && x <= *at(0)) {
        text += " lies at or before row 0";
    } else if (at(stop + 1) && x == *at(stop + 1)) {
        text += " is row " + Row(stop + 1) + "'s x";
    } else {
        text += " lies between rows " + Row(stop) + " and " + Row(stop + 1);
    }
    text += "; " + window + " from row " + Row(w.first);
    if (w.first < stop)
        text += ", moved back to fit the rows in use";
    return text;
}

// A term beyond the format's range is kept marked, not as a number: it stopped the loop.
template <typename Format>
std::string TermText(const std::optional<Extended>& term, Format format) {
    if (!term)
        return {};
    try {
        return format(*term);
    } catch (const ArithmeticFault&) {
        return "overflow";
    }
}

std::string Shown(const std::optional<double>& value, char mark) {
    return value ? FormatWorkingNumber(*value, mark) : std::string();
}

// Seventeen significant digits: a stored double reads back as itself.
std::string Exact(const std::optional<double>& value, char mark) {
    return value ? FormatSignificant(*value, 17, mark) : std::string();
}

} // namespace

WorkingTexts DescribeWorking(const LagrangeWorking& working, double x, std::string_view stop,
                             char mark) {
    const StandardFloatEnvironment environment;
    WorkingTexts texts;
    texts.reason = Reason(working, x, mark);
    for (std::size_t i = 0; i < working.xs.size(); ++i) {
        const LagrangeTerm none;
        const LagrangeTerm& t = i < working.terms.size() ? working.terms[i] : none;
        const double xi = working.xs[i], yi = working.ys[i];
        const std::string row = Row(working.first + static_cast<std::int32_t>(i));
        texts.rows.push_back(
            {row, FormatWorkingNumber(xi, mark), FormatWorkingNumber(yi, mark),
             Shown(t.numerator, mark), Shown(t.denominator, mark),
             TermText(t.term, [mark](const Extended& v) { return FormatWorkingNumber(v, mark); }),
             Shown(t.sum, mark)});
        texts.exactRows.push_back(
            {row, Exact(xi, mark), Exact(yi, mark), Exact(t.numerator, mark),
             Exact(t.denominator, mark),
             TermText(t.term, [mark](const Extended& v) { return FormatSignificant(v, 17, mark); }),
             Exact(t.sum, mark)});
    }
    if (!stop.empty()) {
        texts.sum = "Stopped: " + std::string(stop);
    } else {
        // "%8.6f" is never padded: the estimate's field shows this very text.
        const double sum =
            working.terms.empty() || !working.terms.back().sum ? 0.0 : *working.terms.back().sum;
        texts.sum = "Sum = " + FormatNumber("%8.6f", sum, mark) + ", the estimate";
        texts.bound = DescribeBound(working.xs, working.ys, x, mark).line;
    }
    return texts;
}

std::string WorkingCopyText(const WorkingTexts& texts) {
    std::string copy = texts.reason;
    AppendTabSeparatedLine(copy, WorkingColumns);
    for (const auto& row : texts.exactRows)
        AppendTabSeparatedLine(copy, row);
    copy.append("\n").append(texts.sum);
    if (!texts.bound.empty())
        copy.append("\n").append(texts.bound);
    if (!texts.ledger.empty())
        copy.append("\n").append(texts.ledger);
    return copy;
}

TextTable WorkingTable(const WorkingTexts& texts) {
    TextTable table;
    table.before = {texts.reason};
    table.columns.assign(WorkingColumns.begin(), WorkingColumns.end());
    for (const auto& row : texts.rows)
        table.rows.emplace_back(row.begin(), row.end());
    for (const std::string* line : {&texts.sum, &texts.bound, &texts.ledger})
        if (!line->empty())
            table.after.push_back(*line);
    return table;
}

} // namespace kelmora
