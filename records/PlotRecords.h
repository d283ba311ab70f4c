/*
 * Describes the plot's input as a field table, from which EachField visits its fields and
 * TypeScriptInterface writes the page's declaration.
 */
#pragma once

// The plot's records as they cross to the page.
#include "plot/PlotData.h"
#include "records/Record.h"

namespace kelmora::records {

template <> struct Record<::PlotInput> {
    using T = ::PlotInput;
    static constexpr std::string_view name = "PlotInput";
    static constexpr std::string_view doc =
        "What the plot draws: the table read by the last calculation, its angle and estimate.";
    // A field's third text becomes the comment above it in the page's declaration. Where a member
    // is a std::optional, its type there ends in " | null"; making it a plain member would drop
    // that.
    static constexpr auto fields = std::tuple{
        Field{"xs", &T::xs},
        Field{"ys", &T::ys},
        Field{"sampleCount", &T::sampleCount},
        Field{"points", &T::points},
        Field{"x", &T::x, "The angle of the last calculation; null before one."},
        Field{"estimate", &T::estimate, "Its estimate, when the interpolation succeeded."},
        Field{"decimalMark", &T::decimalMark},
        Field{"note", &T::note, "Why it shows an earlier calculation, when it does."},
    };
};

} // namespace kelmora::records
