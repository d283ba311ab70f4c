#pragma once

// What the plot's views say of themselves: their names, hints, menu items and messages.
#include <string_view>

inline constexpr std::string_view PlotName = "Interpolation plot";
inline constexpr std::string_view PlotHint =
    "The sine, the samples and the estimate curve of the last calculation; right-click to copy "
    "or save the image";
inline constexpr std::string_view BasisToggleHint =
    "Draws L0 ... Ln-1 of the window the angle chose, each 1 at its own row and 0 at the others: "
    "the estimate is the sum of the rows' y times these";
inline constexpr std::string_view CopyImageCaption = "Copy Image";
inline constexpr std::string_view SaveImageAsCaption = "Save Image As\u2026";
inline constexpr std::string_view SaveImageAsTitle = "Save Image As";
inline constexpr std::string_view SaveImageFileName = "plot.png";
inline constexpr std::string_view SaveImageFilter = "PNG image (*.png)";
// %1: the file's path.
inline constexpr std::string_view ImageNotWritten = "The image could not be written to %1.";
// The page's button, which saves the picture it draws.
inline constexpr std::string_view SaveImageCaption = "Save image";
inline constexpr std::string_view SaveImageHint = "Downloads the plot as an SVG image";
