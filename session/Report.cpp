/*
 * Gathers a session's last calculation into headed sections of tables, then writes them as HTML.
 * ReportSections reads the WindowSession through a const reference; ReportHtml needs just the
 * sections and the plot's markup, so it works without the session. The two rely on shared
 * conventions: a table without columns is plain text whose lines stand in `before`, and the
 * heading "Results" marks the place after which the plot goes.
 */
#include "session/Report.h"

#include "core/ResultTexts.h"
#include "session/WindowSession.h"

namespace kelmora {

namespace {

// The check as a teacher hands it back: the student's parts beside Kelmora's with each one's
// verdict, then the check's sentences (the slips by what they say, likeliest first).
std::vector<TextTable> CheckTables(const CheckResult& check, const Answer& answer,
                                   const std::optional<TableauResult>& table) {
    TextTable parts{{}, {"Part", "Yours", "Kelmora's", "Verdict"}, {}, {}};
    const auto verdict = [](PartVerdict v) { return std::string(PartVerdictName(v)); };
    parts.rows.push_back(
        {"Estimate", answer.estimate, check.expected, verdict(check.estimateVerdict)});
    // The estimate has a row in any case; the error and the terms get one when their verdict is
    // other than NotGiven.
    if (check.errorVerdict != PartVerdict::NotGiven)
        parts.rows.push_back(
            {"Error", answer.error, check.expectedError, verdict(check.errorVerdict)});
    // Verdicts and typed terms may differ in number, so the loop ends at the shorter list. A
    // skipped term does not renumber the rest: with the first not given, the terms start at "Term
    // 2".
    for (std::size_t t = 0; t < check.termVerdicts.size() && t < answer.terms.size(); ++t)
        if (check.termVerdicts[t] != PartVerdict::NotGiven)
            parts.rows.push_back({"Term " + std::to_string(t + 1), answer.terms[t], "",
                                  verdict(check.termVerdicts[t])});
    // Has no columns, so ReportHtml makes a paragraph of each line.
    TextTable lines;
    for (const std::string* line : {&check.line, &check.errorLine, &check.termLine})
        if (!line->empty())
            lines.before.push_back(*line);
    // A slip of any certainty but Likely is worded as a possibility.
    for (const Slip& slip : check.slips)
        lines.before.push_back((slip.certainty == Certainty::Likely ? "" : "Possibly: ") +
                               slip.text);
    if (!check.nothing.empty())
        lines.before.push_back(check.nothing);
    if (table) { // the student's table in the Working's form, checked with the answer
        lines.before.push_back(table->line);
        for (const Slip& slip : table->slips)
            lines.before.push_back((slip.certainty == Certainty::Likely ? "" : "Possibly: ") +
                                   slip.text);
    }
    return {parts, lines};
}

} // namespace

std::vector<ReportSection> ReportSections(const WindowSession& s) {
    std::vector<ReportSection> sections;
    // The exercise: what the window holds.
    TextTable counts{{}, {"Angle", "Samples", "Points Used", "Arithmetic"}, {}, {}};
    counts.rows.push_back({s.Edit1.Text(), std::to_string(s.SpinEdit2.Value()),
                           std::to_string(s.SpinEdit1.Value()), ArithmeticRuleName(s.SideRule())});
    TextTable rows{{}, {"Row", "x", "y"}, {}, {}};
    // Row 0 is left out, and the grid's end stops the loop should the count go beyond it. For 5
    // samples to list rows 1 to 5, RowCount must be at least 6.
    for (std::int32_t r = 1; r <= s.SpinEdit2.Value() && r < s.StringGrid1.RowCount(); ++r)
        rows.rows.push_back(
            {s.StringGrid1.Cell(0, r), s.StringGrid1.Cell(1, r), s.StringGrid1.Cell(2, r)});
    sections.push_back({"Exercise", {counts, rows}});
    TextTable results{{}, {ResultCaptions.begin(), ResultCaptions.end()}, {}, {}};
    // The cells must keep the order of ResultCaptions, since cell and caption are paired by
    // position alone.
    results.rows.push_back(
        {s.Edit1.Text(), s.Edit2.Text(), s.Edit3.Text(), s.Edit4.Text(), s.Edit5.Text()});
    sections.push_back({"Results", {results}});
    // The first that exists wins: the form's table, then the plain working, then a sentence. The
    // Working section is therefore there in each case, unlike Convergence and Check below.
    if (const auto form = s.LastWorkingForm()) // the working in the form the view shows
        sections.push_back({"Working", {FormTable(*form)}});
    else if (const auto working = s.LastWorkingTexts())
        sections.push_back({"Working", {WorkingTable(*working)}});
    else
        sections.push_back({"Working", {TextTable{{s.WorkingPlaceholder()}, {}, {}, {}}}});
    if (const auto convergence = s.LastConvergence())
        sections.push_back({"Convergence", {ConvergenceTable(*convergence)}});
    if (const auto& check = s.LastCheck())
        sections.push_back({"Check", CheckTables(*check, s.LastAnswer(), s.LastTableau())});
    return sections;
}

namespace {

// A table of lines alone (a view that has nothing to show says why).
std::string Paragraphs(const TextTable& table) {
    // Rows are ignored here, so a table without columns must carry its whole content in `before`.
    std::string lines;
    for (const std::string& line : table.before)
        lines += "<p>" + HtmlText(line) + "</p>\n";
    return lines;
}

} // namespace

// Headings and paragraph lines pass through HtmlText, but `plot` goes in as it stands, so it must
// already be markup.
std::string ReportHtml(const std::vector<ReportSection>& sections, const std::string& plot) {
    std::string html = "<h1>" + HtmlText(ReportTitle) + "</h1>\n<p class=\"report-name\">" +
                       HtmlText(ReportNameLine) + "</p>\n";
    for (const ReportSection& section : sections) {
        html += "<section class=\"report-section\"><h2>" + HtmlText(section.heading) + "</h2>\n";
        for (const TextTable& table : section.tables)
            html += table.columns.empty() ? Paragraphs(table) : HtmlTable(table);
        html += "</section>\n";
        // Tied to the heading's spelling in ReportSections: were that changed alone, the plot
        // would drop out with no error. An empty `plot` adds no section, not even its heading.
        if (section.heading == "Results" && !plot.empty())
            html += "<section class=\"report-section report-plot\"><h2>Plot</h2>\n" + plot +
                    "\n</section>\n";
    }
    return html;
}

} // namespace kelmora
