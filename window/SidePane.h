#pragma once

#include "session/WindowSession.h"

#include <QObject>
#include <QRect>
#include <QString>

class CheckPane;
class ConvergencePane;
class PlotPane;
class QPushButton;
class QTabBar;
class RuleChooser;
class QWidget;
class WorkingPane;

// The side pane beside the controls: its four views (the plot, the working, the convergence
// over the points count and the check of a student's answer) under their tabs, each made when first
// needed, and what they show after each calculation. Its widgets are the host window's children,
// placed in the area the window gives it.
class SidePane : public QObject {
    Q_OBJECT
public:
    enum View { PlotView = 0, WorkingView = 1, ConvergenceView = 2, CheckView = 3 };

    SidePane(QWidget* host, kelmora::WindowSession& session);

    // "Plot", "Working", "Convergence" and "Check", above the pane.
    QTabBar* Views();
    PlotPane* Plot();
    WorkingPane* Working();
    ConvergencePane* Convergence();
    CheckPane* Check();
    // The working's arithmetic rule, right of the tabs while the working is shown.
    RuleChooser* Rule();
    // Save Report..., at the head's right end: the exercise whole on one page of a PDF.
    QPushButton* ReportButton();
    // The head above every view: the tabs and Save Report... on its first row, the rule (or
    // the plot's check box) on its second.
    int HeadHeight();
    int SecondRowHeight();
    // Writes the report of the last calculation (and the last check) to `path`; false when the
    // file cannot be written.
    bool SaveReport(const QString& path, int pageSize = -1);

    bool Shown() const;
    bool PlotShown() const;
    bool WorkingShown() const;
    // "plot", "working", "convergence" or "check": the view the tabs are on.
    QString CurrentViewName() const;

    // Places the tabs and the current view in `area`, or hides them; builds nothing while the
    // pane has never been shown.
    void LayOut(const QRect& area, bool shown);
    // What the views show after a calculation (or at start-up).
    void Update();

signals:
    void ViewChanged();

private:
    // The working in the form the session's working view is in.
    void ShowWorking();

    QWidget* host_;
    kelmora::WindowSession& session_;
    PlotPane* plot_ = nullptr;
    WorkingPane* working_ = nullptr;
    ConvergencePane* convergence_ = nullptr;
    CheckPane* check_ = nullptr;
    QTabBar* views_ = nullptr;
    RuleChooser* rule_ = nullptr;
    QPushButton* report_ = nullptr;
};
