#pragma once

#include "session/WindowLayout.h"
#include "session/WindowSession.h"
#include "window/SidePane.h"

#include <QKeySequence>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class RuleChooser;
class PushButton;
class SpinEdit;
class StringGrid;

// The main window: the sample grid, the angle entry, the two spin boxes and the results, each a
// view of the window's session, which holds the state and the rules.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    // The decimal mark of the user's regional settings unless one is given.
    explicit TForm2(QWidget* parent = nullptr, std::optional<char> decimalMark = std::nullopt);
    ~TForm2() override;

    kelmora::WindowSession& Session() { return *session_; }
    const kelmora::WindowSession& Session() const { return *session_; }

    // The controls, in the order the layout creates them.
    QLabel* Label1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLabel* Label2;
    QLabel* Label3;
    PushButton* Button1;
    SpinEdit* SpinEdit1;
    QLabel* Label4;
    StringGrid* StringGrid1;
    SpinEdit* SpinEdit2;
    QLabel* Label5;
    QLabel* Label6;
    QLineEdit* Edit3;
    QLabel* Label7;
    QLineEdit* Edit4;
    QLabel* Label8;
    QLineEdit* Edit5;

    // Event handlers: each runs the session's, which the controls show.
    void Button1Click();
    void FormShow();
    void SpinEdit2Change();
    void SpinEdit1Change();

    // The angle and the four results as two tab-separated lines: captions, then values.
    QString ResultsText() const;
    void CopyResults() const;

    QWidget* ClientArea() const { return client_; }
    static QSize ControlsExtent() { return {kelmora::ControlsWidth, kelmora::ControlsHeight}; }
    static QSize StatedSize() { return {kelmora::WindowWidth, kelmora::WindowHeight}; }

    // The side pane beside the controls, with three views (the plot, the working and the
    // convergence over the points count): opened and closed by the handle in the strip right of
    // the controls or by its shortcut (on the view last used), or shown by widening the window
    // by hand.
    QToolButton* PlotHandle;
    static constexpr int PlotWidth = 480;
    static constexpr int PlotMinimumWidth = 160;
    static QKeySequence PlotShortcut();
    void TogglePlot();
    bool SidePaneShown() const { return sidePane_->Shown(); }
    bool PlotShown() const { return sidePane_->PlotShown(); }
    bool WorkingShown() const { return sidePane_->WorkingShown(); }
    // Each created when first needed.
    PlotPane* Plot() { return sidePane_->Plot(); }
    WorkingPane* Working() { return sidePane_->Working(); }
    ConvergencePane* Convergence() { return sidePane_->Convergence(); }
    CheckPane* Check() { return sidePane_->Check(); }
    // The report of the last calculation on one page of a PDF (`pageSize` a QPageSize id; the
    // user's paper by default).
    bool SaveReport(const QString& path, int pageSize = -1) {
        return sidePane_->SaveReport(path, pageSize);
    }
    QTabBar* SideViews() { return sidePane_->Views(); }
    RuleChooser* SideRule() { return sidePane_->Rule(); }
    using SideView = SidePane::View;
    static constexpr SideView PlotView = SidePane::PlotView;
    static constexpr SideView WorkingView = SidePane::WorkingView;
    static constexpr SideView ConvergenceView = SidePane::ConvergenceView;
    static constexpr SideView CheckView = SidePane::CheckView;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void CreatePlotHandle();
    void BindHandlers();
    void RunFormShowOnce();
    void LayOut();

    std::unique_ptr<kelmora::WindowSession> session_;
    QScrollArea* scroll_;
    QWidget* client_;
    SidePane* sidePane_;
    int widthBeforePlot_ = 0;
    bool formShowRan_ = false;
};
