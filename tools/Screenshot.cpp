// Renders the main window after a calculation at 30 degrees to a PNG, headless; with a second
// file, the window again with the plot open; with a third, with the working open; with a fourth
// and a fifth, after a calculation at 50 degrees over 17 rows with 6 points, the convergence and
// the plot with its basis polynomials; with a sixth, back at 5 rows and 3 points, the check of a
// student's answer with a term that differs; with a seventh, that exercise's report as a PDF.
// usage: kelmora_screenshot FILE.png [PLOT.png [WORKING.png [CONVERGENCE.png BASIS.png
//        [CHECK.png [REPORT.pdf]]]]]
#include "plotpane/PlotPane.h"
#include "widgets/PushButton.h"
#include "widgets/SpinEdit.h"
#include "window/CheckPane.h"
#include "window/Form2.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPageSize>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    TForm2 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::qWait(100); // let the layout settle
    QTest::keyClicks(window.Edit1, "30");
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    if (!window.grab().save(QString::fromLocal8Bit(argv[1])))
        return 1;
    if (argc < 3)
        return 0;
    window.TogglePlot();
    // The pane's default width, however narrow the headless screen.
    window.resize(TForm2::StatedSize().width() + TForm2::PlotWidth, window.height());
    QTest::qWait(100);
    if (!window.grab().save(QString::fromLocal8Bit(argv[2])))
        return 1;
    if (argc < 4)
        return 0;
    window.SideViews()->setCurrentIndex(TForm2::WorkingView);
    QTest::qWait(100);
    if (!window.grab().save(QString::fromLocal8Bit(argv[3])))
        return 1;
    if (argc < 6)
        return 0;
    window.SpinEdit2->SetValue(17);
    window.SpinEdit1->SetValue(6);
    window.Edit1->setText("50");
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    window.SideViews()->setCurrentIndex(TForm2::ConvergenceView);
    QTest::qWait(100);
    if (!window.grab().save(QString::fromLocal8Bit(argv[4])))
        return 1;
    window.SideViews()->setCurrentIndex(TForm2::PlotView);
    window.Plot()->BasisToggle->setChecked(true);
    QTest::qWait(100);
    if (!window.grab().save(QString::fromLocal8Bit(argv[5])))
        return 1;
    if (argc < 7)
        return 0;
    window.SpinEdit1->SetValue(3);
    window.SpinEdit2->SetValue(5);
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    window.SideViews()->setCurrentIndex(TForm2::CheckView);
    CheckPane* check = window.Check();
    check->Estimate->setText("-0.5316");
    const char* terms[] = {"0.241046", "-0.649519", "-0.123101"};
    for (int r = 0; r < check->Terms->rowCount() && r < 3; ++r)
        check->Terms->item(r, 2)->setText(terms[r]);
    QTest::keyClick(check->Estimate, Qt::Key_Return);
    QTest::qWait(100);
    if (!window.grab().save(QString::fromLocal8Bit(argv[6])))
        return 1;
    return argc < 8 || window.SaveReport(QString::fromLocal8Bit(argv[7]), QPageSize::A4) ? 0 : 1;
}
