#include "app/Startup.h"

#include "window/WindowFont.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTimer>

#include <cstdint>
#include <iterator>

namespace {

constexpr std::uint32_t kStartIconPixels[] = {
#include "kelmora-32.inc"
};
static_assert(std::size(kStartIconPixels) == kStartIconSize * kStartIconSize);

QIcon StartIcon() {
    const QImage image(reinterpret_cast<const uchar*>(kStartIconPixels), kStartIconSize,
                       kStartIconSize, QImage::Format_ARGB32);
    return QIcon(QPixmap::fromImage(image));
}

// Gives the application its full-size icon once the first paint has happened: decoding the PNG
// and handing 256 x 256 pixels to the window manager is then off the path to the first frame.
class FullIconAfterFirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] {
                QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kelmora.png")));
            });
            deleteLater();
        }
        return false;
    }
};

} // namespace

void PrepareApplication() {
    // Set before any widget exists, so that the platform's default face is never loaded.
    QApplication::setFont(WindowFont(8));
    QApplication::setWindowIcon(StartIcon());
    qApp->installEventFilter(new FullIconAfterFirstPaint(qApp));
    QGuiApplication::setDesktopFileName("io.github.kelmora.Kelmora");
}
