/*
 * Builds a whole hand-out in memory, as a LaTeX document or as an HTML page, and returns it as one
 * string. Both builders walk the same pages in the same order: heading, name and date,
 * instruction, table rows, answer boxes, then the key if the page carries an answer. The key's
 * lines and the heading are made once as plain text, and each builder escapes them as it puts them
 * in, so text added to those helpers must not hold markup of either format.
 */
#include "cli/Handout.h"

#include "core/TableFormats.h"
#include "core/WorkingTexts.h"
#include "session/Report.h"

#include <string_view>

namespace kelmora::cli {

namespace {

// A text for the LaTeX hand-out: its specials escaped, the degree sign in math mode (the
// document's fonts are the standard ones, which every TeX installation has as outlines).
std::string Latex(std::string_view text) {
    // Escaping comes first: done after the replacement, it would also escape the dollar signs and
    // backslash put in here. "30°" ends as "30$^\circ$". The search restarts at the front each
    // time and still ends, since the replacement holds no degree sign.
    std::string out = LatexText(text);
    for (std::size_t at; (at = out.find("\u00b0")) != std::string::npos;)
        out.replace(at, std::string_view("\u00b0").size(), "$^\\circ$");
    return out;
}

std::string Heading(const HandoutPage& page) {
    return "Variant " + page.variant.id;
}

// The key's lines under the boxes: Kelmora's answers, the sine, the working.
std::vector<std::string> KeyLines(const HandoutPage& page, bool askError) {
    // Plain text, not yet escaped. A page without an answer gives no lines, which is how both
    // builders know to leave out the key's heading too.
    std::vector<std::string> lines;
    if (!page.answer)
        return lines;
    const SheetAnswer& answer = *page.answer;
    // A stopped calculation has its reason as the only line; estimate, error and sine are not
    // shown.
    if (!answer.stop.empty()) {
        lines.push_back("Kelmora's calculation stops: " + answer.stop);
        return lines;
    }
    lines.push_back("Estimate: " + answer.estimate);
    if (askError)
        lines.push_back("Error: " + answer.error);
    lines.push_back("sin " + page.variant.angle + "\u00b0 = " + answer.sine);
    // Working is optional, and so is each of its parts: an empty one adds no blank line to the
    // key.
    if (answer.working)
        for (const std::string* line :
             {&answer.working->reason, &answer.working->sum, &answer.working->bound})
            if (!line->empty())
                lines.push_back(*line);
    return lines;
}

std::string LatexRows(const HandoutPage& page) {
    std::string rows = "\\begin{tabular}{rr}\n\\toprule\n$x$ & $\\sin x$ \\\\\n\\midrule\n";
    // The count comes from xs alone, so ys must hold at least as many entries; HtmlRows relies on
    // the same.
    for (std::size_t r = 0; r < page.xs.size(); ++r)
        rows += LatexText(page.xs[r]) + " & " + LatexText(page.ys[r]) + " \\\\\n";
    return rows + "\\bottomrule\n\\end{tabular}\n";
}

// The zero-width rule inside the frame has no visible ink but holds it open 1.6 cm high. The blank
// line after it ends the paragraph, so the next caption starts on its own line.
std::string LatexBox(const std::string& caption) {
    return "\\noindent " + LatexText(caption) +
           "\\\\[1ex]\n\\framebox[\\linewidth]{\\rule{0pt}{1.6cm}}\n\n\\medskip\n";
}

std::string HtmlRows(const HandoutPage& page) {
    std::string rows =
        "<table class=\"rows\">\n<thead><tr><th>x</th><th>sin x</th></tr></thead>\n<tbody>\n";
    for (std::size_t r = 0; r < page.xs.size(); ++r)
        rows +=
            "<tr><td>" + HtmlText(page.xs[r]) + "</td><td>" + HtmlText(page.ys[r]) + "</td></tr>\n";
    return rows + "</tbody>\n</table>\n";
}

} // namespace

std::string HandoutLatex(const Handout& handout) {
    std::string text = "\\documentclass[a4paper,11pt]{article}\n"
                       "\\usepackage[utf8]{inputenc}\n"
                       "\\usepackage{booktabs}\n"
                       "\\usepackage[margin=2cm]{geometry}\n"
                       "\\pagestyle{empty}\n"
                       "\\setlength{\\parindent}{0pt}\n"
                       "\\begin{document}\n";
    for (std::size_t p = 0; p < handout.pages.size(); ++p) {
        const HandoutPage& page = handout.pages[p];
        // The break goes before each page but the first, so three pages get two breaks and no
        // empty sheet at the end.
        if (p)
            text += "\\newpage\n";
        text += "\\section*{" + LatexText(Heading(page)) + "}\n";
        text += page.student.empty()
                    ? "Name: \\rule{8cm}{0.4pt}\\hfill Date: \\rule{4cm}{0.4pt}\n\n"
                    : "Name: " + LatexText(page.student) + "\\hfill Date: \\rule{4cm}{0.4pt}\n\n";
        text += "\\bigskip\n" +
                Latex(VariantInstruction(page.variant, handout.decimals, handout.askError)) +
                "\n\n\\bigskip\n" + LatexRows(page) + "\n\\bigskip\n";
        text += LatexBox("Your working");
        text += LatexBox("Your estimate");
        // The same askError also steers the instruction and the key, so a sheet that asks for the
        // error has a box for it.
        if (handout.askError)
            text += LatexBox("Your error (x 100, in %)");
        const std::vector<std::string> key = KeyLines(page, handout.askError);
        if (!key.empty()) {
            text += "\\subsection*{Key}\n";
            for (const std::string& line : key)
                text += Latex(line) + "\\par\n";
        }
    }
    return text + "\\end{document}\n";
}

std::string HandoutHtml(const Handout& handout) {
    // The style's last-child rule drops the page break after the final section. It works because
    // the sections are the body's only children; an element added after them would bring that
    // break back.
    std::string text =
        "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\" />\n<title>" +
        std::string("Kelmora: ") + std::to_string(handout.pages.size()) + " pages" +
        "</title>\n<style>\n" + std::string(ReportStyle) +
        "\n.page { break-after: page; }\n.page:last-child { break-after: auto; }\n"
        ".box { border: 1px solid #000; height: 2.5cm; margin: 0.5ex 0 2ex; }\n"
        ".rows td, .rows th { text-align: right; padding: 0 1ex; }\n"
        ".line { display: inline-block; border-bottom: 1px solid #000; min-width: 8cm; }\n"
        "</style>\n</head>\n<body>\n";
    for (const HandoutPage& page : handout.pages) {
        text += "<section class=\"page\">\n<h2>" + HtmlText(Heading(page)) + "</h2>\n";
        // No branch for a missing name is needed here: an empty span still shows its bottom
        // border, at least 8 cm wide.
        text += "<p>Name: <span class=\"line\">" + HtmlText(page.student) +
                "</span> Date: <span class=\"line\" style=\"min-width: 4cm\"></span></p>\n";
        text += "<p>" +
                HtmlText(VariantInstruction(page.variant, handout.decimals, handout.askError)) +
                "</p>\n" + HtmlRows(page);
        const auto box = [&](const std::string& caption) {
            text += "<p>" + HtmlText(caption) + "</p>\n<div class=\"box\"></div>\n";
        };
        box("Your working");
        box("Your estimate");
        if (handout.askError)
            box("Your error (x 100, in %)");
        const std::vector<std::string> key = KeyLines(page, handout.askError);
        if (!key.empty()) {
            text += "<h3>Key</h3>\n";
            for (const std::string& line : key)
                text += "<p>" + HtmlText(line) + "</p>\n";
        }
        text += "</section>\n";
    }
    return text + "</body>\n</html>\n";
}

} // namespace kelmora::cli
