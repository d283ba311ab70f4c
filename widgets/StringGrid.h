#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;

// A table of text cells addressed (column, row) from 0, with row 0 and column 0 fixed. Every
// change typed into the in-place editor is in the cell at once (a later read sees exactly what
// the editor shows), and Escape does nothing: QTableWidget commits late and reverts on Escape.
class StringGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 64;
    static constexpr int kRowHeight = 24;
    static constexpr int kLineWidth = 1;

    StringGrid(int columns, int rows, QWidget* parent = nullptr);

    int ColCount() const { return columns_; }
    int RowCount() const { return rows_; }
    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);

    QPoint CurrentCell() const { return {column_, row_}; } // x = column, y = row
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
    bool CanUndoPaste() const { return undo_.has_value(); }
    bool UndoPaste();
    int TopRow() const { return topRow_; }
    int VisibleRowCount() const;               // non-fixed rows fully in view
    QRect CellRect(int column, int row) const; // in viewport coordinates; empty if not in view

    bool IsEditing() const;
    QLineEdit* Editor() const { return editor_; }

    // How a cell is named to a screen reader: its column's header and its row's header.
    QString CellAccessibleName(int column, int row) const;

    // The decimal mark of the paste rules ("," separates cells only under "."), asked at each
    // paste. The owner supplies the program's own; the grid has no number rules.
    std::function<QChar()> DecimalMark = [] { return QChar(u'.'); };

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
    enum class EditStart { Replace, CaretAtEnd, SelectAll };

    QPoint CellAt(QPoint pos) const; // (-1, -1) outside the cells
    void MoveTo(int column, int row, bool extendBlock);
    bool Navigate(QKeyEvent* event);
    void ShowEditor(EditStart start, const QString& typed = {});
    void HideEditor();
    void PlaceEditor();
    void UpdateScrollRange();
    void ScrollIntoView(int row);
    bool HandleClipboardKey(QKeyEvent* event);
    void StoreCell(int column, int row, const QString& text); // the one place cells change

    int columns_;
    int rows_;
    std::vector<QString> cells_;
    int column_ = 1;
    int row_ = 1;
    int anchorColumn_ = 1;
    int anchorRow_ = 1;
    int topRow_ = 1;
    bool allMarked_ = false;
    QLineEdit* editor_;

    struct PasteUndo {
        QPoint origin;
        QList<QStringList> before; // the overwritten texts, line by line
    };
    std::optional<PasteUndo> undo_;
};
