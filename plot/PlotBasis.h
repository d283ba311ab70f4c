#pragma once

#include "plot/PlotData.h"

#include <string>
#include <string_view>
#include <vector>

// The basis polynomials of the window the calculation's angle chose, for the plot's toggle:
// L0 ... L(n-1), each 1 at its own window row and 0 at the others, over the plotted range.
inline constexpr std::string_view BasisToggleCaption = "Basis polynomials";

struct PlotBasis {
    std::vector<std::vector<PlotRun>> curves; // per Li: broken where it leaves any placeable range
    std::vector<PlotPoint> rows;              // (xi, 1): where Li is 1
    std::vector<std::string> colours;         // per Li, "#rrggbb", every one its own hue
    std::string description; // "Basis polynomials L0 to L2 of rows 1 to 3", for screen readers
};

// Empty before a calculation has an angle. Sampled at the abscissae the plot's curves use.
PlotBasis ComputeBasis(const PlotInput& input, const PlotData& data, int columns);
