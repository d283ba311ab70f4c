/*
 * Checks what the grid tells assistive software: roles, names, headers, screen positions, focus,
 * selection and the open cell editor. Qt Test runs initTestCase once, then init and cleanup around
 * each test, so a test gets a new window with the same texts and with column 1, row 1 as the
 * current cell. The tests act on the grid by keys or SetCell and read the outcome through table_.
 * Accessibility calls take the row first, while the grid's own calls take the column first.
 */
#include "widgets/GridAccessibility.h"
#include "tests/GuiTest.h"
#include "widgets/StringGrid.h"

#include <QAccessible>
#include <QScrollBar>
#include <QVBoxLayout>

// The grid as a screen reader reads it, in a window with the table's headers and one other
// control. (Qt hands out no events while no screen reader listens, so the announcements are
// checked through a real one in the accessibility test.)
class GridAccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    // Owned by window_ as its Qt parent, so cleanup destroys it and init has to set it anew.
    StringGrid* grid_ = nullptr;
    // Belongs to Qt's accessibility cache and goes when the grid goes; the tests must not delete
    // it.
    QAccessibleInterface* table_ = nullptr;

    // Row before column, the reverse of grid_->Cell. Yields null for a place outside the table.
    QAccessibleInterface* Cell(int row, int column) const {
        return table_->tableInterface()->cellAt(row, column);
    }

