#include "widgets/StringGrid.h"
#include "tests/GuiTest.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

// A 3 x 20 grid, as the window has, in an active window with one other control.
class StringGridTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    StringGrid* grid_ = nullptr;
    QLineEdit* other_ = nullptr;

    void ClickCell(int column, int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, modifiers,
                          grid_->CellRect(column, row).center());
    }

private slots:
    void init() {
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        other_ = new QLineEdit(window_.get());
        grid_ = new StringGrid(3, 20, window_.get());
        grid_->setFixedSize(217, 401);
        layout->addWidget(other_);
        layout->addWidget(grid_);
        for (int row = 1; row < 20; ++row) {
            grid_->SetCell(1, row, QString::number(20 * (row - 1)).rightJustified(3));
            grid_->SetCell(2, row, "0.5");
        }
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        grid_->setFocus();
        QTRY_VERIFY(grid_->hasFocus());
    }
    void cleanup() { window_.reset(); }

    void cells_hold_exactly_what_was_set() {
        QCOMPARE(grid_->Cell(0, 0), "");
        QCOMPARE(grid_->Cell(0, 5), ""); // never set
        grid_->SetCell(2, 3, "  -0,5 x ");
        QCOMPARE(grid_->Cell(2, 3), "  -0,5 x ");
        QCOMPARE(grid_->Cell(1, 2), " 20");
        QCOMPARE(grid_->Cell(7, 70), ""); // outside the grid reads empty
    }

    void rows_0_to_14_are_in_view_at_first() {
        QCOMPARE(grid_->CurrentCell(), QPoint(1, 1));
        QCOMPARE(grid_->TopRow(), 1);
        QCOMPARE(grid_->VisibleRowCount(), 14);
        QCOMPARE(grid_->CellRect(1, 14), QRect(65, 14 * 25, 64, 24));
        QVERIFY(grid_->verticalScrollBar()->isVisible());
        QVERIFY(!grid_->horizontalScrollBar()->isVisible());
    }

    void the_user_starts_editing_the_current_cell_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("caret");
        QTest::newRow("a character replaces the text") << int(Qt::Key_7) << "7"
                                                       << "7" << false << 1;
        QTest::newRow("backspace empties it") << int(Qt::Key_Backspace) << ""
                                              << "" << false << 0;
        QTest::newRow("F2 puts the caret after the text") << int(Qt::Key_F2) << ""
                                                          << " 20" << false << 3;
        QTest::newRow("Enter selects the text") << int(Qt::Key_Return) << ""
                                                << " 20" << true << 3;
    }
    void the_user_starts_editing_the_current_cell() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QFETCH(bool, selected);
        QFETCH(int, caret);
        grid_->SetCurrentCell(1, 2);
        if (key == Qt::Key_7)
            QTest::keyClick(grid_, '7');
        else
            QTest::keyClick(grid_, Qt::Key(key));
        QVERIFY(grid_->IsEditing());
        QCOMPARE(grid_->Editor()->text(), cell);
        QCOMPARE(grid_->Cell(1, 2), cell); // in the cell at once
        QCOMPARE(grid_->Editor()->hasSelectedText(), selected);
        QCOMPARE(grid_->Editor()->cursorPosition(), caret);
    }

    void every_edit_is_in_the_cell_at_once() {
        grid_->SetCurrentCell(2, 3);
        QTest::keyClick(grid_, Qt::Key_F2);
        QTest::keyClick(grid_->Editor(), Qt::Key_Backspace);
        QCOMPARE(grid_->Cell(2, 3), "0.");
        QTest::keyClicks(grid_->Editor(), "75");
        QCOMPARE(grid_->Cell(2, 3), "0.75");
        TypeText(grid_->Editor(), QString::fromUtf8("é"));
        QCOMPARE(grid_->Cell(2, 3), QString::fromUtf8("0.75é"));
    }

    void escape_does_nothing() {
        grid_->SetCurrentCell(2, 3);
        TypeToFocus("12");
        QTest::keyClick(grid_->Editor(), Qt::Key_Escape);
        QVERIFY(grid_->IsEditing());
        QCOMPARE(grid_->Cell(2, 3), "12");
        QTest::keyClick(grid_->Editor(), Qt::Key_Return); // Enter closes the editor
        QVERIFY(!grid_->IsEditing());
        QTest::keyClick(grid_, Qt::Key_Escape);
        QCOMPARE(grid_->Cell(2, 3), "12");
        QVERIFY(grid_->hasFocus());
    }

    void a_click_on_the_current_cell_opens_the_editor() {
        ClickCell(2, 4);
        QCOMPARE(grid_->CurrentCell(), QPoint(2, 4));
        QVERIFY(!grid_->IsEditing());
        ClickCell(2, 4);
        QVERIFY(grid_->IsEditing());
        QCOMPARE(grid_->Editor()->text(), "0.5");
        ClickCell(1, 6); // another cell closes it
        QVERIFY(!grid_->IsEditing());
        QCOMPARE(grid_->CurrentCell(), QPoint(1, 6));
    }

    void fixed_cells_are_never_edited() {
        ClickCell(0, 5);
        ClickCell(1, 0);
        QCOMPARE(grid_->CurrentCell(), QPoint(1, 1));
        QTest::keyClick(grid_, Qt::Key_Left);
        QTest::keyClick(grid_, Qt::Key_Up);
        QCOMPARE(grid_->CurrentCell(), QPoint(1, 1));
        QTest::keyClick(grid_, 'x');
        QCOMPARE(grid_->Cell(0, 1), "");
        QCOMPARE(grid_->Cell(1, 0), "");
        QCOMPARE(grid_->Cell(1, 1), "x");
    }

    void arrows_in_the_editor_move_to_the_next_row_and_close_it() {
        grid_->SetCurrentCell(2, 5);
        TypeToFocus("9");
        QTest::keyClick(grid_->Editor(), Qt::Key_Down);
        QVERIFY(!grid_->IsEditing());
        QCOMPARE(grid_->CurrentCell(), QPoint(2, 6));
        QCOMPARE(grid_->Cell(2, 5), "9");
    }

    void moving_below_the_view_scrolls_by_rows() {
        for (int i = 0; i < 16; ++i)
            QTest::keyClick(grid_, Qt::Key_Down);
        QCOMPARE(grid_->CurrentCell(), QPoint(1, 17));
        QCOMPARE(grid_->TopRow(), 4);
        QTest::keyClick(grid_, Qt::Key_End, Qt::ControlModifier); // the table's last cell
        QCOMPARE(grid_->CurrentCell(), QPoint(2, 19));
        QCOMPARE(grid_->TopRow(), 6);
        QVERIFY(!grid_->CellRect(2, 19).isEmpty());
    }

    void shift_with_arrows_highlights_a_block() {
        grid_->SetCurrentCell(1, 2);
        QTest::keyClick(grid_, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(grid_, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(grid_->SelectedBlock(), QRect(QPoint(1, 2), QPoint(2, 3)));
        QTest::keyClick(grid_, Qt::Key_Down);
        QCOMPARE(grid_->SelectedBlock(), QRect(QPoint(2, 4), QPoint(2, 4)));
    }

    void tab_leaves_the_grid() {
        QTest::keyClick(grid_, Qt::Key_Tab);
        QTRY_VERIFY(!grid_->hasFocus());
    }
};

KELMORA_GUI_TEST_MAIN(StringGridTest)
#include "StringGridTest.moc"
