/*
 * Drives the main window's grid through real key, mouse and menu events and checks which cells a
 * clipboard block reaches. Qt Test calls init before and cleanup after each test and each data
 * row, so a case starts with a new window, a snapshot of its default table and the keyboard focus
 * on the grid. The tests then put text on the system clipboard, send the shortcut or open the
 * menu, and compare the grid with that snapshot plus the listed changes. The clipboard outlives
 * the window, so a test that depends on its content sets or clears it first.
 */
#include "numbers/BlockText.h"
#include "numbers/NumberText.h"
#include "tests/GuiTest.h"
#include "widgets/PushButton.h"
#include "widgets/StringGrid.h"
#include "widgets/TextBridge.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTimer>

#include <functional>

// Blocks of cells in and out through the clipboard, on the main window's grid with its default
// table.
class GridClipboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm2> form_;
    // Borrowed from form_, which owns the window: valid from init until cleanup and dangling
    // between tests.
    StringGrid* grid_ = nullptr;
    // Indexed column first, then row, as in Cell(column, row); row 0 and column 0 hold the
    // headers.
    QString defaults_[3][20];

    void Click(int column, int row) {
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {},
                          grid_->CellRect(column, row).center());
    }
    void PasteText(const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keySequence(grid_, QKeySequence::Paste);
    }
    // Every cell holds its default text except the listed ones, which hold the listed texts.
    void ExpectCells(const QList<QPoint>& cells, const QStringList& texts) {
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 20; ++row) {
                // The two lists run in parallel: with cells {(1,1), (2,1)} and texts {"1", "2"},
                // cell (2,1) is found at index 1 and must hold "2". An index of -1 means the cell
                // must still hold its default.
                const qsizetype listed = cells.indexOf(QPoint(column, row));
                const QString expected = listed < 0 ? defaults_[column][row] : texts[listed];
                // QFAIL records the failure and returns from this helper only, so the calling test
                // goes on. The cut to 40 characters keeps the message readable when a cell holds
                // megabytes, and passing both texts in one arg call keeps a "%4" inside the cell's
                // text from being replaced.
                if (grid_->Cell(column, row) != expected)
                    QFAIL(qPrintable(QString("cell (%1, %2) holds \"%3\", expected \"%4\"")
                                         .arg(column)
                                         .arg(row)
                                         .arg(grid_->Cell(column, row).left(40), expected)));
            }
    }
    // Opens a context menu and hands the popup to `inspect`, which must close it.
    void WithMenu(QWidget* target, QPoint at, const std::function<void(QMenu*)>& inspect) {
        bool seen = false;
        // The timer is queued before the event is sent: if the menu runs its own event loop,
        // sendEvent does not return until the menu closes, and only a call from inside that loop
        // can reach it. The lambda captures locals by reference, so this function must not return
        // before it has run.
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            seen = true;
            inspect(menu);
            // A failed QVERIFY inside inspect returns from inspect alone, so this line is still
            // reached and the menu does not stay open over the next step.
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        // Also covers a menu that does not block: the wait runs the event loop until the timer has
        // fired, and it fails if no popup was found.
        QTRY_VERIFY(seen);
    }
    // Mnemonic marks are dropped and disabled actions tagged, so a disabled "&Paste" reads "Paste
    // (off)". Separators are skipped here but still count in menu->actions(), so an index into
    // this list need not fit that one.
    static QStringList ActionTexts(const QMenu* menu) {
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts.append(action->text().remove(u'&') + (action->isEnabled() ? "" : " (off)"));
        return texts;
    }

