#pragma once

#include "plot/PlotBasis.h"
#include "plot/PlotData.h"

#include <QWidget>

class QCheckBox;

// The plot beside the controls: the sine, the samples, the estimate curve of the last
// calculation and its error beneath, and, when its toggle is on, the basis polynomials of the
// calculation's window. Drawn with QPainter in the window's palette; reads only the copy it is
// given.
class PlotPane : public QWidget {
    Q_OBJECT
public:
    explicit PlotPane(QWidget* parent = nullptr);

    void SetInput(const PlotInput& input);
    // Room left at the top for what sits above the pane; the drawing starts below it.
    void SetTopInset(int inset);
    const PlotInput& Input() const { return input_; }
    // The curves for the current width (computed when first needed).
    const PlotData& Data();
    // Off at first; kept while the window lives.
    QCheckBox* BasisToggle;
    const PlotBasis& Basis();

    // The pane drawn into an image at the screen's pixel density.
    QImage Render();
    // The context menu's two actions: to the clipboard, and to a PNG file (false when it
    // could not be written; the menu's action then reports it in a message box).
    void CopyImage();
    bool SaveImage(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Invalidate();
    void Describe();
    void PlaceToggle();
    void SaveImageAs();

    PlotInput input_;
    PlotData data_;
    bool dataValid_ = false;
    PlotBasis basis_;
    bool basisValid_ = false;
    int topInset_ = 0;
};
