#pragma once

// The grid's own menu, as the classic control offers it (an ampersand marks the access key).
#include <string_view>

namespace controls {

inline constexpr std::string_view GridMenuCopy = "&Copy";
inline constexpr std::string_view GridMenuPaste = "&Paste";
inline constexpr std::string_view GridMenuUndoPaste = "&Undo Paste";
inline constexpr std::string_view GridMenuSelectAll = "Select &All";

} // namespace controls
