#include "plotpane/PlotPane.h"

#include "numbers/NumberText.h"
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
#include <cmath>
#include <limits>

namespace {

constexpr int kLeft = 58, kRight = 14, kTop = 30, kGap = 34, kBottom = 44;

// One axis: a value range mapped onto a pixel range, with round tick steps.
struct Axis {
    double low, high;
    double pixelLow, pixelHigh; // pixelLow is where `low` lands

    // In halves: the span of any two finite doubles is then finite too.
    double Map(double v) const {
        return pixelLow + (v / 2 - low / 2) / (high / 2 - low / 2) * (pixelHigh - pixelLow);
    }
    double Step() const {
        const double raw = (high / 2 - low / 2) / 2.5;
        const double power = std::pow(10.0, std::floor(std::log10(raw)));
        for (double m : {1.0, 2.0, 5.0})
            if (m * power >= raw)
                return m * power;
        return 10 * power;
    }
    int Decimals() const {
        return std::clamp(static_cast<int>(-std::floor(std::log10(Step()) + 1e-9)), 0, 6);
    }
};

// The value range of some runs, never empty, with a little room above and below.
Axis ValueAxis(const std::vector<PlotRun>& runs, const PlotRun& extra, double top, double bottom) {
    double low = 0, high = 0;
    bool any = false;
    auto take = [&](const PlotPoint& p) {
        if (!std::isfinite(p.y))
            return;
        low = any ? std::min(low, p.y) : p.y;
        high = any ? std::max(high, p.y) : p.y;
        any = true;
    };
    for (const PlotRun& run : runs)
        std::for_each(run.begin(), run.end(), take);
    std::for_each(extra.begin(), extra.end(), take);
    if (!(high > low)) {
        low -= 1;
        high += 1;
    }
    const double room = (high / 2 - low / 2) / 6;
    const double most = std::numeric_limits<double>::max();
    return {std::max(low - room, -most), std::min(high + room, most), bottom, top};
}

QString Label(double value, int decimals, char mark) {
    return FromCore(kelmora::FormatDecimals(value, decimals, mark));
}

void DrawRuns(QPainter& painter, const std::vector<PlotRun>& runs, const Axis& x, const Axis& y) {
    for (const PlotRun& run : runs) {
        QPainterPath path;
        bool started = false;
        for (const PlotPoint& p : run) {
            const QPointF point(x.Map(p.x), std::clamp(y.Map(p.y), -1e4, 1e4));
            if (started)
                path.lineTo(point);
            else
                path.moveTo(point);
            started = true;
        }
        painter.drawPath(path);
    }
}

void DrawFrame(QPainter& painter, const QRectF& area, const Axis& x, const Axis& y,
               const QPalette& palette, bool xLabels, char mark) {
    painter.setPen(QPen(palette.color(QPalette::Mid), 0));
    painter.drawRect(area);
    const QFontMetricsF metrics(painter.font());
    const double yStep = y.Step();
    for (double v = std::ceil(y.low / yStep) * yStep; v <= y.high; v += yStep) {
        const double py = y.Map(v);
        painter.setPen(QPen(palette.color(QPalette::Midlight), 0, Qt::DotLine));
        painter.drawLine(QPointF(area.left(), py), QPointF(area.right(), py));
        painter.setPen(palette.color(QPalette::WindowText));
        const QString text = Label(std::abs(v) < yStep / 1e6 ? 0.0 : v, y.Decimals(), mark);
        painter.drawText(QRectF(0, py - metrics.height() / 2, area.left() - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, text);
    }
    const double xStep = x.Step();
    for (double v = std::ceil(x.low / xStep) * xStep; v <= x.high; v += xStep) {
        const double px = x.Map(v);
        painter.setPen(QPen(palette.color(QPalette::Midlight), 0, Qt::DotLine));
        painter.drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
        if (xLabels) {
            painter.setPen(palette.color(QPalette::WindowText));
            painter.drawText(QRectF(px - 40, area.bottom() + 2, 80, metrics.height()),
                             Qt::AlignHCenter | Qt::AlignTop,
                             Label(std::abs(v) < xStep / 1e6 ? 0.0 : v, x.Decimals(), mark));
        }
    }
}

} // namespace

PlotPane::PlotPane(QWidget* parent) : QWidget(parent) {
    setObjectName("PlotPane");
    setAccessibleName("Interpolation plot");
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setToolTip("The sine, the samples and the estimate curve of the last calculation; "
               "right-click to copy or save the image");
    BasisToggle = new QCheckBox(FromCore(std::string(BasisToggleCaption)), this);
    BasisToggle->setObjectName("BasisToggle");
    BasisToggle->setToolTip("Draws L0 ... Ln-1 of the window the angle chose, each 1 at its own "
                            "row and 0 at the others: the estimate is the sum of the rows' y "
                            "times these");
    connect(BasisToggle, &QCheckBox::toggled, this, [this] { Invalidate(); });
    PlaceToggle();
}

void PlotPane::PlaceToggle() {
    // In the strip above the drawing, right of the view tabs.
    BasisToggle->adjustSize();
    BasisToggle->move(width() - kRight - BasisToggle->width(),
                      std::max((topInset_ - BasisToggle->height()) / 2, 0));
}

const PlotBasis& PlotPane::Basis() {
    if (!basisValid_) {
        basis_ = BasisToggle->isChecked()
                     ? ComputeBasis(input_, Data(), std::max(width() - kLeft - kRight, 2))
                     : PlotBasis{};
        basisValid_ = true;
    }
    return basis_;
}

void PlotPane::SetInput(const PlotInput& input) {
    input_ = input;
    Invalidate();
}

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
        data_ = ComputePlot(input_, std::max(width() - kLeft - kRight, 2));
        dataValid_ = true;
    }
    return data_;
}

void PlotPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceToggle();
    Invalidate();
}

void PlotPane::SetTopInset(int inset) {
    topInset_ = inset;
    PlaceToggle();
    update();
}

void PlotPane::paintEvent(QPaintEvent*) {
    const PlotData& data = Data();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, topInset_);
    const int height = this->height() - topInset_;
    const QPalette& pal = palette();
    const QFontMetricsF metrics(painter.font());

    const double plotBottom = height - kBottom - (data.notice.empty() ? 0 : metrics.height());
    const double usable = std::max(plotBottom - kTop - kGap, 40.0);
    const QRectF main(kLeft, kTop, std::max(width() - kLeft - kRight, 10), usable * 0.68);
    const QRectF lower(kLeft, main.bottom() + kGap, main.width(), usable * 0.32);

    const Axis x{data.xMin, data.xMax, main.left(), main.right()};
    PlotRun samples;
    const auto count = data.inWindow.size();
    for (std::size_t k = 0; k < count; ++k)
        samples.push_back({input_.xs[k], input_.ys[k]});
    PlotRun extra = samples;
    extra.insert(extra.end(), data.sine.begin(), data.sine.end());
    const Axis yMain = ValueAxis(data.estimate, extra, main.top(), main.bottom());
    const Axis yError = ValueAxis(data.error, {}, lower.top(), lower.bottom());

    DrawFrame(painter, main, x, yMain, pal, false, input_.decimalMark);
    DrawFrame(painter, lower, x, yError, pal, true, input_.decimalMark);
    painter.setPen(pal.color(QPalette::WindowText));
    painter.drawText(
        QRectF(kLeft, lower.bottom() + metrics.height() + 2, main.width(), metrics.height()),
        Qt::AlignHCenter, "x in degrees");
    painter.drawText(
        QRectF(kLeft, lower.top() - metrics.height() - 2, main.width(), metrics.height()),
        Qt::AlignLeft, "Error (estimate - sine) x 100, in %");

    painter.save();
    painter.setClipRect(main);
    const QColor sineColour = pal.color(QPalette::WindowText);
    const QColor estimateColour = pal.color(QPalette::Highlight);
    painter.setPen(QPen(estimateColour, 2));
    DrawRuns(painter, data.estimate, x, yMain);
    painter.setPen(QPen(sineColour, 1, Qt::DashLine)); // over the estimate, which hugs it
    DrawRuns(painter, {data.sine}, x, yMain);
    const PlotBasis& basis = Basis();
    for (std::size_t i = 0; i < basis.curves.size(); ++i) {
        const QColor colour(QString::fromStdString(basis.colours[i]));
        painter.setPen(QPen(colour, 1.5));
        painter.setBrush(Qt::NoBrush);
        DrawRuns(painter, basis.curves[i], x, yMain);
        const QPointF at(x.Map(basis.rows[i].x), yMain.Map(basis.rows[i].y));
        painter.setBrush(colour);
        painter.drawPolygon(QPolygonF(
            {at + QPointF(0, -4), at + QPointF(4, 0), at + QPointF(0, 4), at + QPointF(-4, 0)}));
    }
    // Samples: those of the calculation's window larger and filled.
    for (std::size_t k = 0; k < count; ++k) {
        const QPointF at(x.Map(samples[k].x), yMain.Map(samples[k].y));
        if (data.inWindow[k]) {
            painter.setPen(QPen(estimateColour, 1.5));
            painter.setBrush(estimateColour);
            painter.drawEllipse(at, 4.5, 4.5);
        } else {
            painter.setPen(QPen(sineColour, 1));
            painter.setBrush(pal.color(QPalette::Base));
            painter.drawEllipse(at, 3, 3);
        }
    }
    if (input_.x) {
        const double px = x.Map(*input_.x);
        painter.setPen(QPen(pal.color(QPalette::Mid), 1, Qt::DashLine));
        painter.drawLine(QPointF(px, main.top()), QPointF(px, main.bottom()));
        if (input_.estimate) {
            painter.setPen(QPen(estimateColour, 2));
            painter.setBrush(pal.color(QPalette::Base));
            painter.drawRect(QRectF(px - 4, yMain.Map(*input_.estimate) - 4, 8, 8));
        }
        for (const PlotPoint& p : data.sine)
            if (p.x == *input_.x) { // the sine there: a cross
                const double py = yMain.Map(p.y);
                painter.setPen(QPen(sineColour, 1.5));
                painter.drawLine(QPointF(px - 5, py), QPointF(px + 5, py));
                painter.drawLine(QPointF(px, py - 5), QPointF(px, py + 5));
            }
    }
    painter.restore();

    painter.save();
    painter.setClipRect(lower);
    painter.setPen(QPen(pal.color(QPalette::Mid), 1));
    painter.drawLine(QPointF(lower.left(), yError.Map(0)), QPointF(lower.right(), yError.Map(0)));
    painter.setPen(QPen(QColor(200, 60, 60), 1.5));
    DrawRuns(painter, data.error, x, yError);
    painter.restore();

    // Legend and the reason for any gap.
    painter.setPen(pal.color(QPalette::WindowText));
    painter.drawText(QRectF(kLeft, 6, main.width(), metrics.height()), Qt::AlignLeft,
                     "- - sine   \u2014 estimate   \u25cf window   \u25cb samples   "
                     "\u25a1 + at x");
    if (!data.notice.empty())
        painter.drawText(
            QRectF(kLeft, height - metrics.height() - 4, main.width(), metrics.height()),
            Qt::AlignLeft, OnOneLine(FromCore(data.notice)));
}

QImage PlotPane::Render() {
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(QPalette::Base));
    render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground); // not the toggle
    return image;
}

void PlotPane::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction("Copy Image", this, [this] { CopyImage(); });
    menu.addAction("Save Image As\u2026", this, [this] { SaveImageAs(); });
    menu.addSeparator();
    QAction* basis = menu.addAction(BasisToggle->text(), BasisToggle, &QCheckBox::setChecked);
    basis->setCheckable(true);
    basis->setChecked(BasisToggle->isChecked());
    menu.exec(event->globalPos());
}

void PlotPane::CopyImage() {
    QApplication::clipboard()->setImage(Render());
}

bool PlotPane::SaveImage(const QString& path) {
    return Render().save(path, "PNG");
}

void PlotPane::SaveImageAs() {
    const QString path =
        QFileDialog::getSaveFileName(this, "Save Image As", "plot.png", "PNG image (*.png)");
    if (path.isEmpty())
        return;
    if (!SaveImage(path))
        QMessageBox::warning(this, ApplicationTitle(),
                             QString("The image could not be written to %1.").arg(path));
}
