/*
 * Draws two stacked arrows and turns the mouse into Step signals. A press on an arrow sets
 * pressed_ and starts repeat_; moves only record whether the pointer is still over that arrow, and
 * the release ends the press. The value being stepped is left to whoever receives the signals.
 */
#include "widgets/SpinArrows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

SpinArrows::SpinArrows(QWidget* parent) : QWidget(parent) {
    setFixedSize(kWidth, kHeight);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    repeat_.setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5% early
    connect(&repeat_, &QTimer::timeout, this, &SpinArrows::Repeat);
}

QRect SpinArrows::UpRect() const {
    return {0, 0, kWidth, kHeight / 2};
}
// Takes the odd pixel: of 17 rows the upper arrow gets 0 to 7, the lower 8 to 16.
QRect SpinArrows::DownRect() const {
    return {0, kHeight / 2, kWidth, kHeight - kHeight / 2};
}

int SpinArrows::ArrowAt(QPoint pos) const {
    if (UpRect().contains(pos))
        return 1;
    if (DownRect().contains(pos))
        return -1;
    return 0;
}

void SpinArrows::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = ArrowAt(event->position().toPoint());
    if (pressed_ == 0)
        return;
    pointerOverPressed_ = true;
    emit Pressed();
    repeat_.start(kFirstRepeatMs);
    update();
}

void SpinArrows::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ == 0)
        return;
    const bool over = ArrowAt(event->position().toPoint()) == pressed_;
    if (over != pointerOverPressed_) {
        pointerOverPressed_ = over;
        update();
    }
}

void SpinArrows::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || pressed_ == 0)
        return;
    repeat_.stop();
    const int sign = pressed_;
    const bool over = ArrowAt(event->position().toPoint()) == pressed_;
    // Cleared before Step is emitted, so a receiver finds the press already over; sign keeps the
    // direction.
    pressed_ = 0;
    update();
    if (over)
        emit Step(sign);
}

// The timer runs on while the pointer is away, so steps resume when it returns. A press released
// over the arrow after 650 ms steps at 400, 500 and 600 ms and on release, four in all.
void SpinArrows::Repeat() {
    repeat_.setInterval(kRepeatMs);
    if (pressed_ != 0 && pointerOverPressed_)
        emit Step(pressed_);
}

void SpinArrows::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int sign : {1, -1}) {
        QStyleOptionButton bevel;
        bevel.initFrom(this);
        bevel.rect = sign > 0 ? UpRect() : DownRect();
        const bool down = pressed_ == sign && pointerOverPressed_;
        bevel.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &bevel, &painter, this);
        QStyleOption arrow = bevel;
        arrow.rect = bevel.rect.adjusted(3, 2, -3, -2).translated(down ? 1 : 0, down ? 1 : 0);
        style()->drawPrimitive(sign > 0 ? QStyle::PE_IndicatorArrowUp
                                        : QStyle::PE_IndicatorArrowDown,
                               &arrow, &painter, this);
    }
}
