// The side pane beside the controls: its handle and shortcut, its two views (the plot and the
// working), opening and closing it, and what it shows after each calculation.
#include "window/Form2.h"

#include "plot/PlotPane.h"
#include "window/WorkingPane.h"

#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

QKeySequence TForm2::PlotShortcut() {
    return QKeySequence(Qt::CTRL | Qt::Key_P);
}

void TForm2::CreatePlotHandle() {
    // A slim handle in the empty strip right of the controls; no tab stop, so the stated tab
    // order stays as it is.
    PlotHandle = new QToolButton(this);
    PlotHandle->setObjectName("PlotHandle");
    PlotHandle->setAccessibleName("Plot");
    PlotHandle->setFocusPolicy(Qt::NoFocus);
    PlotHandle->setArrowType(Qt::RightArrow);
    PlotHandle->setGeometry(ControlsExtent().width() + 3, 262, 15, 56);
    connect(PlotHandle, &QToolButton::clicked, this, [this] { TogglePlot(); });
    auto* shortcut = new QShortcut(PlotShortcut(), this);
    connect(shortcut, &QShortcut::activated, this, [this] { TogglePlot(); });
}

QTabBar* TForm2::SideViews() {
    if (!sideViews_) {
        sideViews_ = new QTabBar(this);
        sideViews_->setObjectName("SideViews");
        sideViews_->setAccessibleName("Side pane views");
        sideViews_->addTab(tr("Plot"));
        sideViews_->addTab(tr("Working"));
        sideViews_->setToolTip(tr("The plot of the last calculation, or its working: the rows "
                                  "taken, each term and the running sum"));
        sideViews_->setDrawBase(false);
        sideViews_->hide();
        connect(sideViews_, &QTabBar::currentChanged, this, [this] { LayOut(); });
    }
    return sideViews_;
}

PlotPane* TForm2::Plot() {
    if (!plot_) {
        plot_ = new PlotPane(this);
        plot_->hide();
        plot_->SetTopInset(SideViews()->sizeHint().height());
        plot_->SetInput(session_->PlotNow());
    }
    return plot_;
}

WorkingPane* TForm2::Working() {
    if (!working_) {
        working_ = new WorkingPane(this);
        working_->hide();
        working_->SetTopInset(SideViews()->sizeHint().height());
        working_->SetWorking(session_->LastWorkingTexts());
    }
    return working_;
}

bool TForm2::SidePaneShown() const {
    return sideViews_ && !sideViews_->isHidden();
}

bool TForm2::PlotShown() const {
    return plot_ && !plot_->isHidden();
}

bool TForm2::WorkingShown() const {
    return working_ && !working_->isHidden();
}

void TForm2::TogglePlot() {
    const int stated = StatedSize().width();
    if (SidePaneShown()) {
        const bool narrowBefore =
            widthBeforePlot_ > 0 && widthBeforePlot_ < stated + PlotMinimumWidth;
        resize(narrowBefore ? widthBeforePlot_ : stated, height());
        widthBeforePlot_ = 0;
        return;
    }
    widthBeforePlot_ = width();
    int target = stated + PlotWidth;
    if (const QScreen* where = screen()) {
        // Kept inside the screen's available area, moved left when it would run past it.
        const QRect available = where->availableGeometry();
        const int frame = frameGeometry().width() - width();
        target = std::max(std::min(target, available.width() - frame), stated + PlotMinimumWidth);
        const int overflow = frameGeometry().left() + frame + target - available.right() - 1;
        if (overflow > 0)
            move(std::max(available.left(), x() - overflow), y());
    }
    resize(target, height());
}

void TForm2::LayOutSidePane(bool shown) {
    if (!shown && !sideViews_)
        return; // never opened: nothing is built
    const QRect area(StatedSize().width(), 0, width() - StatedSize().width(), height());
    QTabBar* views = SideViews();
    const bool onWorking = views->currentIndex() == WorkingView;
    if (shown && onWorking)
        Working();
    else if (shown)
        Plot();
    views->setGeometry(area.left(), 0, std::min(area.width(), views->sizeHint().width()),
                       views->sizeHint().height());
    views->setVisible(shown);
    views->raise();
    if (plot_) {
        plot_->setGeometry(area);
        plot_->setVisible(shown && !onWorking);
    }
    if (working_) {
        working_->setGeometry(area);
        working_->setVisible(shown && onWorking);
    }
}

void TForm2::UpdateSidePanes() {
    if (plot_)
        plot_->SetInput(session_->PlotNow());
    if (working_)
        working_->SetWorking(session_->LastWorkingTexts());
}
