// The Calculate command in process: from the click to the results written, with all 17 rows
// and 16 points.
#include "Form2.h"
#include "PlotPane.h"
#include "PushButton.h"
#include "SpinEdit.h"

#include <QApplication>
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

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
