/*
 * Paints the plot from a stored copy of the input and offers the same drawing as an image. New
 * input, a resize or a flip of the basis toggle drops two cached results, the curves and the
 * basis, and the next call to Data() or Basis() computes them again, be it for painting or for the
 * accessible description. Painting hands both to DrawPlot, which works out the positions in
 * pixels, so what is decided here is mainly pens, brushes, clipping and stacking order. Copying
 * and saving go through Render(), which runs the same paint event.
 */
#include "plotpane/PlotPane.h"
#include "plot/PlotTexts.h"

#include "plot/PlotPicture.h"
#include "widgets/ApplicationTitle.h"
#include "widgets/DisplayText.h"
#include "widgets/TextBridge.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Each run gets a path of its own, so no line bridges the gap between two runs. drawPath also
// fills with the painter's current brush, so callers must have no brush set, or the curve is
// filled like a closed shape.
void DrawRuns(QPainter& painter, const std::vector<PlotRun>& runs) {
    for (const PlotRun& run : runs) {
        QPainterPath path;
        for (const PlotPoint& p : run)
            if (path.elementCount() == 0)
                path.moveTo(p.x, p.y);
            else
                path.lineTo(p.x, p.y);
        painter.drawPath(path);
    }
}

QRectF RectOf(const PlotRect& r) {
    return {r.left, r.top, r.width, r.height};
}

QPointF PointOf(const PlotPoint& p) {
    return {p.x, p.y};
}

void DrawFrame(QPainter& painter, const QRectF& area, const std::vector<double>& lines,
               const std::vector<double>& xLines, const QPalette& palette) {
    // A pen of width 0 is cosmetic in Qt: it stays one pixel wide whatever the painter's scale.
    painter.setPen(QPen(palette.color(QPalette::Mid), 0));
    painter.drawRect(area);
    painter.setPen(QPen(palette.color(QPalette::Midlight), 0, Qt::DotLine));
    for (double y : lines)
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    for (double x : xLines)
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
}

} // namespace

PlotPane::PlotPane(QWidget* parent) : QWidget(parent) {
    setObjectName("PlotPane");
    setAccessibleName(Translated(PlotName));
    setFocusPolicy(Qt::NoFocus);
    // paintEvent paints no background itself; with this and the Base role, Qt fills the pane
    // before the drawing starts.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setToolTip(Translated(PlotHint));
    BasisToggle = new QCheckBox(Translated(BasisToggleCaption), this);
    BasisToggle->setObjectName("BasisToggle");
    BasisToggle->setToolTip(Translated(BasisToggleHint));
    connect(BasisToggle, &QCheckBox::toggled, this, [this] { Invalidate(); });
    PlaceToggle();
}

void PlotPane::PlaceToggle() {
    // At the bottom right of the strip above the drawing, under the owner's head row.
    BasisToggle->adjustSize();
    // The right edge meets that of the plot areas, which keep the same margin. With an inset of 40
    // and a toggle 20 high, its top is at 40 - 20 - 3 = 17, three pixels clear of the drawing;
    // with too small an inset it stays at 0 and overlaps the drawing's top.
    BasisToggle->move(width() - static_cast<int>(PlotRightMargin) - BasisToggle->width(),
                      std::max(topInset_ - BasisToggle->height() - 3, 0));
}

// Filled on demand like Data(), which it calls first when the toggle is on, so the basis always
// goes with the current curves and the same number of columns. With the toggle off, a default
// PlotBasis is cached instead.
const PlotBasis& PlotPane::Basis() {
    if (!basisValid_) {
        basis_ = BasisToggle->isChecked() ? ComputeBasis(input_, Data(), PlotColumns(width()))
                                          : PlotBasis{};
        basisValid_ = true;
    }
    return basis_;
}

void PlotPane::SetInput(const PlotInput& input) {
    input_ = input;
    Invalidate();
}

// Both flags must fall together, since the basis is computed from the curves. When the pane is
// visible, Describe() fills both caches again at once, and the paint that update() schedules then
// reuses them.
void PlotPane::Invalidate() {
    dataValid_ = false;
    basisValid_ = false;
    if (isVisible()) // a closed pane catches up when it is shown again
        Describe();
    update();
}

