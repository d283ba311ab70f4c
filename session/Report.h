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
