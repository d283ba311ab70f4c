#pragma once

#include "core/TableFormats.h"

#include <string>
#include <vector>

namespace kelmora {

class WindowSession;

// One exercise whole, as a printed page shows it: the sections below, each a heading and its
// tables, every text from the session's own views.
struct ReportSection {
    std::string heading;
    std::vector<TextTable> tables;
};

inline constexpr std::string_view ReportTitle = "Kelmora: Lagrange interpolation of the sine";
// Under the title, for the student's name and the date, written by hand on the printed page.
inline constexpr std::string_view ReportNameLine =
    "Name: ______________________________   Date: ______________";
// The printed page's look, for an HTML page of the report, a sheet or a key: small type, ruled
// tables, numbers to the right, a section never split across pages.
inline constexpr std::string_view ReportStyle =
    "@page { margin: 12mm; }\n"
    "body { font: 8.5pt \"DejaVu Sans\", sans-serif; color: #000; }\n"
    "h1 { font-size: 13pt; margin: 0 0 4pt; }\n"
    "h2 { font-size: 10.5pt; margin: 8pt 0 2pt; }\n"
    "p { margin: 1pt 0; }\n"
    "table { border-collapse: collapse; margin: 2pt 0; }\n"
    "th, td { border: 1px solid #999; padding: 1px 4px; text-align: right; }\n"

    "thead th { background: #eee; }\n"
    "table, section { break-inside: avoid; }\n";
// The plot's picture in a printed report, in pixels: the page's width less its margins.
inline constexpr int ReportPlotWidth = 700, ReportPlotHeight = 250;
inline constexpr std::string_view SaveReportCaption = "Save Report...";
inline constexpr std::string_view PrintCaption = "Print";
inline constexpr std::string_view ReportHint =
    "One page that shows the exercise whole: the rows in use, the counts and the angle, the "
    "results, the working with its bound, the convergence, the plot and the check";

// The sections of the last calculation: "Exercise" (the angle, the counts, the arithmetic and
// the rows in use), "Results", "Working", "Convergence" and, after a check, "Check".
std::vector<ReportSection> ReportSections(const WindowSession& session);

// The report as the body of an HTML page: the title, each section's heading and tables, and
// `plot` (markup of the plot: an <img> or an <svg>) under the heading "Plot" after the results.
std::string ReportHtml(const std::vector<ReportSection>& sections, const std::string& plot = {});

} // namespace kelmora
