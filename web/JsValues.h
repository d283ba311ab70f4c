#pragma once

// The program's values as the page's JavaScript receives them.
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

// The working as the page shows it: {reason, rows: [[Row, x, y, ...]], sum, copyText}.
inline emscripten::val WorkingValue(const WorkingTexts& texts) {
    emscripten::val rows = emscripten::val::array();
    for (const auto& row : texts.rows)
        rows.call<void>("push", TextList(row));
    emscripten::val result = emscripten::val::object();
    result.set("reason", texts.reason);
    result.set("rows", rows);
    result.set("sum", texts.sum);
    result.set("copyText", WorkingCopyText(texts));
    return result;
}

} // namespace kelmora::web
