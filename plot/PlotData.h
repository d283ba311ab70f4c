#pragma once

#include "core/CalcState.h"

#include <optional>
#include <string>
#include <vector>

// What the plot shows: a copy of a calculation's table and counts, and its angle when there
// was one. Copies only: the plot never touches a window's state.
struct PlotInput {
    kelmora::SampleArray xs{};
    kelmora::SampleArray ys{};
    std::int32_t sampleCount = 5;
    std::int32_t points = 3;
    std::optional<double> x;        // the angle of the last calculation
    std::optional<double> estimate; // its estimate, when the interpolation succeeded
    char decimalMark = '.';         // of the texts that describe it
    std::string note;               // why it shows an earlier calculation, when it does
};

struct PlotPoint {
    double x;
    double y;
};
using PlotRun = std::vector<PlotPoint>; // one unbroken stretch of a curve

// The curves in degrees and values, sampled once per pixel column and at every sample
// abscissa and the calculation's angle, so that they pass through those exactly.
struct PlotData {
    double xMin = 0, xMax = 1;        // the plotted range
    double spanLow = 0, spanHigh = 1; // the rows in use and the angle, without the margin
    std::vector<PlotRun> estimate;    // broken where the window moves or the arithmetic faults
    PlotRun sine;
    std::vector<PlotRun> error; // (estimate - sine) x 100, in %
    std::vector<bool> inWindow; // per sample in use: part of the calculation's window
    std::string faultReason;    // why stretches are missing; empty when none are
    // The line under the plot: why it shows an earlier calculation, then the fault reason.
    std::string notice;
    double largestError = 0; // largest |error| in % over the span
};

PlotData ComputePlot(const PlotInput& input, int columns);

// Where the curves are sampled: once per pixel column of the range, and at every sample abscissa
// and the calculation's angle; ascending.
std::vector<double> PlotAbscissae(const PlotInput& input, const PlotData& data, int columns);

// "Estimate 0.502095 at 30; largest error over 0 to 80: 1.4329 %", for screen readers.
std::string DescribePlot(const PlotInput& input, const PlotData& data);