void PlotPane::Describe() {
    std::string description = DescribePlot(input_, Data());
    if (!Basis().description.empty())
        description += ". " + Basis().description;
    setAccessibleDescription(FromCore(description));
}

void PlotPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Describe();
}

const PlotData& PlotPane::Data() {
    if (!dataValid_) {
        data_ = ComputePlot(input_, PlotColumns(width()));
        dataValid_ = true;
    }
    return data_;
}

void PlotPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceToggle();
    // The curves are sampled once per pixel column, so a new width needs new samples.
    Invalidate();
}

// The inset only moves the drawing down and takes from its height. The sampling depends on the
// width alone, so the caches stay valid and a repaint is enough.
void PlotPane::SetTopInset(int inset) {
    topInset_ = inset;
    PlaceToggle();
    update();
}

void PlotPane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on y = 0 is the lower edge of the inset, which is why DrawPlot gets the height
    // less the inset.
    painter.translate(0, topInset_);
    const QPalette& pal = palette();
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();
    const PlotPicture picture =
        DrawPlot(input_, Data(), Basis(), width(), height() - topInset_, line, true);
    const QRectF main = RectOf(picture.main);
    const QRectF lower = RectOf(picture.lower);

    DrawFrame(painter, main, picture.mainLines, picture.xLines, pal);
    DrawFrame(painter, lower, picture.lowerLines, picture.xLines, pal);
    painter.setPen(pal.color(QPalette::WindowText));
    // The box runs from the pane's left edge to label.x, so right alignment ends the text there:
    // with the areas starting at 58, label.x is 52. Half a line above and below centres it on its
    // tick.
    for (const PlotLabel& label : picture.yLabels)
        painter.drawText(QRectF(0, label.y - line / 2, label.x, line),
                         Qt::AlignRight | Qt::AlignVCenter, FromCore(label.text));
    for (const PlotLabel& label : picture.xLabels)
        painter.drawText(QRectF(label.x - 40, label.y, 80, line), Qt::AlignHCenter | Qt::AlignTop,
                         FromCore(label.text));
    painter.drawText(QRectF(main.left(), picture.xCaption.y, main.width(), line), Qt::AlignHCenter,
                     FromCore(picture.xCaption.text));
    painter.drawText(QRectF(picture.errorCaption.x, picture.errorCaption.y, main.width(), line),
                     Qt::AlignLeft, FromCore(picture.errorCaption.text));

    painter.save();
    // The value axis is fitted to the samples, the sine and the estimate, but not to the basis.
    // Its curves can leave the area, and unclipped they would run across the error strip and the
    // captions.
    painter.setClipRect(main);
    const QColor sineColour = pal.color(QPalette::WindowText);
    const QColor estimateColour = pal.color(QPalette::Highlight);
    painter.setPen(QPen(estimateColour, 2));
    DrawRuns(painter, picture.estimate);
    painter.setPen(QPen(sineColour, 1, Qt::DashLine)); // over the estimate, which hugs it
    DrawRuns(painter, picture.sine);
    const PlotBasis& basis = Basis();
    // One index serves the curves, their rows and their colours, so the basis must hold a row and
    // a colour for each curve.
    for (std::size_t i = 0; i < picture.basis.size(); ++i) {
        const QColor colour(QString::fromStdString(basis.colours[i]));
        painter.setPen(QPen(colour, 1.5));
        // Clears the fill that the previous curve's diamond left behind; otherwise this curve
        // would be filled with that colour.
        painter.setBrush(Qt::NoBrush);
        DrawRuns(painter, picture.basis[i]);
        const QPointF at = PointOf(picture.basisRows[i]);
        painter.setBrush(colour);
        painter.drawPolygon(QPolygonF(
            {at + QPointF(0, -4), at + QPointF(4, 0), at + QPointF(0, 4), at + QPointF(-4, 0)}));
    }
    // Samples: those of the calculation's window larger and filled.
    for (const PlotSample& sample : picture.samples) {
        if (sample.inWindow) {
            painter.setPen(QPen(estimateColour, 1.5));
            painter.setBrush(estimateColour);
            painter.drawEllipse(PointOf(sample.at), 4.5, 4.5);
        } else {
            painter.setPen(QPen(sineColour, 1));
            painter.setBrush(pal.color(QPalette::Base));
            painter.drawEllipse(PointOf(sample.at), 3, 3);
        }
    }
    if (picture.angleX) {
        const double px = *picture.angleX;
        painter.setPen(QPen(pal.color(QPalette::Mid), 1, Qt::DashLine));
        painter.drawLine(QPointF(px, main.top()), QPointF(px, main.bottom()));
    }
    if (picture.estimateAt) {
        painter.setPen(QPen(estimateColour, 2));
        painter.setBrush(pal.color(QPalette::Base));
        const QPointF at = PointOf(*picture.estimateAt);
        painter.drawRect(QRectF(at.x() - 4, at.y() - 4, 8, 8));
    }
    // Drawn after the square, whose fill would hide it. Its arms reach 5 pixels and the square's
    // sides only 4, so both marks can be told apart where estimate and sine coincide.
    if (picture.sineAt) { // the sine at the angle: a cross
        const QPointF at = PointOf(*picture.sineAt);
        painter.setPen(QPen(sineColour, 1.5));
        painter.drawLine(at - QPointF(5, 0), at + QPointF(5, 0));
        painter.drawLine(at - QPointF(0, 5), at + QPointF(0, 5));
    }
    // Besides the clip, this takes back the brush set for the marks, so the error curve below is
    // drawn as a line without a fill.
    painter.restore();

    painter.save();
    painter.setClipRect(lower);
    painter.setPen(QPen(pal.color(QPalette::Mid), 1));
    // Zero need not lie within the strip: if the errors ran from 1 to 2 %, the axis would start
    // near 0.92 and this line would fall below the strip, where the clip drops it.
    painter.drawLine(QPointF(lower.left(), picture.zeroY), QPointF(lower.right(), picture.zeroY));
    painter.setPen(QPen(QColor(200, 60, 60), 1.5));
    DrawRuns(painter, picture.error);
    painter.restore();

    // Legend and the reason for any gap.
    painter.setPen(pal.color(QPalette::WindowText));
    painter.drawText(QRectF(picture.legend.x, picture.legend.y, main.width(), line), Qt::AlignLeft,
                     FromCore(picture.legend.text));
    if (!picture.notice.text.empty())
        painter.drawText(QRectF(picture.notice.x, picture.notice.y, main.width(), line),
                         Qt::AlignLeft, OnOneLine(FromCore(picture.notice.text)));
}

