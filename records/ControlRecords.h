/*
 * Gives the grid's marked block and an arithmetic rule's kind their field tables, so that both
 * satisfy Described and EachField and TypeScriptInterface can walk them through Record<T>::fields.
 */
#pragma once

// The grid's and the arithmetic rules' records as they cross to the page.
#include "controls/GridModel.h"
#include "core/Decimal.h"
#include "records/Record.h"

namespace kelmora::records {

template <> struct Record<::controls::CellRange> {
    using T = ::controls::CellRange;
    static constexpr std::string_view name = "CellRange";
    static constexpr std::string_view doc = "The marked block, both corners included.";
    // With no reach given these fields take kEverywhere, so the page and the command line both get
    // them. The order here is the order in which EachField visits them.
    static constexpr auto fields =
        std::tuple{Field{"left", &T::left}, Field{"top", &T::top}, Field{"right", &T::right},
                   Field{"bottom", &T::bottom}};
};

template <> struct Record<ArithmeticRuleKind> {
    using T = ArithmeticRuleKind;
    static constexpr std::string_view name = "ArithmeticRuleKind";
    static constexpr std::string_view doc =
        "One kind of arithmetic rule as a view offers it: its caption, its name, its counts.";
    static constexpr auto fields =
        std::tuple{Field{"caption", &T::caption}, Field{"name", &T::name},
                   Field{"fewest", &T::fewest}, Field{"most", &T::most}, Field{"usual", &T::usual}};
};

} // namespace kelmora::records
