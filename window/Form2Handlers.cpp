// The window's four event handlers: thin steps between the controls and the core.
#include "window/Form2.h"

#include "core/CalcState.h"
#include "core/Errors.h"
#include "core/Lagrange.h"
#include "core/NumberText.h"
#include "core/ResultTexts.h"
#include "widgets/SpinEdit.h"
#include "widgets/StringGrid.h"
#include "widgets/TextBridge.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

using namespace kelmora;

namespace {

void Show(QLineEdit* edit, const std::string& text) {
    edit->setText(FromCore(text));
}

double CellNumber(const StringGrid* grid, int column, int row) {
    return ParseNumber(ToCore(grid->Cell(column, row)));
}

// One more than a count, stopping at the end of the 32-bit range instead of overflowing.
std::int32_t OneMore(std::int32_t count) {
    return count == std::numeric_limits<std::int32_t>::max() ? count : count + 1;
}

} // namespace

void TForm2::FormShow() {
    StringGrid1->SetCell(1, 0, "x value");
    StringGrid1->SetCell(2, 0, "y value");
    for (std::int32_t k = 0; k < SampleCapacity; ++k) {
        StringGrid1->SetCell(0, k + 1, FromCore(FormatNumber("%d", k)));
        FillDefaultSample(k);
        StringGrid1->SetCell(1, k + 1, FromCore(FormatNumber("%3.0f", SampleX[k])));
        StringGrid1->SetCell(2, k + 1, FromCore(FormatNumber("%8.6f", SampleY[k])));
    }
    SpinEdit2->SetMinValue(3);
    SpinEdit2->SetMaxValue(17);
    SpinEdit2->SetValue(5); // runs SpinEdit2Change, nested
}

void TForm2::Button1Click() {
    lastWorking_.reset();
    SampleCount = SpinEdit2->Value();
    for (std::int32_t r = 1; r <= SampleCount; ++r) {
        // at(): the spin box keeps the count within the table; never read past it regardless.
        SampleX.at(static_cast<std::size_t>(r - 1)) = CellNumber(StringGrid1, 1, r);
        SampleY.at(static_cast<std::size_t>(r - 1)) = CellNumber(StringGrid1, 2, r);
    }
    PointsUsed = SpinEdit1->Value();
    try {
        XValue = ParseNumber(ToCore(Edit1->text()));
    } catch (const Error&) {
        Edit1->setText("0");
        XValue = 0;
    }
    YEstimate = LagrangeInterpolate(PointsUsed, SampleX, XValue, SampleY, &lastWorking_.emplace());
    const ResultTexts results = FormatResults(XValue, YEstimate, StepCount);
    Show(Edit2, results.estimate);
    Show(Edit3, results.sine);
    Show(Edit4, results.error);
    Show(Edit5, results.steps);
}

void TForm2::SpinEdit1Change() {
    const std::int32_t points = SpinEdit1->Value();
    const std::int32_t rows = SpinEdit2->Value();
    if (points > rows)
        SpinEdit1->SetValue(SpinEdit2->Value());
}

void TForm2::SpinEdit2Change() {
    const std::int32_t rows = SpinEdit2->Value();
    const std::int32_t points = SpinEdit1->Value();
    if (rows <= points)
        SpinEdit2->SetValue(OneMore(SpinEdit1->Value()));
    SampleCount = SpinEdit2->Value();
    SpinEdit1->SetMaxValue(std::max(SampleCount, std::numeric_limits<std::int32_t>::min() + 1) - 1);
}
