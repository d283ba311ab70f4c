/*
 * Manages the widgets beside the controls: tabs, four views, a rule chooser and a report button,
 * each built when first needed and hidden until laid out. A tab change emits ViewChanged; the host
 * answers by calling LayOut, which builds the chosen view, places the head and hides the other
 * views. New results or a new rule go through Update, which reloads the views already built from
 * the session they share.
 */
#include "window/SidePane.h"
#include "window/UiString.h"

#include "plotpane/PlotPane.h"
#include "widgets/TextBridge.h"
#include "window/CheckPane.h"
#include "window/ConvergencePane.h"
#include "window/ReportWriter.h"
#include "window/RuleChooser.h"
#include "window/WorkingPane.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>
#include <utility>

// The host is the QObject parent of this object and the parent widget of what the accessors build,
// so Qt deletes them with it.
SidePane::SidePane(QWidget* host, kelmora::WindowSession& session)
    : QObject(host), host_(host), session_(session) {}

QTabBar* SidePane::Views() {
    if (!views_) {
        views_ = new QTabBar(host_);
        views_->setObjectName("SideViews");
        views_->setAccessibleName(UiString("SidePaneViews"));
        // The tabs go in the order of the view constants, which LayOut and CurrentViewName compare
        // with the tab index.
        views_->addTab(UiString("PlotTab"));
        views_->addTab(UiString("WorkingTab"));
        views_->addTab(UiString("ConvergenceTab"));
        views_->addTab(UiString("CheckTab"));
        views_->setToolTip(UiString("SidePaneHint"));
        views_->setDrawBase(false);
        views_->hide();
        // Connected after the tabs are added, because adding the first one changes the current
        // index and would emit ViewChanged while the bar is still being built.
        connect(views_, &QTabBar::currentChanged, this, &SidePane::ViewChanged);
    }
    return views_;
}

// Builds the rule chooser if need be, to measure it. The 6 extra pixels leave 3 above and 3 below
// it when LayOut centres it in the row.
int SidePane::SecondRowHeight() {
    return Rule()->sizeHint().height() + 6;
}

// The same for all the views, the plot included although it shows no rule, so their contents start
// at one height.
int SidePane::HeadHeight() {
    return Views()->sizeHint().height() + SecondRowHeight();
}

PlotPane* SidePane::Plot() {
    if (!plot_) {
        plot_ = new PlotPane(host_);
        plot_->hide();
        plot_->SetTopInset(HeadHeight());
        plot_->SetInput(session_.PlotNow());
    }
    return plot_;
}

WorkingPane* SidePane::Working() {
    if (!working_) {
        working_ = new WorkingPane(host_);
        working_->hide();
        working_->SetTopInset(HeadHeight());
        // Needs working_ already set, as ShowWorking uses it without a test.
        ShowWorking();
        connect(working_, &WorkingPane::FormChosen, this, [this](kelmora::FormKind kind) {
            session_.SetWorkingForm(kind);
            ShowWorking();
            // The tableau's entry names depend on the form, so a check view already built gets the
            // new ones.
            if (check_)
                check_->SetEntries(session_.TableauEntryNames());
        });
    }
    return working_;
}

ConvergencePane* SidePane::Convergence() {
    if (!convergence_) {
        convergence_ = new ConvergencePane(host_);
        convergence_->hide();
        convergence_->SetTopInset(HeadHeight());
        convergence_->SetConvergence(session_.LastConvergence(), session_.ConvergencePlaceholder());
    }
    return convergence_;
}

CheckPane* SidePane::Check() {
    if (!check_) {
        check_ = new CheckPane(host_);
        check_->hide();
        check_->SetTopInset(HeadHeight());
        check_->SetRows(session_.CheckWindowRows());
        check_->SetEntries(session_.TableauEntryNames());
        connect(check_, &CheckPane::CheckAsked, this, [this] {
            // The window's rows are set again before the typed values are read, so the check
            // starts from the present rows.
            check_->SetRows(session_.CheckWindowRows());
            check_->ShowResult(
                session_.Check(check_->Typed(), check_->Tolerance(), check_->Decimals()));
            const std::vector<std::string> entries = check_->TypedEntries();
            check_->ShowTableau(
                entries.empty()
                    ? std::nullopt
                    : std::optional(session_.CheckTableauTyped(
                          entries, std::to_string(check_->Tolerance()),
                          check_->Decimals() ? std::to_string(check_->Decimals()) : "")));
        });
        connect(check_, &CheckPane::TermsPasted, this, [this](int row, const QString& text) {
            // Rows left from the paste position down: pasting at row 2 of 5 leaves 3. The max
            // keeps a negative count from becoming a huge unsigned one.
            const int left = check_->Terms->rowCount() - row;
            check_->FillTerms(row, session_.PastedTerms(
                                       ToCore(text), static_cast<std::size_t>(std::max(0, left))));
        });
    }
    return check_;
}

QPushButton* SidePane::ReportButton() {
    if (!report_) {
        report_ = new QPushButton(FromCore(std::string(kelmora::SaveReportCaption)), host_);
        report_->setObjectName("SaveReport");
        report_->setToolTip(FromCore(std::string(kelmora::ReportHint)));
        report_->hide();
        connect(report_, &QPushButton::clicked, this, [this] {
            const QString path = QFileDialog::getSaveFileName(host_, UiString("SaveReportTitle"),
                                                              UiString("SaveReportFileName"),
                                                              UiString("SaveReportFilter"));
            // Cancelling the dialog gives an empty path, and nothing is written.
            if (!path.isEmpty())
                SaveReport(path);
        });
    }
    return report_;
}

