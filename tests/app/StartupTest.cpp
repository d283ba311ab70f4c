#include "app/Startup.h"
#include "tests/GuiTest.h"
#include "window/WindowFont.h"

#include <QIcon>

// What start-up prepares before the main window exists: one font for every widget, and an icon
// that costs nothing before the first frame and is full-size after it.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void the_window_font_is_the_application_font_before_any_widget() {
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        PrepareApplication();
        QCOMPARE(QApplication::font(), WindowFont(8));
        QCOMPARE(QApplication::font().pointSize(), 8);
    }

    void the_small_icon_comes_first_and_the_full_one_after_the_first_paint() {
        const QIcon start = QApplication::windowIcon();
        QCOMPARE(start.availableSizes(), QList{QSize(kStartIconSize, kStartIconSize)});
        // The built-in pixels are the drawing: an opaque blue tile with the curve across it.
        const QImage pixels = start.pixmap(kStartIconSize).toImage();
        QCOMPARE(qAlpha(pixels.pixel(1, 1)), 0); // outside the tile's rounded corner
        QCOMPARE(qAlpha(pixels.pixel(16, 4)), 255);
        QVERIFY(qBlue(pixels.pixel(16, 4)) > qRed(pixels.pixel(16, 4)));

        TForm2 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(QApplication::windowIcon().availableSizes(), QList{QSize(256, 256)});
        QCOMPARE(window.windowIcon().availableSizes(), QList{QSize(256, 256)});
    }
};

KELMORA_GUI_TEST_MAIN(StartupTest)
#include "StartupTest.moc"
