#include "widgets/GridAccessibility.h"

#include "widgets/DisplayText.h"
#include "widgets/StringGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLineEdit>
#include <QPointer>

namespace {

// One cell. Cells are not widgets, so the table creates their interfaces on demand and keeps
// them registered, one per cell, for as long as it lives.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(StringGrid* grid, int column, int row)
        : grid_(grid), column_(column), row_(row) {}

    bool isValid() const override { return !grid_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
        case QAccessible::Value:
            // Read as it is shown: on one line, and a huge paste by its two ends.
            return OnOneLine(ShortenedAtClusters(grid_->Cell(column_, row_), 1000, 200));
        case QAccessible::Description:
            return IsFixed() ? QString() : grid_->CellAccessibleName(column_, row_);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {} // typed through the editor

    QRect rect() const override {
        const QRect cell = grid_->CellRect(column_, row_);
        if (cell.isEmpty())
            return {};
        return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::Role role() const override {
        if (row_ == 0)
            return QAccessible::ColumnHeader;
        return column_ == 0 ? QAccessible::RowHeader : QAccessible::Cell;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (grid_->CellRect(column_, row_).isEmpty()) {
            state.invisible = true;
            state.offscreen = true;
        }
        state.selected = isSelected(); // headers too, when the whole table is marked
        if (IsFixed()) {
            state.readOnly = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        state.editable = true;
        state.focused = grid_->CurrentCell() == QPoint(column_, row_) && grid_->hasFocus();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return grid_->SelectedBlock().contains(column_, row_); }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool IsFixed() const { return column_ == 0 || row_ == 0; }

    QPointer<StringGrid> grid_;
    int column_;
    int row_;
};

// The grid as a table of ColCount columns and RowCount rows; its children are the cells in
// reading order, then the in-place editor while it is open.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // Follows the grid's changes from now on: a grid nobody has asked about sends nothing and
    // builds no interface.
    explicit GridAccessible(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {
        connections_ = {
            QObject::connect(grid, &StringGrid::CellTextChanged, grid,
                             [this](int column, int row) { AnnounceCellText(column, row); }),
            QObject::connect(grid, &StringGrid::CurrentCellMoved, grid,
                             [this] { AnnounceCurrentCell(); }),
            QObject::connect(grid, &StringGrid::SelectionChanged, grid,
                             [this] { AnnounceSelection(); }),
        };
    }
    ~GridAccessible() override {
        for (const QMetaObject::Connection& connection : connections_)
            QObject::disconnect(connection); // nothing happens when the grid is gone already
        for (QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
    }

    StringGrid* Grid() const { return static_cast<StringGrid*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int CellCount() const { return Grid()->ColCount() * Grid()->RowCount(); }
    QAccessibleInterface* Editor() const {
        return Grid()->IsEditing() ? QAccessible::queryAccessibleInterface(Grid()->Editor())
                                   : nullptr;
    }

    int childCount() const override { return CellCount() + (Grid()->IsEditing() ? 1 : 0); }
    QAccessibleInterface* child(int index) const override {
        if (index == CellCount())
            return Editor();
        const int columns = Grid()->ColCount();
        return index < 0 ? nullptr : cellAt(index / columns, index % columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        if (child->object() && child->object() == Grid()->Editor())
            return Grid()->IsEditing() ? CellCount() : -1;
        auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (!cell || cell->table() != this)
            return -1;
        return cell->rowIndex() * Grid()->ColCount() + cell->columnIndex();
    }
    QAccessibleInterface* focusChild() const override {
        if (Grid()->IsEditing() && Grid()->Editor()->hasFocus())
            return Editor();
        if (!Grid()->hasFocus())
            return nullptr;
        const QPoint current = Grid()->CurrentCell();
        return cellAt(current.y(), current.x());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint global(x, y);
        if (QAccessibleInterface* editor = Editor(); editor && editor->rect().contains(global))
            return editor;
        for (int index = 0; index < CellCount(); ++index) {
            QAccessibleInterface* cell = child(index);
            if (cell->rect().contains(global))
                return cell;
        }
        return nullptr;
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        const int index = row * columnCount() + column;
        if (const auto found = cells_.constFind(index); found != cells_.cend())
            return QAccessible::accessibleInterface(found.value());
        auto* cell = new CellAccessible(Grid(), column, row);
        cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int selectedCellCount() const override {
        const QRect block = Grid()->SelectedBlock();
        return block.width() * block.height();
    }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        const QRect block = Grid()->SelectedBlock();
        for (int row = block.top(); row <= block.bottom(); ++row)
            for (int column = block.left(); column <= block.right(); ++column)
                cells.append(cellAt(row, column));
        return cells;
    }
    QString columnDescription(int column) const override {
        return OnOneLine(Grid()->Cell(column, 0));
    }
    QString rowDescription(int row) const override { return OnOneLine(Grid()->Cell(0, row)); }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override { return Grid()->ColCount(); }
    int rowCount() const override { return Grid()->RowCount(); }
    // A row or column counts as selected when the block spans all of its editable cells.
    QList<int> selectedColumns() const override {
        QList<int> columns;
        const QRect block = Grid()->SelectedBlock();
        if (block.top() <= 1 && block.bottom() == rowCount() - 1)
            for (int column = block.left(); column <= block.right(); ++column)
                columns.append(column);
        return columns;
    }
    QList<int> selectedRows() const override {
        QList<int> rows;
        const QRect block = Grid()->SelectedBlock();
        if (block.left() <= 1 && block.right() == columnCount() - 1)
            for (int row = block.top(); row <= block.bottom(); ++row)
                rows.append(row);
        return rows;
    }
    bool isColumnSelected(int column) const override { return selectedColumns().contains(column); }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    // The block is the user's, made with the keyboard or the mouse.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {} // the shape never changes

private:
    void AnnounceCellText(int column, int row) {
        if (QAccessibleInterface* cell = cellAt(row, column)) {
            QAccessibleEvent event(cell, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
    void AnnounceCurrentCell() {
        if (!Grid()->hasFocus())
            return;
        const QPoint current = Grid()->CurrentCell();
        if (QAccessibleInterface* cell = cellAt(current.y(), current.x())) {
            QAccessibleEvent event(cell, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }
    void AnnounceSelection() {
        QAccessibleEvent event(Grid(), QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&event);
    }

    QList<QMetaObject::Connection> connections_;
    mutable QHash<int, QAccessible::Id> cells_;
};

// A header cell is its own header: Qt's bridge answers a reader's "header of column c" with the
// column header of the cell in row 0.
QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
    return {static_cast<GridAccessible*>(parent())->cellAt(0, column_)};
}

QList<QAccessibleInterface*> CellAccessible::rowHeaderCells() const {
    return {static_cast<GridAccessible*>(parent())->cellAt(row_, 0)};
}

QAccessibleInterface* GridFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("StringGrid") && object && object->isWidgetType())
        return new GridAccessible(static_cast<StringGrid*>(object));
    return nullptr;
}

} // namespace

void InstallGridAccessibility() {
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(GridFactory);
    installed = true;
}
