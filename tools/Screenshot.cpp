// Renders the main window after a calculation at 30 degrees to a PNG, headless.
// usage: kelmora_screenshot FILE.png
#include "DecimalMarkSetting.h"
#include "Form2.h"
#include "PushButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    ReadDecimalMark();
    TForm2 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::qWait(100); // let the layout settle
    QTest::keyClicks(window.Edit1, "30");
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
