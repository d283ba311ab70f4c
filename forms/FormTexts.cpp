/*
 * Puts a Newton or Neville tableau into words: a title, a staggered triangle of entries, Newton's
 * nested evaluation steps, the estimate and a comparison with Lagrange's result. DescribeForm and
 * DescribeFormUnderRule build the tableau in doubles or in decimals and hand it to the shared
 * Describe together with a function that writes one number. Lines lays out the triangle.
 * FormCopyText and FormTable then turn the finished texts into a tab-separated copy or a document
 * table.
 */
#include "forms/FormTexts.h"

#include "numbers/NumberText.h"

namespace kelmora {

namespace {

// "x0", "x1", ...: the window's own indices, as the textbooks' tables name them.
std::string Index(std::size_t i) {
    return std::to_string(i);
}

// A column's caption: f[xi], f[xi, xi+1], f[xi..xi+2]; P[i], P[i, i+1], P[i..i+2].
std::string Caption(FormKind kind, std::size_t order) {
    const bool newton = kind == FormKind::Newton;
    const std::string first = newton ? "xi" : "i";
    const std::string last = newton ? "xi+" + Index(order) : "i+" + Index(order);
    const std::string inside = order == 0   ? first
                               : order == 1 ? first + ", " + last
                                            : first + ".." + last;
    return (newton ? "f[" : "P[") + inside + "]";
}

// The table's lines with each number as `shown` writes it.
template <typename Number, typename Shown>
std::vector<std::vector<std::string>> Lines(const Tableau<Number>& table, std::int32_t first,
                                            std::size_t width, const Shown& shown) {
    const std::size_t n = table.xs.size();
    // Rows sit on the even lines with a line between neighbours, so three rows need five lines.
    // The test for n == 0 matters because 2 * n - 1 is unsigned and would wrap to a huge count.
    std::vector<std::vector<std::string>> rows(n == 0 ? 0 : 2 * n - 1,
                                               std::vector<std::string>(width));
    for (std::size_t i = 0; i < n; ++i) {
        rows[2 * i][0] = std::to_string(first + static_cast<std::int32_t>(i));
        rows[2 * i][1] = shown(table.xs[i]);
    }
    for (std::size_t k = 0; k < table.entries.size(); ++k)
        for (std::size_t i = 0; i < table.entries[k].size(); ++i)
            rows[2 * i + k][2 + k] = shown(table.entries[k][i]);
    return rows;
}

template <typename Number, typename Shown>
FormTexts Describe(FormKind kind, const Tableau<Number>& table, std::int32_t first,
                   const Shown& shown, const std::string& how, const std::string& xText) {
    FormTexts texts;
    texts.kind = kind;
    texts.title = std::string(FormTitle(kind)) + " at x = " + xText + " (" + how + ")";
    const std::size_t n = table.xs.size();
    texts.columns = {"Row", "x"};
    // One column for each order the window allows, even if the tableau stopped early. Orders that
    // were not reached stay as blank columns, and Lines has room for each order up to n - 1.
    for (std::size_t k = 0; k < n; ++k)
        texts.columns.push_back(Caption(kind, k));
    texts.rows = Lines(table, first, texts.columns.size(), shown);
    // A copy of the displayed rows serves as the default; DescribeForm replaces it with more
    // digits.
    texts.exactRows = texts.rows;
    // The steps index the top entry of order n - 1, so nested may be filled only when the tableau
    // is complete.
    if (kind == FormKind::Newton && !table.nested.empty()) {
        texts.steps.push_back("p" + Index(n - 1) + " = " +
                              TableauEntryName(kind, static_cast<std::int32_t>(n - 1), 0) + " = " +
                              shown(table.entries[n - 1][0]));
        // Evaluation runs from the highest coefficient inward, so k falls as s rises. With n = 3
        // the first step above is p2, then s = 0 gives p1 from p2 and s = 1 gives p0 from p1. More
        // than n - 1 nested values would make k wrap below zero.
        for (std::size_t s = 0; s < table.nested.size(); ++s) {
            const std::size_t k = n - 2 - s;
            texts.steps.push_back("p" + Index(k) + " = p" + Index(k + 1) + " (x - x" + Index(k) +
                                  ") + " + TableauEntryName(kind, static_cast<std::int32_t>(k), 0) +
                                  " = " + shown(table.nested[s]));
        }
    }
    texts.estimate = table.estimate ? "Estimate = " + shown(*table.estimate) + " (" +
                                          std::string(FormTitle(kind)) + ")"
                                    : "Stopped: " + table.stop;
    return texts;
}

// "Newton's form and Lagrange's both give 0.5021 in ...", or where they part.
std::string Comparison(FormKind kind, const std::string& form, const std::string& lagrange,
                       const std::string& how) {
    if (form.empty() || lagrange.empty())
        return {};
    const std::string name = kind == FormKind::Newton ? "Newton's form" : "Neville's tableau";
    // The comparison is between the texts as shown, not the values behind them. Two estimates that
    // both print as 0.5021 count as agreeing, even if they differ in digits that are not
    // displayed.
    if (form == lagrange)
        return name + " and Lagrange's form both give " + form + " " + how;
    return name + " gives " + form + ", Lagrange's form " + lagrange + " " + how +
           ": the forms round at different steps";
}

} // namespace

FormTexts DescribeForm(FormKind kind, std::span<const double> xs, std::span<const double> ys,
                       double x, std::int32_t first, std::optional<double> lagrange, char mark) {
    const Tableau<double> table = FormTableau(kind, xs, ys, x);
    const auto shown = [mark](double value) { return FormatWorkingNumber(Extended(value), mark); };
    FormTexts texts =
        Describe(kind, table, first, shown, "the extended format", FormatAngle(x, mark));
    // Lays out the same tableau a second time with 17 significant digits, enough for a double to
    // be read back unchanged. The column count is reused so that both sets of rows have the same
    // shape.
    texts.exactRows = Lines(table, first, texts.columns.size(), [mark](double value) {
        return FormatSignificant(Extended(value), 17, mark);
    });
    // Without an estimate on either side there is nothing to compare, and the comparison stays
    // empty, which later drops its line.
    if (table.estimate && lagrange)
        texts.comparison =
            Comparison(kind, shown(*table.estimate), shown(*lagrange), "in the extended format");
    return texts;
}

FormTexts DescribeFormUnderRule(FormKind kind, const ArithmeticRule& rule, std::string_view x,
                                const std::vector<std::string>& xs,
                                const std::vector<std::string>& ys, std::int32_t first,
                                const std::optional<Decimal>& lagrange, char mark) {
    // The texts go in unconverted, so the tableau starts from the decimals as written and not from
    // doubles that have already been rounded to binary.
    const Tableau<Decimal> table = FormTableau(kind, rule, x, xs, ys, mark);
    const auto shown = [&](const Decimal& value) { return value.Text(rule, mark); };
    const std::string how = "in " + ArithmeticRuleName(rule);
    FormTexts texts = Describe(kind, table, first, shown, ArithmeticRuleName(rule),
                               std::string(WithoutBlanks(x)));
    if (table.estimate && lagrange)
        texts.comparison = Comparison(kind, shown(*table.estimate), shown(*lagrange), how);
    return texts;
}

std::string FormCopyText(const FormTexts& texts) {
    std::string copy = texts.title + "\n";
    for (std::size_t c = 0; c < texts.columns.size(); ++c)
        copy += (c ? "\t" : "") + texts.columns[c];
    copy += "\n";
    // Copies the precise rows, blanks included, so the triangle keeps its staggered shape when
    // pasted into a spreadsheet.
    for (const auto& row : texts.exactRows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            copy += (c ? "\t" : "") + row[c];
        copy += "\n";
    }
    for (const std::string& step : texts.steps)
        copy += step + "\n";
    // The estimate line is written even after a stop, when it carries the reason instead of a
    // number.
    copy += texts.estimate + "\n";
    if (!texts.comparison.empty())
        copy += texts.comparison + "\n";
    return copy;
}

TextTable FormTable(const FormTexts& texts) {
    // The braces fill TextTable by position: before, columns, rows, after. Reordering its members
    // would misplace these texts. The steps open the closing paragraphs, and the estimate and
    // comparison follow them.
    TextTable table{{texts.title}, texts.columns, texts.rows, texts.steps};
    table.after.push_back(texts.estimate);
    if (!texts.comparison.empty())
        table.after.push_back(texts.comparison);
    return table;
}

} // namespace kelmora
