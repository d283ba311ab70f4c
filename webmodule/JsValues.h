#pragma once

// The program's values as the page's JavaScript gives and receives them.
#include "core/Convergence.h"
#include "core/WorkingTexts.h"
#include "numbers/NumberText.h"
#include "webmodule/Tape.h"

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
    out.End();
}

} // namespace kelmora::web
