#pragma once

// The program's values as the page's JavaScript receives them.
#include "core/Convergence.h"
#include "core/WorkingTexts.h"

#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace kelmora::web {

template <typename Texts> emscripten::val TextList(const Texts& texts) {
    emscripten::val list = emscripten::val::array();
    for (const auto& text : texts)
        list.call<void>("push", std::string(text));
    return list;
}

// The working as the page shows it: {reason, rows: [[Row, x, y, ...]], sum, bound, copyText}.
inline emscripten::val WorkingValue(const WorkingTexts& texts) {
    emscripten::val rows = emscripten::val::array();
    for (const auto& row : texts.rows)
        rows.call<void>("push", TextList(row));
    emscripten::val result = emscripten::val::object();
    result.set("reason", texts.reason);
    result.set("rows", rows);
    result.set("sum", texts.sum);
    result.set("bound", texts.bound);
    result.set("copyText", WorkingCopyText(texts));
    return result;
}

// The convergence as the page shows it: {caption, rows: [{points, inUse, cells}], note,
// copyText}.
inline emscripten::val ConvergenceValue(const ConvergenceTexts& texts) {
    emscripten::val rows = emscripten::val::array();
    for (const ConvergenceRow& row : texts.rows) {
        emscripten::val line = emscripten::val::object();
        line.set("points", row.points);
        line.set("inUse", row.inUse);
        line.set("cells", TextList(row.cells));
        rows.call<void>("push", line);
    }
    emscripten::val result = emscripten::val::object();
    result.set("caption", texts.caption);
    result.set("rows", rows);
    result.set("note", texts.note);
    result.set("copyText", ConvergenceCopyText(texts));
    return result;
}

} // namespace kelmora::web
