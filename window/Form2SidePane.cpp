// The side pane beside the controls: its handle and shortcut, its three views (the plot, the
// working and the convergence), opening and closing it, and what it shows after each
// calculation.
#include "window/Form2.h"

#include "plot/PlotPane.h"
#include "window/ConvergencePane.h"
#include "window/WorkingPane.h"

#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <utility>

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
        sideViews_->addTab(tr("Convergence"));
        sideViews_->setToolTip(tr("The plot of the last calculation; its working: the rows "
                                  "taken, each term, the running sum and the error bound; or "
                                  "its convergence: the estimate with every points count"));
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

ConvergencePane* TForm2::Convergence() {
    if (!convergence_) {
        convergence_ = new ConvergencePane(this);
        convergence_->hide();
        convergence_->SetTopInset(SideViews()->sizeHint().height());
        convergence_->SetConvergence(session_->LastConvergence());
    }
    return convergence_;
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
    const int view = views->currentIndex();
    if (shown && view == WorkingView)
        Working();
    else if (shown && view == ConvergenceView)
        Convergence();
    else if (shown)
        Plot();
    views->setGeometry(area.left(), 0, std::min(area.width(), views->sizeHint().width()),
                       views->sizeHint().height());
    views->setVisible(shown);
    views->raise();
    const std::pair<QWidget*, int> panes[] = {
        {plot_, PlotView}, {working_, WorkingView}, {convergence_, ConvergenceView}};
    for (const auto& [pane, index] : panes)
        if (pane) {
            pane->setGeometry(area);
            pane->setVisible(shown && view == index);
        }
}

void TForm2::UpdateSidePanes() {
    if (plot_)
        plot_->SetInput(session_->PlotNow());
    if (working_)
        working_->SetWorking(session_->LastWorkingTexts());
    if (convergence_)
        convergence_->SetConvergence(session_->LastConvergence());
}
