// The Calculate command in process: from the click to the results written, with all 17 rows
// and 16 points.
#include "plotpane/PlotPane.h"
#include "widgets/PushButton.h"
#include "widgets/SpinEdit.h"
#include "widgets/StringGrid.h"
#include "window/Form2.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

static void BM_CalculateCommand(benchmark::State& state) {
    TForm2 form;
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    form.SpinEdit2->SetValue(17);
    form.SpinEdit1->SetValue(16);
    form.Edit1->setText("170");
    for (auto _ : state)
        form.Button1->click();
    if (form.Edit5->text() != "538")
        state.SkipWithError("unexpected step count");
}
BENCHMARK(BM_CalculateCommand)->Unit(benchmark::kMicrosecond);

// The plot after a Calculate: the curves recomputed (one evaluation per pixel column, all 17
// rows and 16 points) and the pane repainted.
static void BM_PlotAfterCalculate(benchmark::State& state) {
    TForm2 form;
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    // The pane at its full width, whatever the screen (TogglePlot keeps within the screen).
    form.resize(TForm2::StatedSize().width() + TForm2::PlotWidth, TForm2::StatedSize().height());
    form.SpinEdit2->SetValue(17);
    form.SpinEdit1->SetValue(16);
    form.Edit1->setText("170");
    form.Button1->click();
    PlotPane* plot = form.Plot();
    const PlotInput input = plot->Input();
    for (auto _ : state) {
        plot->SetInput(input);
        plot->repaint();
    }
    state.counters["columns"] = plot->width();
}
BENCHMARK(BM_PlotAfterCalculate)->Unit(benchmark::kMillisecond);

// A paste into the grid from a huge clipboard, and the grid repainted: 10 MB of lines
// (argument 0: only the 19 x 2 cells that fit are read) or one line of 10 MB with no separator
// (argument 1: one cell takes it all, as pasting into the cell's editor would).
static void BM_PasteHugeClipboard(benchmark::State& state) {
    TForm2 form;
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    const QString text = state.range(0) == 0 ? QString("1.5\t2.5\n").repeated(10 << 20 >> 3)
                                             : QString(10 << 20, u'7');
    QApplication::clipboard()->setText(text);
    for (auto _ : state) {
        form.StringGrid1->SetCurrentCell(1, 1);
        form.StringGrid1->PasteBlock();
        form.StringGrid1->viewport()->repaint();
    }
}
BENCHMARK(BM_PasteHugeClipboard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
