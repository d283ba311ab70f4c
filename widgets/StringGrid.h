#pragma once

#include "controls/GridModel.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

class QLineEdit;

// The view of a grid model (controls/GridModel.h): it draws the cells, the current cell and the
// marked block, scrolls, hosts the in-place editor, and forwards keys, clicks, drags and the
// editor's text to the model, which holds every rule. (QTableWidget commits late and reverts on
// Escape; the model has each change typed in the cell at once and Escape does nothing.)
class StringGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 64;
    static constexpr int kRowHeight = controls::GridRowHeight;
    static constexpr int kLineWidth = controls::GridLineWidth;

    // A view of the owner's model, or of a model of its own.
    StringGrid(controls::GridModel& model, QWidget* parent = nullptr);
    StringGrid(int columns, int rows, QWidget* parent = nullptr);
    ~StringGrid() override;

    controls::GridModel& Model() const { return model_; }
    int ColCount() const { return model_.ColCount(); }
    int RowCount() const { return model_.RowCount(); }
    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);

    QPoint CurrentCell() const { return {model_.Column(), model_.Row()}; } // x = column, y = row
    void SetCurrentCell(int column, int row);
    // Columns and rows highlighted with Shift and the arrows, or the whole table with its
    // headers after MarkAll.
    QRect SelectedBlock() const;
    void MarkAll();

    // The clipboard, as spreadsheets use it: the marked block as tab-separated lines, and a
    // block written from the current cell rightwards and downwards, verbatim. Undoing puts
    // back what the last paste overwrote, while nothing else has changed the cells since.
    QString BlockText() const;
    void CopyBlock() const;
    bool PasteBlock();
    bool CanUndoPaste() const { return model_.CanUndoPaste(); }
    bool UndoPaste();
    int TopRow() const { return model_.TopRow(); }
    int VisibleRowCount() const;               // non-fixed rows fully in view
    QRect CellRect(int column, int row) const; // in viewport coordinates; empty if not in view

    bool IsEditing() const;
    QLineEdit* Editor() const { return editor_; }

    // How a cell is named to a screen reader: its column's header and its row's header.
    QString CellAccessibleName(int column, int row) const;

signals:
    // Changes as a screen reader follows them; the grid's accessible table listens.
    void CellTextChanged(int column, int row); // by the program, typing or a paste
    void CurrentCellMoved();                   // also sent when the grid takes the focus
    void SelectionChanged();                   // the marked block

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Connect();
    void ModelChanged(controls::GridModel::Change change, int column, int row);
    QPoint CellAt(QPoint pos) const; // (-1, -1) outside the cells
    void ShowEditor();
    void HideEditor();
    void PlaceEditor();
    void UpdateScrollRange();
    void ScrollIntoView(int row);
    bool HandleClipboardKey(QKeyEvent* event);

    std::unique_ptr<controls::GridModel> ownModel_;
    controls::GridModel& model_;
    QPoint editClick_{-1, -1}; // where a click on the current cell opened the editor
    QLineEdit* editor_;
};
