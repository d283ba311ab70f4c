/*
 * Lays the report out as an HTML document and paints it on a single PDF page, choosing the paper
 * from the locale when asked. The page is set up first, because its printable size in pixels
 * decides the width of the text and how far the drawing must shrink.
 */
#include "window/ReportWriter.h"
#include "window/UiString.h"

#include "widgets/TextBridge.h"

#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

QPageSize::PageSizeId UsersPaper() {
    // British imperial units are a separate value in Qt, so they get A4.
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                      : QPageSize::A4;
}

bool WriteReportPdf(const QString& path, const std::vector<kelmora::ReportSection>& sections,
                    const QImage& plot, QPageSize::PageSizeId size) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(size));
    writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    writer.setResolution(96);
    writer.setTitle(FromCore(std::string(kelmora::ReportTitle)));
    writer.setCreator(UiString("WindowTitle"));
    // Read after size, margins and resolution, since it depends on all three: A4 is 210 mm wide,
    // less 24 mm of margins, about 703 pixels at 96 per inch.
    const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());

    QTextDocument document;
    document.setDefaultStyleSheet(FromCore(std::string(kelmora::ReportStyle)));
    QFont font("DejaVu Sans");
    font.setPointSizeF(8.5);
    // No ligatures, so that the PDF's text reads back (and copies) letter for letter:
    // "differs", not "di\uFB00ers".
    font.setStyleStrategy(QFont::PreferNoShaping);
    document.setDefaultFont(font);
    std::string plotMarkup;
    if (!plot.isNull()) {
        // The address is only a key that the img tag below repeats; the picture comes from memory.
        // A null plot adds neither picture nor markup.
        document.addResource(QTextDocument::ImageResource, QUrl("kelmora:plot.png"), plot);
        plotMarkup = "<p><img src=\"kelmora:plot.png\" width=\"" + std::to_string(plot.width()) +
                     "\" height=\"" + std::to_string(plot.height()) + "\"></p>";
    }
    document.setHtml(FromCore(kelmora::ReportHtml(sections, plotMarkup)));
    document.setTextWidth(page.width());
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // Taller than the page: drawn smaller, at the page's width, so that all of it fits.
    const double height = document.size().height();
    // A page 1000 high and a document 1250 high give 0.8. The text is then laid out at 1.25 page
    // widths, so that after scaling it fills the width again. The inner max keeps an empty
    // document from dividing by zero.
    const double scale = std::min(1.0, page.height() / std::max(1.0, height));
    if (scale < 1.0) {
        document.setTextWidth(page.width() / scale);
        painter.scale(scale, scale);
    }
    document.drawContents(&painter);
    return painter.end();
}
