#pragma once

// The program's values as the page's JavaScript gives and receives them.
// The records the page receives are written from their field tables.
#include "numbers/NumberText.h"
#include "pagecore/Tape.h"
#include "records/CheckRecords.h"
#include "records/ControlRecords.h"
#include "records/PlotRecords.h"
#include "records/ViewRecords.h"

#include <string_view>

namespace kelmora::web {

// The decimal mark as the page names it: the core's usable marks, "." for anything else.
inline char DecimalMarkOf(std::string_view mark) {
    return UsableDecimalMark(mark).value_or('.');
}

} // namespace kelmora::web