private slots:
    // Has to run before the first query, since Qt keeps the interface it once made for an object.
    void initTestCase() { InstallGridAccessibility(); }
    void init() {
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        layout->addWidget(new QLineEdit(window_.get()));
        grid_ = new StringGrid(3, 20, window_.get());
        // The size decides what is in view: row 2 is, row 19 is not, and later tests count on
        // both.
        grid_->setFixedSize(217, 401);
        layout->addWidget(grid_);
        grid_->SetCell(1, 0, "x value");
        grid_->SetCell(2, 0, "y value");
        for (int row = 1; row < 20; ++row) {
            // A row's header is one less than its index: row 5 is headed "4" and holds 20 * 4 =
            // 80, padded to " 80".
            grid_->SetCell(0, row, QString::number(row - 1));
            grid_->SetCell(1, row, QString::number(20 * (row - 1)).rightJustified(3));
        }
        grid_->SetCell(2, 5, "0.984808");
        window_->show();
        // A widget gets the focus only in an active window, so this wait comes before setFocus.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        grid_->setFocus();
        QTRY_VERIFY(grid_->hasFocus());
        table_ = QAccessible::queryAccessibleInterface(grid_);
        QVERIFY(table_ && table_->tableInterface());
    }
    void cleanup() { window_.reset(); }

    void the_grid_is_a_table_of_its_cells_with_headers() {
        QCOMPARE(table_->role(), QAccessible::Table);
        QAccessibleTableInterface* table = table_->tableInterface();
        QCOMPARE(table->rowCount(), 20);
        QCOMPARE(table->columnCount(), 3);
        // Header cells count as children too: 3 columns * 20 rows = 60.
        QCOMPARE(table_->childCount(), 60);
        QCOMPARE(Cell(0, 2)->role(), QAccessible::ColumnHeader);
        QCOMPARE(Cell(0, 2)->text(QAccessible::Name), "y value");
        QCOMPARE(Cell(5, 0)->role(), QAccessible::RowHeader);
        QCOMPARE(Cell(5, 0)->text(QAccessible::Name), "4");
        QCOMPARE(Cell(5, 1)->role(), QAccessible::Cell);
        QCOMPARE(Cell(5, 1)->text(QAccessible::Name), " 80");
        QCOMPARE(Cell(5, 2)->text(QAccessible::Name), "0.984808");
        // The description names the row by its header text, so the cell at index 5 is in "row 4".
        QCOMPARE(Cell(5, 2)->text(QAccessible::Description), "y value, row 4");
        QCOMPARE(table->columnDescription(1), "x value");

        QAccessibleTableCellInterface* cell = Cell(5, 2)->tableCellInterface();
        QCOMPARE(cell->rowIndex(), 5);
        QCOMPARE(cell->columnIndex(), 2);
        // These lists compare interface pointers, which works only because a cell has one lasting
        // interface.
        QCOMPARE(cell->columnHeaderCells(), QList{Cell(0, 2)});
        QCOMPARE(cell->rowHeaderCells(), QList{Cell(5, 0)});
        QCOMPARE(cell->table(), table_);
        // A column header names itself as its header.
        QCOMPARE(Cell(0, 2)->tableCellInterface()->columnHeaderCells(), QList{Cell(0, 2)});
        QVERIFY(Cell(0, 1)->state().readOnly);
        QVERIFY(Cell(5, 2)->state().editable);
    }

    void cells_keep_one_interface_and_their_place_among_the_children() {
        // Children are numbered row by row: row 5, column 2 is child 5 * 3 + 2 = 17. The first, a
        // middle and the last row are tried.
        for (int row : {0, 5, 19})
            for (int column = 0; column < 3; ++column) {
                QAccessibleInterface* cell = Cell(row, column);
                QCOMPARE(table_->child(row * 3 + column), cell);
                QCOMPARE(table_->indexOfChild(cell), row * 3 + column);
                QCOMPARE(cell->parent(), table_);
            }
        // One past the last row, column or child gives null, not a neighbouring cell.
        QVERIFY(!Cell(20, 0));
        QVERIFY(!Cell(0, 3));
        QVERIFY(!table_->child(60));
    }

    void cells_in_view_have_their_place_on_screen() {
        const QRect rect = Cell(2, 1)->rect();
        QCOMPARE(rect.size(), QSize(64, 24));
        // Accessible rectangles are in screen coordinates and CellRect in viewport ones, hence the
        // mapping.
        QCOMPARE(rect.topLeft(), grid_->viewport()->mapToGlobal(grid_->CellRect(1, 2).topLeft()));
        QCOMPARE(table_->childAt(rect.center().x(), rect.center().y()), Cell(2, 1));
        // A cell scrolled out of view still exists, but is marked offscreen and has no area.
        QVERIFY(Cell(19, 1)->state().offscreen);
        QVERIFY(Cell(19, 1)->rect().isEmpty());
    }

    void the_current_cell_is_focused_and_the_block_selected() {
        QCOMPARE(table_->focusChild(), Cell(1, 1));
        QVERIFY(Cell(1, 1)->state().focused);
        QVERIFY(Cell(1, 1)->state().selected);

        QTest::keyClick(grid_, Qt::Key_Down);
        QCOMPARE(table_->focusChild(), Cell(2, 1));
        QVERIFY(!Cell(1, 1)->state().focused);

        // Extends the block from column 1 to column 2 within row 2.
        QTest::keyClick(grid_, Qt::Key_Right, Qt::ShiftModifier);
        QAccessibleTableInterface* table = table_->tableInterface();
        QCOMPARE(table->selectedCellCount(), 2);
        QCOMPARE(table->selectedCells(), (QList{Cell(2, 1), Cell(2, 2)}));
        // Row 2 counts as selected although its header is outside the block: both of its other
        // cells are in it. No column is, as the block has one row.
        QCOMPARE(table->selectedRows(), QList{2});
        QVERIFY(table->selectedColumns().isEmpty());
        QVERIFY(Cell(2, 2)->tableCellInterface()->isSelected());
    }

    void a_cell_reads_what_it_holds_now() {
        grid_->SetCell(2, 3, "0.5");
        QCOMPARE(Cell(3, 2)->text(QAccessible::Name), "0.5");
        QTest::keyClicks(grid_, "7"); // typing opens the editor on the current cell
        QCOMPARE(Cell(1, 1)->text(QAccessible::Name), "7");
    }

    void the_editor_is_editable_text_in_the_table() {
        // Moves from column 1, row 1 to column 2, row 2, whose row header reads "1"; this gives
        // the editor's name below.
        QTest::keyClick(grid_, Qt::Key_Down, Qt::NoModifier);
        QTest::keyClick(grid_, Qt::Key_Right);
        QTest::keyClick(grid_, Qt::Key_F2);
        QVERIFY(grid_->IsEditing());
        // While open, the editor is an extra child after the 60 cells, so no cell's index shifts.
        QCOMPARE(table_->childCount(), 61);
        QAccessibleInterface* editor = table_->child(60);
        QVERIFY(editor);
        QCOMPARE(editor->role(), QAccessible::EditableText);
        QCOMPARE(editor->parent(), table_);
        QCOMPARE(table_->indexOfChild(editor), 60);
        QCOMPARE(table_->focusChild(), editor);
        QCOMPARE(editor->text(QAccessible::Name), "y value, row 1");
        QVERIFY(editor->editableTextInterface());
        QCOMPARE(editor->textInterface()->text(0, -1), grid_->Cell(2, 2));

        QTest::keyClick(grid_->Editor(), Qt::Key_Return);
        QVERIFY(!grid_->IsEditing());
        // Closing the editor removes the extra child and hands the focus back to the cell.
        QCOMPARE(table_->childCount(), 60);
        QCOMPARE(table_->focusChild(), Cell(2, 2));
    }

    // The editor belongs to the grid now, but looks and clips as the viewport's child did.
    void the_editor_covers_the_cell_and_is_clipped_to_the_viewport() {
        QTest::keyClick(grid_, Qt::Key_F2);
        const QRect cell = grid_->CellRect(1, 1);
        // CellRect is relative to the viewport and the editor's geometry to the grid, so the
        // viewport's position is added. The editor starts one pixel in from the cell's left and
        // top.
        QCOMPARE(grid_->Editor()->geometry(),
                 cell.adjusted(1, 1, 0, 0).translated(grid_->viewport()->pos()));
        // An empty mask means that the widget is not clipped at all.
        QVERIFY(grid_->Editor()->mask().isEmpty());
        QTest::keyClick(grid_->Editor(), Qt::Key_Return);

        grid_->setFixedSize(217, 390); // row 15 half in view at the top
        grid_->SetCurrentCell(1, 15);  // brought fully into view, then scrolled half out
        QTest::keyClick(grid_, Qt::Key_F2);
        // Scrolling with the editor open must cut it at the viewport's edge, not hide it.
        grid_->verticalScrollBar()->setValue(0);
        QVERIFY(!grid_->Editor()->mask().isEmpty());
        QVERIFY(grid_->Editor()->isVisible());
        const QRect shown = grid_->Editor()->mask().boundingRect();
        // A mask is in the editor's own coordinates; moved by its position, it must equal the part
        // of the editor inside the viewport.
        QCOMPARE(shown.translated(grid_->Editor()->pos()),
                 grid_->Editor()->geometry().intersected(grid_->viewport()->geometry()));
    }
};

// The class uses Q_OBJECT in a .cpp, so its moc output is included here, after the class.
KELMORA_GUI_TEST_MAIN(GridAccessibilityTest)
#include "GridAccessibilityTest.moc"
