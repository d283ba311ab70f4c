#pragma once

#include "plot/PlotData.h"

#include <QKeySequence>
#include <QWidget>

class PlotPane;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class PushButton;
class SpinEdit;
class StringGrid;

// The main window: the sample grid, the angle entry, the two spin boxes and the results.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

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

    // Event handlers.
    void Button1Click();
    void FormShow();
    void SpinEdit2Change();
    void SpinEdit1Change();

    // The angle and the four results as two tab-separated lines: captions, then values.
    QString ResultsText() const;
    void CopyResults() const;

    QWidget* ClientArea() const { return client_; }
    static QSize ControlsExtent() { return {385, 577}; }
    static QSize StatedSize() { return {406, 627}; }

    // The plot beside the controls: opened and closed by the handle in the strip right of the
    // controls or by its shortcut, or shown by widening the window by hand.
    QToolButton* PlotHandle;
    static constexpr int PlotWidth = 480;
    static constexpr int PlotMinimumWidth = 160;
    static QKeySequence PlotShortcut();
    void TogglePlot();
    bool PlotShown() const;
    PlotPane* Plot(); // created when first needed

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void CreatePlotHandle();
    void AddCopyResults(QLineEdit* field);
    void BindHandlers();
    void RunFormShowOnce();
    void LayOut();
    void UpdatePlotInput(bool calculated);

    QScrollArea* scroll_;
    QWidget* client_;
    PlotPane* plot_ = nullptr;
    PlotInput plotInput_; // the last calculation, as the plot shows it
    int widthBeforePlot_ = 0;
    bool formShowRan_ = false;
};

// The one main window, set while it is created.
extern TForm2* Form2;