bool SidePane::SaveReport(const QString& path, int pageSize) {
    // The plot as its pane draws it, at the printed page's width.
    PlotPane plot;
    plot.BasisToggle->hide(); // the pane's own control, not the plot's
    plot.resize(kelmora::ReportPlotWidth, kelmora::ReportPlotHeight);
    plot.SetInput(session_.PlotNow());
    // grab() paints the pane although it is never shown. Being a local pane, it leaves the one on
    // screen at its own size.
    const QImage image = plot.grab().toImage();
    return WriteReportPdf(path, kelmora::ReportSections(session_), image,
                          pageSize < 0 ? UsersPaper()
                                       : static_cast<QPageSize::PageSizeId>(pageSize));
}

RuleChooser* SidePane::Rule() {
    if (!rule_) {
        rule_ = new RuleChooser(host_);
        rule_->hide();
        // The session must have the new rule before Update, which reads the views' texts back from
        // it.
        connect(rule_, &RuleChooser::RuleChosen, this, [this] {
            session_.SetSideRule(rule_->Spelling());
            Update();
        });
    }
    return rule_;
}

// The tab bar stands for the whole pane, as LayOut shows and hides it with the pane. isHidden() is
// used because isVisible() would also be false while the window itself is not shown.
bool SidePane::Shown() const {
    return views_ && !views_->isHidden();
}

bool SidePane::PlotShown() const {
    return plot_ && !plot_->isHidden();
}

bool SidePane::WorkingShown() const {
    return working_ && !working_->isHidden();
}

QString SidePane::CurrentViewName() const {
    // Before the bar exists the plot is named, the view it will open on.
    const int index = views_ ? views_->currentIndex() : PlotView;
    return index == WorkingView       ? QStringLiteral("working")
           : index == ConvergenceView ? QStringLiteral("convergence")
           : index == CheckView       ? QStringLiteral("check")
                                      : QStringLiteral("plot");
}

void SidePane::LayOut(const QRect& area, bool shown) {
    if (!shown && !views_)
        return; // never opened: nothing is built
    QTabBar* views = Views();
    const int view = views->currentIndex();
    if (shown && view == WorkingView)
        Working();
    else if (shown && view == ConvergenceView)
        Convergence();
    else if (shown && view == CheckView) {
        // LayOut also runs on a tab change, so opening this view picks up rows changed since the
        // last Update.
        Check()->SetRows(session_.CheckWindowRows());
        check_->SetEntries(session_.TableauEntryNames());
    } else if (shown)
        Plot();
    views->setGeometry(area.left(), 0, std::min(area.width(), views->sizeHint().width()),
                       views->sizeHint().height());
    views->setVisible(shown);
    // A widget built later stacks above its siblings, so the head is raised again on each pass or
    // a new view would cover it.
    views->raise();
    // Save Report... at the head's right end, while the pane is shown.
    if (shown || report_) {
        QPushButton* report = ReportButton();
        report->adjustSize();
        report->setGeometry(area.right() - report->width() - 4,
                            (views->height() - report->height()) / 2, report->width(),
                            report->height());
        report->setVisible(shown);
        report->raise();
    }
    // The rule on the head's second row, under the tabs, while a view it changes is shown
    // (the tabs and Save Report... take the first row whole at the window's stated size).
    const bool ruled =
        shown && (view == WorkingView || view == ConvergenceView || view == CheckView);
    // Once built, the chooser comes through here for every view, since this is also where it is
    // hidden, as under the plot.
    if (ruled || rule_) {
        RuleChooser* rule = Rule();
        rule->adjustSize();
        const int left = area.left() + 4;
        // Cut to the area with 4 pixels free at each side: an area from 400 to 559 puts it at 404,
        // at most 151 wide. The max keeps a very narrow area from giving a negative width.
        rule->setGeometry(left, views->height() + (SecondRowHeight() - rule->height()) / 2,
                          std::max(0, std::min(rule->width(), area.right() - 4 - left)),
                          rule->height());
        rule->setVisible(ruled);
        rule->raise();
    }
    const std::pair<QWidget*, int> panes[] = {{plot_, PlotView},
                                              {working_, WorkingView},
                                              {convergence_, ConvergenceView},
                                              {check_, CheckView}};
    for (const auto& [pane, index] : panes)
        if (pane) {
            // Each view takes the whole area, head included; its top inset keeps its contents
            // below the raised head.
            pane->setGeometry(area);
            pane->setVisible(shown && view == index);
        }
}

// Requires the working view to exist. The Lagrange form has its own texts and setter; the other
// forms share one.
void SidePane::ShowWorking() {
    if (session_.WorkingForm() == kelmora::FormKind::Lagrange)
        working_->SetWorking(session_.LastWorkingTexts(), session_.WorkingPlaceholder());
    else
        working_->SetForm(session_.LastWorkingForm(), session_.WorkingPlaceholder());
}

// Views not yet built are skipped without loss, as they load the session's state when created.
// Hidden ones are reloaded too, so a later tab change shows current results.
void SidePane::Update() {
    if (plot_)
        plot_->SetInput(session_.PlotNow());
    if (working_)
        ShowWorking();
    if (convergence_)
        convergence_->SetConvergence(session_.LastConvergence(), session_.ConvergencePlaceholder());
    if (check_) {
        check_->SetRows(session_.CheckWindowRows());
        check_->SetEntries(session_.TableauEntryNames());
    }
}
