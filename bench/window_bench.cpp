// The Calculate command in process: from the click to the results written, with all 17 rows
// and 16 points.
#include "Form2.h"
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

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
