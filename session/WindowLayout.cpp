/*
 * Holds the window's control table as a compile-time array and hands it out whole, as a span, or
 * one entry at a time by name. Both ways lead into the same static storage, so spans and
 * references stay valid for the whole run. The order of the entries is the order in which the
 * controls are created.
 */
#include "session/WindowLayout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kelmora {

namespace {

using enum ControlKind;

// The rightmost edge must agree with ControlsWidth and the lowest with ControlsHeight: Edit2 ends
// at 296 + 89 = 385, StringGrid1 at 176 + 401 = 577.
constexpr ControlPlace kLayout[] = {
    {"Label1", "title", Label, "Spline Computation", 16, 32, 158, 20},
    {"Edit1", "angle", Edit, "Enter X Value", 88, 72, 97, 21},
    {"Edit2", "results.estimate", Edit, "Calculated Y Value", 296, 72, 89, 21},
    {"Label2", "angle.caption", Label, "Enter X Value:", 16, 72, 68, 13},
    {"Label3", "results.estimate.caption", Label, "Calculated Y Value:", 200, 72, 93, 13},
    {"Button1", "calculate", Button, "Calculate", 96, 96, 75, 33},
    {"SpinEdit1", "points", Spin, "Points Used", 344, 32, 41, 22},
    {"Label4", "samples.caption", Label, "Samples", 184, 32, 40, 13},
    {"StringGrid1", "table", Grid, "Sample table", 96, 176, 217, 401},
    {"SpinEdit2", "samples", Spin, "Samples", 232, 32, 41, 22},
    {"Label5", "points.caption", Label, "Points Used", 280, 32, 57, 13},
    {"Label6", "results.sine.caption", Label, "Sine (x)", 256, 104, 35, 13},
    {"Edit3", "results.sine", Edit, "Sine (x)", 296, 104, 89, 21},
    {"Label7", "results.error.caption", Label, "Error", 264, 136, 22, 13},
    {"Edit4", "results.error", Edit, "Error", 296, 136, 89, 21},
    {"Label8", "results.iterations.caption", Label, "Iterations", 88, 136, 43, 13},
    {"Edit5", "results.iterations", Edit, "Iterations", 144, 136, 33, 21},
};

} // namespace

std::span<const ControlPlace> WindowLayout() {
    return kLayout;
}

const ControlPlace& PlaceOf(std::string_view name) {
    // Matches the first field exactly ("Edit4"), not the role ("results.error").
    const auto* place = std::find_if(std::begin(kLayout), std::end(kLayout),
                                     [&](const ControlPlace& p) { return p.name == name; });
    if (place == std::end(kLayout))
        throw std::out_of_range("no control " + std::string(name) + " in the window's layout");
    return *place;
}

} // namespace kelmora
