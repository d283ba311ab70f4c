// Draws the application icon at any size: a sine curve through sample dots on a blue tile.
// Run at build time to produce the PNG sizes; icons/kelmora.svg is the same drawing.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <QFile>

#include <cmath>
#include <cstdio>

namespace {

QImage Draw(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    QLinearGradient tile(0, 0, 0, 64);
    tile.setColorAt(0, QColor(0x2f, 0x6f, 0xb5));
    tile.setColorAt(1, QColor(0x1c, 0x45, 0x7a));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    p.setPen(QPen(QColor(255, 255, 255, 80), 1.5));
    p.drawLine(QPointF(8, 32), QPointF(56, 32));
    QPainterPath curve;
    for (int i = 0; i <= 48; ++i) {
        const QPointF point(8 + i, 32 - 18 * std::sin(i / 48.0 * 2 * M_PI));
        i == 0 ? curve.moveTo(point) : curve.lineTo(point);
    }
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xc8, 0x3d));
    for (int k = 0; k <= 6; ++k)
        p.drawEllipse(QPointF(8 + 8 * k, 32 - 18 * std::sin(k / 6.0 * 2 * M_PI)), 3.2, 3.2);
    return image;
}

// The pixels as a C initializer of 0xAARRGGBB words, for an icon that needs no decoding.
bool SaveAsInitializer(const QImage& drawing, const QString& path) {
    const QImage image = drawing.convertToFormat(QImage::Format_ARGB32);
    QByteArray text;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            text += QByteArray::number(line[x], 16).rightJustified(8, '0').prepend("0x") + "u,";
        text += '\n';
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

int main(int argc, char* argv[]) {
    // usage: kelmora_icon_art SIZE FILE [SIZE FILE ...]; a FILE ending in ".inc" gets the pixels
    // as a C initializer, any other an image in the format its suffix names
    for (int i = 1; i + 1 < argc; i += 2) {
        const QImage image = Draw(std::atoi(argv[i]));
        const QString path = QString::fromLocal8Bit(argv[i + 1]);
        if (!(path.endsWith(".inc") ? SaveAsInitializer(image, path) : image.save(path))) {
            std::fprintf(stderr, "cannot write %s\n", argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
