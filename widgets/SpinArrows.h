#pragma once

#include <QTimer>
#include <QWidget>

// The up/down arrow pair of a spin box. A press repeats its step 400 ms later and then every
// 100 ms while the pointer stays over the pressed arrow; the release over it steps once more,
// so a short click is exactly one step.
class SpinArrows : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 15;
    static constexpr int kHeight = 17;
    static constexpr int kFirstRepeatMs = 400;
    static constexpr int kRepeatMs = 100;

    explicit SpinArrows(QWidget* parent);

    QRect UpRect() const;
    QRect DownRect() const;

signals:
    void Pressed();      // before any step: the owner takes the focus
    void Step(int sign); // +1 for the upper arrow, -1 for the lower

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int ArrowAt(QPoint pos) const;
    void Repeat();

    QTimer repeat_;
    int pressed_ = 0; // +1 up, -1 down, 0 none
    bool pointerOverPressed_ = false;
};