QImage PlotPane::Render() {
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels, while the ratio set on it keeps the painting in the
    // pane's own units: a pane of 400 x 300 at a ratio of 1.5 gives 600 x 450 pixels, filled
    // completely.
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(QPalette::Base));
    render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground); // not the toggle
    return image;
}

void PlotPane::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(Translated(CopyImageCaption), this, [this] { CopyImage(); });
    menu.addAction(Translated(SaveImageAsCaption), this, [this] { SaveImageAs(); });
    menu.addSeparator();
    // The action's triggered(bool) sets the check box, whose toggled signal then invalidates the
    // plot. Setting the initial check mark below does not emit triggered, so opening the menu
    // recomputes nothing.
    QAction* basis = menu.addAction(BasisToggle->text(), BasisToggle, &QCheckBox::setChecked);
    basis->setCheckable(true);
    basis->setChecked(BasisToggle->isChecked());
    menu.exec(event->globalPos());
}

void PlotPane::CopyImage() {
    QApplication::clipboard()->setImage(Render());
}

// The format is fixed, so the file holds a PNG whatever extension the path has.
bool PlotPane::SaveImage(const QString& path) {
    return Render().save(path, "PNG");
}

void PlotPane::SaveImageAs() {
    const QString path =
        QFileDialog::getSaveFileName(this, Translated(SaveImageAsTitle),
                                     Translated(SaveImageFileName), Translated(SaveImageFilter));
    // An empty path means that the dialog was cancelled, which is no failure to report.
    if (path.isEmpty())
        return;
    if (!SaveImage(path))
        QMessageBox::warning(this, ApplicationTitle(), Translated(ImageNotWritten).arg(path));
}
