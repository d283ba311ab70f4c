#pragma once

// The program's values as the page's JavaScript gives and receives them.
#include "check/Check.h"
#include "core/Convergence.h"
#include "core/WorkingTexts.h"
#include "numbers/NumberText.h"
#include "session/ViewTexts.h"
#include "webmodule/Tape.h"

#include <algorithm>
#include <string_view>

namespace kelmora::web {

// The decimal mark as the page names it: the core's usable marks, "." for anything else.
inline char DecimalMarkOf(std::string_view mark) {
    return UsableDecimalMark(mark).value_or('.');
}

// The working as the page shows it: {reason, rows: [[Row, x, y, ...]], sum, bound, copyText}.
inline void WriteWorking(TapeWriter& out, const WorkingTexts& texts) {
    out.BeginRecord();
    out.Field("reason", texts.reason);
    out.Field("rows", texts.rows);
    out.Field("sum", texts.sum);
    out.Field("bound", texts.bound);
    out.Field("ledger", texts.ledger);
    out.Field("copyText", WorkingCopyText(texts));
    const TextTable table = WorkingTable(texts);
    out.Field("latex", LatexTable(table));
    out.Field("markdown", MarkdownTable(table));
    out.End();
}

// The convergence as the page shows it: {caption, columns, rows: [{points, inUse, cells}], note,
// copyText}.
inline void WriteConvergence(TapeWriter& out, const ConvergenceTexts& texts) {
    out.BeginRecord();
    out.Field("caption", texts.caption);
    out.Field("columns", texts.columns);
    out.Key("rows");
    out.BeginList();
    for (const ConvergenceRow& row : texts.rows) {
        out.BeginRecord();
        out.Field("points", row.points);
        out.Field("inUse", row.inUse);
        out.Field("cells", row.cells);
        out.End();
    }
    out.End();
    out.Field("note", texts.note);
    out.Field("copyText", ConvergenceCopyText(texts));
    const TextTable table = ConvergenceTable(texts);
    out.Field("latex", LatexTable(table));
    out.Field("markdown", MarkdownTable(table));
    out.End();
}

// A check's result as the page shows it: {verdict, estimateVerdict, errorVerdict, termVerdicts,
// line, markAt, markLength, errorLine, errorMarkAt, errorMarkLength, termLine, slips: [{kind,
// text, value, certainty}], possibleCaption, nothing, copyText, latex, markdown};
// a mark's offset is in UTF-16 code units of its line (null where nothing is marked).
inline void WriteCheck(TapeWriter& out, const CheckResult& result) {
    const auto units = [](const std::string& text, std::size_t at) -> std::optional<double> {
        if (at == std::string::npos)
            return std::nullopt;
        std::size_t count = 0; // UTF-16 units of text[0, at): 2 for a 4-byte sequence
        for (std::size_t i = 0; i < at && i < text.size(); ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            count += (byte & 0xC0) != 0x80 ? 1 : 0;
            count += byte >= 0xF0 ? 1 : 0;
        }
        return static_cast<double>(count);
    };
    out.BeginRecord();
    out.Field("verdict", VerdictName(result.verdict));
    out.Field("estimateVerdict", PartVerdictName(result.estimateVerdict));
    out.Field("errorVerdict", PartVerdictName(result.errorVerdict));
    out.Key("termVerdicts");
    out.BeginList();
    for (const PartVerdict verdict : result.termVerdicts)
        out.Text(PartVerdictName(verdict));
    out.End();
    out.Field("line", result.line);
    out.Field("markAt", units(result.line, result.markAt));
    out.Field("markLength", result.markLength);
    out.Field("errorLine", result.errorLine);
    out.Field("errorMarkAt", units(result.errorLine, result.errorMarkAt));
    out.Field("errorMarkLength", result.errorMarkLength);
    out.Field("termLine", result.termLine);
    out.Key("slips");
    out.BeginList();
    for (const Slip& slip : result.slips) {
        out.BeginRecord();
        out.Field("kind", slip.kind);
        out.Field("text", slip.text);
        out.Field("value", slip.value);
        out.Field("certainty", CertaintyName(slip.certainty));
        out.End();
    }
    out.End();
    out.Field("possibleCaption",
              CheckPossibleCaption(static_cast<std::size_t>(
                  std::count_if(result.slips.begin(), result.slips.end(), [](const Slip& slip) {
                      return slip.certainty == Certainty::Possible;
                  }))));
    out.Field("nothing", result.nothing);
    out.Field("copyText", CheckCopyText(result));
    const TextTable table = CheckTable(result);
    out.Field("latex", LatexTable(table));
    out.Field("markdown", MarkdownTable(table));
    out.End();
}

} // namespace kelmora::web
