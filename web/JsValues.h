#pragma once

// The program's values as the page's JavaScript receives them.
#include "core/Convergence.h"
#include "core/WorkingTexts.h"
#include "web/Tape.h"

namespace kelmora::web {

// The working as the page shows it: {reason, rows: [[Row, x, y, ...]], sum, bound, copyText}.
inline void WriteWorking(TapeWriter& out, const WorkingTexts& texts) {
    out.BeginRecord();
    out.Key("reason");
    out.Text(texts.reason);
    out.Key("rows");
    out.BeginList();
    for (const auto& row : texts.rows)
        out.TextList(row);
    out.End();
    out.Key("sum");
    out.Text(texts.sum);
    out.Key("bound");
    out.Text(texts.bound);
    out.Key("copyText");
    out.Text(WorkingCopyText(texts));
    out.End();
}

// The convergence as the page shows it: {caption, rows: [{points, inUse, cells}], note,
// copyText}.
inline void WriteConvergence(TapeWriter& out, const ConvergenceTexts& texts) {
    out.BeginRecord();
    out.Key("caption");
    out.Text(texts.caption);
    out.Key("rows");
    out.BeginList();
    for (const ConvergenceRow& row : texts.rows) {
        out.BeginRecord();
        out.Key("points");
        out.Number(row.points);
        out.Key("inUse");
        out.Bool(row.inUse);
        out.Key("cells");
        out.TextList(row.cells);
        out.End();
    }
    out.End();
    out.Key("note");
    out.Text(texts.note);
    out.Key("copyText");
    out.Text(ConvergenceCopyText(texts));
    out.End();
}

} // namespace kelmora::web
