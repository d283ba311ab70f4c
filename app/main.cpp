// Start-up: the decimal mark from the regional settings, the application's title and icon,
// the main window created hidden, then the event loop until the window is closed.
#include "DecimalMarkSetting.h"
#include "Form2.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ReadDecimalMark();
    QApplication::setWindowIcon(QIcon(":/icons/kelmora.png"));
    QGuiApplication::setDesktopFileName("io.github.kelmora.Kelmora");

    TForm2 window;
    window.show();
    return QApplication::exec();
}
