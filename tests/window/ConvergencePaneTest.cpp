#include "window/ConvergencePane.h"
#include "tests/GuiTest.h"
#include "widgets/PushButton.h"
#include "widgets/SpinEdit.h"
#include "widgets/StringGrid.h"
#include "window/WorkingPane.h"

#include <QAccessible>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>

// The convergence beside the controls: the third view of the side pane, each row what Calculate
// gives with that points count; and every side pane table whole at the pane's default width.
class ConvergencePaneTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm2> form_;

    void Calculate(const QString& angle) {
        form_->Edit1->setText(angle);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
    }

    void OpenOn(TForm2::SideView view) {
        if (!form_->SidePaneShown())
            form_->TogglePlot();
        QTRY_VERIFY(form_->SidePaneShown());
        form_->SideViews()->setCurrentIndex(view);
    }

private slots:
    void init() { form_ = ShowMainWindow(); }
    void cleanup() { form_.reset(); }

    void each_row_is_what_calculate_gives_with_its_count() {
        OpenOn(TForm2::ConvergenceView);
        ConvergencePane* pane = form_->Convergence();
        QTRY_VERIFY(pane->isVisible());
        QVERIFY(pane->Caption->text().startsWith("Calculate to see"));
        QVERIFY(!pane->Copy->isEnabled());

        form_->SpinEdit2->SetValue(9);
        form_->SpinEdit1->SetValue(4);
        Calculate("10");
        QCOMPARE(pane->Caption->text(), "At x = 10 over the first 9 rows: points 2 to 8");
        QCOMPARE(pane->Rows->rowCount(), 7);
        QCOMPARE(pane->Rows->verticalHeaderItem(2)->text(), "4 (in use)");
        QCOMPARE(pane->Rows->item(2, 0)->text(), form_->Edit2->text());
        QCOMPARE(pane->Rows->item(2, 3)->text(), form_->Edit5->text());
        QVERIFY(pane->Rows->item(2, 0)->font().bold());
        QVERIFY(!pane->Rows->item(1, 0)->font().bold());
        QVERIFY(pane->Note->text().isEmpty());

        QTest::mouseClick(pane->Copy, Qt::LeftButton);
        const QStringList lines = QApplication::clipboard()->text().split('\n');
        QCOMPARE(lines.size(), 1 + 1 + 7);
        QCOMPARE(lines[1], "Points\tEstimate\tError\tError bound\tIterations");
        QCOMPARE(lines[3], "3\t0.176167\t0.251832 %\t0.265891 %\t23");

        // A table Calculate cannot read leaves no table to show, and says where it stopped.
        ReportCapture reports;
        form_->StringGrid1->SetCell(2, 1, "x");
        Calculate("10");
        QVERIFY(pane->Caption->text().startsWith("Reading the table stopped at row 0, y value"));
    }

    void screen_readers_read_it_as_a_table_with_row_and_column_headers() {
        Calculate("30");
        OpenOn(TForm2::ConvergenceView);
        QAccessibleInterface* table =
            QAccessible::queryAccessibleInterface(form_->Convergence()->Rows);
        QVERIFY(table && table->tableInterface());
        QAccessibleInterface* cell = table->tableInterface()->cellAt(1, 2);
        QVERIFY(cell && cell->tableCellInterface());
        const QList<QAccessibleInterface*> rowHeader = cell->tableCellInterface()->rowHeaderCells();
        const QList<QAccessibleInterface*> columnHeader =
            cell->tableCellInterface()->columnHeaderCells();
        // Qt hands the header cells out unregistered: the cache takes them, to delete them.
        for (QAccessibleInterface* header : rowHeader + columnHeader)
            QAccessible::registerAccessibleInterface(header);
        QCOMPARE(rowHeader.size(), 1);
        QCOMPARE(rowHeader[0]->text(QAccessible::Name), "3 (in use)");
        QCOMPARE(columnHeader.size(), 1);
        QCOMPARE(columnHeader[0]->text(QAccessible::Name), "Error bound");
    }

    // An angle outside the rows in use (the widest texts of a small window): every column of the
    // working and of the convergence in view, no sideways scrolling.
    void every_column_shows_at_the_panes_default_width() {
        Calculate("-45.5");
        OpenOn(TForm2::PlotView);
        // The pane's default width, whatever room the test's screen leaves.
        form_->resize(form_->StatedSize().width() + TForm2::PlotWidth, form_->height());
        for (const auto view : {TForm2::WorkingView, TForm2::ConvergenceView}) {
            OpenOn(view);
            QTableWidget* table =
                view == TForm2::WorkingView ? form_->Working()->Terms : form_->Convergence()->Rows;
            QTRY_VERIFY(table->isVisible());
            QCOMPARE(form_->width(), form_->StatedSize().width() + TForm2::PlotWidth);
            QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        }
        // A narrower pane (a small screen, or the window narrowed by hand): the texts shrink.
        form_->resize(form_->StatedSize().width() + 300, form_->height());
        QTRY_COMPARE(form_->Convergence()->Rows->horizontalScrollBar()->maximum(), 0);
        QVERIFY(form_->Convergence()->Rows->font().pointSize() < form_->font().pointSize());
    }
};

KELMORA_GUI_TEST_MAIN(ConvergencePaneTest)
#include "ConvergencePaneTest.moc"
