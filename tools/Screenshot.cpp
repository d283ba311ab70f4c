// Renders the main window after a calculation at 30 degrees to a PNG, headless; with a second
// file, the window again with the plot open; with a third, with the working open.
// usage: kelmora_screenshot FILE.png [PLOT.png [WORKING.png]]
#include "widgets/PushButton.h"
#include "window/Form2.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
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
    QTest::qWait(100);
    if (!window.grab().save(QString::fromLocal8Bit(argv[2])))
        return 1;
    if (argc < 4)
        return 0;
    window.SideViews()->setCurrentIndex(TForm2::WorkingView);
    QTest::qWait(100);
    return window.grab().save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