private slots:
    void init() {
        form_ = ShowMainWindow();
        grid_ = form_->StringGrid1;
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 20; ++row)
                defaults_[column][row] = grid_->Cell(column, row);
        grid_->setFocus();
        // Focus arrives through the event loop, so it is waited for before a test sends keys.
        QTRY_VERIFY(grid_->hasFocus());
    }
    void cleanup() { form_.reset(); }

    // Qt Test pairs this with the slot of the same name without "_data" and runs that slot once
    // per row; the column names and types must match its QFETCH lines.
    void paste_writes_the_block_from_the_current_cell_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<char>("mark");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QList<QPoint>>("cells");
        QTest::addColumn<QStringList>("texts");
        // The 2 by 2 block at the top left of the data, in reading order. Each list of cells must
        // end with the block's bottom right cell, because the test compares the selection with the
        // last entry.
        const QPoint a(1, 1), b(2, 1), c(1, 2), d(2, 2);
        QTest::newRow("tabs") << "1\t2\n3\t4" << '.' << a << QList{a, b, c, d}
                              << QStringList{"1", "2", "3", "4"};
        QTest::newRow("CR LF and a trailing line end")
            << "1\t2\r\n3\t4\r\n"
            << '.' << a << QList{a, b, c, d} << QStringList{"1", "2", "3", "4"};
        // With ',' as the decimal mark the commas belong to the numbers, so ';' alone splits:
        // "0,5;1,5" gives "0,5" and "1,5".
        QTest::newRow("';' CSV under a ',' mark") << "0,5;1,5\n2;3" << ',' << a << QList{a, b, c, d}
                                                  << QStringList{"0,5", "1,5", "2", "3"};
        QTest::newRow("';' CSV under a '.' mark")
            << "0.5;1.5" << '.' << a << QList{a, b} << QStringList{"0.5", "1.5"};
        QTest::newRow("',' CSV under a '.' mark")
            << "10,0.17\n20,0.34" << '.' << a << QList{a, b, c, d}
            << QStringList{"10", "0.17", "20", "0.34"};
        // The same comma that splits under '.' stays in the number here, so each line fills one
        // cell and column 2 is untouched.
        QTest::newRow("',' is a decimal mark under ','")
            << "0,5\n1,5" << ',' << a << QList{a, c} << QStringList{"0,5", "1,5"};
        QTest::newRow("a tab line ignores ';' and ','")
            << "a;b\tc,d" << '.' << a << QList{a, b} << QStringList{"a;b", "c,d"};
        QTest::newRow("texts verbatim")
            << " 1e3 \t\"x\"\x01" << '.' << a << QList{a, b} << QStringList{" 1e3 ", "\"x\"\x01"};
        QTest::newRow("a lone CR stays in the cell")
            << "1\r2\n3" << '.' << a << QList{a, c} << QStringList{"1\r2", "3"};
        QTest::newRow("an empty line empties its cell")
            << "1\n\n3" << '.' << a << QList{a, c, QPoint(1, 3)} << QStringList{"1", "", "3"};
        // From column 1 only columns 1 and 2 are left, so "3", "4" and the second line's "7" have
        // no cell.
        QTest::newRow("columns beyond the last left out")
            << "1\t2\t3\t4\n5\t6\t7" << '.' << a << QList{a, b, c, d}
            << QStringList{"1", "2", "5", "6"};
        QTest::newRow("from the second column")
            << "5\t6\n7\t8" << '.' << QPoint(2, 3) << QList{QPoint(2, 3), QPoint(2, 4)}
            << QStringList{"5", "7"};
        QTest::newRow("on the last row")
            << "7\t8\n9\t10" << '.' << QPoint(1, 19) << QList{QPoint(1, 19), QPoint(2, 19)}
            << QStringList{"7", "8"};
        // From row 15 the grid has rows 15 to 19 left, so 5 of the 30 lines are written.
        QTest::newRow("rows beyond the last left out")
            << QString("1\n").repeated(30) << '.' << QPoint(2, 15)
            << QList{QPoint(2, 15), QPoint(2, 16), QPoint(2, 17), QPoint(2, 18), QPoint(2, 19)}
            << QStringList{"1", "1", "1", "1", "1"};
        // No text at all writes nothing, while the next row's single line end counts as one line
        // with one empty cell.
        QTest::newRow("an empty clipboard") << "" << '.' << a << QList<QPoint>{} << QStringList{};
        QTest::newRow("a lone line end empties the cell")
            << "\n"
            << '.' << a << QList{a} << QStringList{""};
    }
    void paste_writes_the_block_from_the_current_cell() {
        QFETCH(QString, text);
        QFETCH(char, mark);
        QFETCH(QPoint, start);
        QFETCH(QList<QPoint>, cells);
        QFETCH(QStringList, texts);
        // Must come before the paste, since the mark decides which characters separate cells.
        form_->Session().SetDecimalMark(mark);
        grid_->SetCurrentCell(start.x(), start.y());
        PasteText(text);
        ExpectCells(cells, texts);
        QVERIFY(!grid_->IsEditing());
        QCOMPARE(grid_->CurrentCell(), start);
        if (!cells.isEmpty()) // the pasted block is marked
            QCOMPARE(grid_->SelectedBlock().bottomRight(), cells.back());
    }

    void huge_or_odd_clipboards_write_only_what_fits() {
        // 10 MB of lines: 19 rows written, nothing else read into cells.
        PasteText(QString("1.5\t2.5\n").repeated(10 << 20 >> 3));
        // 10 << 20 >> 3 is 1310720 lines of 8 characters each; from row 1 the last one that fits
        // lands on row 19.
        QCOMPARE(grid_->Cell(1, 19), "1.5");
        QCOMPARE(grid_->Cell(2, 19), "2.5");
        QCOMPARE(grid_->SelectedBlock(), QRect(QPoint(1, 1), QPoint(2, 19)));

        // One line of 100,000 tabs: two empty cells, and only two cells are split off.
        grid_->SetCurrentCell(1, 2);
        const QString tabs(100000, u'\t');
        // From cell (1, 2) there are 18 rows and 2 columns left, the limits passed here. The line
        // has 100,001 empty fields, yet the result is one row of two.
        QCOMPARE(kelmora::BlockFromText(ToCore(tabs), 18, 2, '.'), (kelmora::TextBlock{{"", ""}}));
        PasteText(tabs);
        QCOMPARE(grid_->Cell(1, 2), "");
        QCOMPARE(grid_->Cell(2, 2), "");
        // Row 3 keeps its text from the first paste, as one line of tabs writes row 2 only.
        QCOMPARE(grid_->Cell(1, 3), "1.5");

        // 10 MB on one line with no separator: one cell takes it whole, as its editor would.
        const QString token(10 << 20, u'7');
        PasteText(token);
        QCOMPARE(grid_->Cell(1, 2), token);
        QCOMPARE(grid_->Cell(2, 2), "");
        // Paints at once, so drawing a cell with 10 MB of text is exercised inside this test.
        grid_->viewport()->repaint();

        // Binary data that is not text: nothing is pasted.
        auto* binary = new QMimeData;
        binary->setData("application/octet-stream", QByteArray("\0\xff\x01\t\n", 5));
        // The clipboard takes ownership of the object, so it is not deleted here.
        QApplication::clipboard()->setMimeData(binary);
        const QString before = grid_->BlockText();
        QVERIFY(!grid_->PasteBlock());
        QCOMPARE(grid_->BlockText(), before);
        QCOMPARE(grid_->Cell(1, 2), token);
    }

    void copy_gives_the_marked_block_or_the_current_cell() {
        Click(1, 2);
        QTest::keySequence(grid_, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), " 20");

        // Shift with the arrows extends the block from (1, 2) to (2, 3), and the current cell
        // moves along.
        QTest::keyClick(grid_, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(grid_, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keySequence(grid_, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), " 20\t0.342020\n 40\t0.642788");

        // Select All marks the headers too.
        QTest::keySequence(grid_, QKeySequence::SelectAll);
        QCOMPARE(grid_->SelectedBlock(), QRect(0, 0, 3, 20));
        QTest::keySequence(grid_, QKeySequence::Copy);
        const QStringList lines = QApplication::clipboard()->text().split(u'\n');
        QCOMPARE(lines.size(), 20);
        // The corner cell is empty, so the header line starts with a tab.
        QCOMPARE(lines[0], "\tx value\ty value");
        QCOMPARE(lines[5], "4\t 80\t0.984808");
        QTest::keyClick(grid_, Qt::Key_Down); // any move marks the current cell alone again
        // Select All left the current cell at (2, 3), so Down leads to (2, 4).
        QCOMPARE(grid_->SelectedBlock(), QRect(2, 4, 1, 1));
    }

    void a_copied_block_pastes_back_as_it_was() {
        grid_->SetCurrentCell(1, 1);
        QTest::keyClick(grid_, Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
        QTest::keyClick(grid_, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keySequence(grid_, QKeySequence::Copy);
        grid_->SetCurrentCell(2, 1);
        QTest::keySequence(grid_, QKeySequence::Paste);
        // Pasted one column to the right, the x values overwrite the y column; whatever the block
        // holds beyond them falls off the grid, and the x column stays.
        QCOMPARE(grid_->Cell(2, 1), "  0");
        QCOMPARE(grid_->Cell(2, 19), "360");
        QCOMPARE(grid_->Cell(1, 19), "360");
    }

    void pasted_texts_are_read_by_calculate_as_typed_ones() {
        PasteText("0\t0\n10\t10\n20\t20\n30\t30\n40\t40\n");
        form_->Edit1->setText("15");
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        // The pasted points lie on the line y = x, so interpolating at 15 gives 15 back.
        QCOMPARE(form_->Edit2->text(), "15.000000");

        // Must exist before the click, so that it receives the error the calculation reports.
        ReportCapture report;
        grid_->SetCurrentCell(2, 2);
        PasteText("abc");
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(report.texts, QStringList{"'abc' is not a valid floating point value."});
    }

    void undo_puts_back_what_the_last_paste_overwrote() {
        grid_->SetCurrentCell(1, 18);
        PasteText("a\tb\nc\td\ne\tf");
        // The third line would need row 20, so "e" and "f" are dropped and the undo has four cells
        // to restore.
        ExpectCells({{1, 18}, {2, 18}, {1, 19}, {2, 19}}, {"a", "b", "c", "d"});
        QTest::keySequence(grid_, QKeySequence::Undo);
        ExpectCells({}, {});
        QTest::keySequence(grid_, QKeySequence::Undo); // once only
        ExpectCells({}, {});

        // Any other change to the cells since the paste: no undo.
        PasteText("a");
        QTest::keyClick(grid_, Qt::Key_Down);
        QTest::keyClicks(grid_, "z");
        QTest::keyClick(grid_->Editor(), Qt::Key_Return);
        QTest::keySequence(grid_, QKeySequence::Undo);
        // The edit of (1, 19) cancelled the undo as a whole: the pasted "a" stays as well as the
        // typed "z".
        ExpectCells({{1, 18}, {1, 19}}, {"a", "z"});

        PasteText("b");
        // A change made by code, in a cell outside the pasted block, ends the undo just as typing
        // does.
        grid_->SetCell(2, 1, "set");
        QVERIFY(!grid_->CanUndoPaste());
        QTest::keySequence(grid_, QKeySequence::Undo);
        QCOMPARE(grid_->Cell(1, 19), "b");
    }

    void while_a_cell_is_edited_the_keys_act_in_the_editor() {
        QTest::keyClick(grid_, Qt::Key_F2);
        QVERIFY(grid_->IsEditing());
        QApplication::clipboard()->setText("9\t9");
        QTest::keySequence(grid_->Editor(), QKeySequence::Paste);
        // F2 keeps the cell's "  0" and the paste lands after it. The tab does not split: the
        // whole text goes into this one cell, which already shows it while the editor is open.
        QCOMPARE(grid_->Cell(1, 1), "  09\t9");
        QCOMPARE(grid_->Cell(2, 1), defaults_[2][1]);
        grid_->Editor()->selectAll();
        QTest::keySequence(grid_->Editor(), QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), "  09\t9");
    }

    void the_grid_menu_copies_pastes_and_undoes() {
        // With an empty clipboard and no paste yet, both Paste and Undo Paste must be disabled in
        // the first menu.
        QApplication::clipboard()->clear();
        WithMenu(grid_->viewport(), grid_->CellRect(2, 3).center(), [](QMenu* menu) {
            QCOMPARE(ActionTexts(menu),
                     (QStringList{"Copy", "Paste (off)", "Undo Paste (off)", "Select All"}));
            menu->actions().first()->trigger();
        });
        QCOMPARE(grid_->CurrentCell(), QPoint(2, 3)); // the right click moved there first
        QCOMPARE(QApplication::clipboard()->text(), "0.642788");

        QApplication::clipboard()->setText("x\ny");
        WithMenu(grid_->viewport(), grid_->CellRect(1, 5).center(),
                 [](QMenu* menu) { menu->actions().at(1)->trigger(); });
        ExpectCells({{1, 5}, {1, 6}}, {"x", "y"});
        WithMenu(grid_->viewport(), grid_->CellRect(1, 6).center(), [](QMenu* menu) {
            QVERIFY(menu->actions().at(2)->isEnabled());
            menu->actions().at(2)->trigger();
        });
        ExpectCells({}, {});
        QCOMPARE(grid_->CurrentCell(), QPoint(1, 5)); // inside the pasted block: not moved
    }

    void copy_results_gives_captions_then_values() {
        form_->Edit1->setText("30");
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        // The error shown matches the difference of the two values, 0.502095 - 0.500000 =
        // 0.002095, as a percentage.
        const QString expected = "Enter X Value\tCalculated Y Value\tSine (x)\tError\tIterations\n"
                                 "30\t0.502095\t0.500000\t0.2095 %\t24";
        QCOMPARE(form_->ResultsText(), expected);
        for (QLineEdit* field : {form_->Edit2, form_->Edit3, form_->Edit4, form_->Edit5}) {
            // Cleared for each field, so the text copied from the field before cannot satisfy the
            // comparison.
            QApplication::clipboard()->clear();
            WithMenu(field, QPoint(5, 5), [](QMenu* menu) {
                QCOMPARE(ActionTexts(menu).last(), "Copy Results");
                // The expression has to match the whole entry, so ".*" allows for a shortcut or
                // the "(off)" tag after the label.
                QVERIFY(ActionTexts(menu).indexOf(QRegularExpression("Select All.*")) >= 0);
                menu->actions().last()->trigger();
            });
            QCOMPARE(QApplication::clipboard()->text(), expected);
        }
    }
};

// The class is defined in a .cpp file, so moc's output has to be included after it; without that
// the members declared by Q_OBJECT have no definitions and the test does not link.
KELMORA_GUI_TEST_MAIN(GridClipboardTest)
#include "GridClipboardTest.moc"
