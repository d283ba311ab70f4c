#pragma once

#include <string_view>

namespace kelmora {

// The texts the window's views show around the session's results, the same in every front end.
inline constexpr std::string_view WorkingInvitation =
    "Calculate to see the working of the estimate.";
inline constexpr std::string_view ConvergenceInvitation =
    "Calculate to see the estimate with every points count.";
inline constexpr std::string_view CopyResultsCaption = "Copy Results";
inline constexpr std::string_view CopyResultsHint =
    "Right-click for Copy Results: all the results for a spreadsheet";

} // namespace kelmora
