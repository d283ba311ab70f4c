#include "Startup.h"

#include "DecimalMarkSetting.h"

#include <QApplication>
#include <QIcon>

void PrepareApplication() {
    ReadDecimalMark();
    QApplication::setWindowIcon(QIcon(":/icons/kelmora.png"));
    QGuiApplication::setDesktopFileName("io.github.kelmora.Kelmora");
}
