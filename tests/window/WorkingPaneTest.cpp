#include "window/WorkingPane.h"
#include "core/CalcState.h"
#include "numbers/NumberText.h"
#include "plotpane/PlotPane.h"
#include "tests/GuiTest.h"
#include "widgets/PushButton.h"
#include "widgets/SpinEdit.h"
#include "widgets/StringGrid.h"
#include "window/RuleChooser.h"

#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>

// The working beside the controls: the second view of the side pane, showing the terms of the
// last estimate as the calculation wrote them, and nothing of the stated window changes.
class WorkingPaneTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm2> form_;

    void Calculate(const QString& angle) {
        form_->Edit1->setText(angle);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
    }

    void OpenOnWorking() {
        form_->TogglePlot();
        QTRY_VERIFY(form_->SidePaneShown());
        form_->SideViews()->setCurrentIndex(TForm2::WorkingView);
        QTRY_VERIFY(form_->WorkingShown());
    }

    QStringList RowHeaders() const {
        QStringList headers;
        QTableWidget* terms = form_->Working()->Terms;
        for (int r = 0; r < terms->rowCount(); ++r)
            headers.append(terms->verticalHeaderItem(r)->text());
        return headers;
    }

private slots:
    void init() { form_ = ShowMainWindow(); }
    void cleanup() { form_.reset(); }

    // An exercise's rule, chosen beside the tabs, works the same estimate in its digits; the
    // results, the plot and the window stay as Calculate left them.
    void a_chosen_rule_works_the_estimate_in_its_digits() {
        Calculate("30");
        OpenOnWorking();
        RuleChooser* rule = form_->SideRule();
        QVERIFY(rule->isVisible());
        rule->Kind->setCurrentIndex(1); // significant digits, rounded: 4 at first
        QCOMPARE(form_->Working()->Sum->text(),
                 "Sum = 0.5021 in 4 significant digits, rounded after every operation; "
                 "0.502095 in the extended format");
        QVERIFY(form_->Working()->Ledger->isVisible());
        QVERIFY(form_->Working()->Ledger->text().startsWith("Error ledger: interpolation"));
        QCOMPARE(form_->Working()->Terms->item(2, 4)->text(), "-0.1083");
        rule->Count->setValue(3);
        QCOMPARE(form_->Working()->Terms->item(2, 5)->text(), "0.502");
        QCOMPARE(form_->Edit2->text(), "0.502095");
        QCOMPARE(form_->Plot()->Input().estimate,
                 std::optional<double>(form_->Session().YEstimate));
        rule->Kind->setCurrentIndex(0);
        QCOMPARE(form_->Working()->Sum->text(), "Sum = 0.502095, the estimate");
        QVERIFY(!form_->Working()->Ledger->isVisible());
        form_->SideViews()->setCurrentIndex(TForm2::PlotView);
        QVERIFY(!rule->isVisible());
    }

    void the_working_is_that_of_the_estimate_in_the_field() {
        Calculate("30");
        OpenOnWorking();
        WorkingPane* working = form_->Working();
        QCOMPARE(working->Reason->text(), "x = 30 lies between rows 1 and 2; 3 points from row 1");
        QCOMPARE(RowHeaders(), QStringList({"1", "2", "3"}));
        QCOMPARE(working->Terms->columnCount(), 6);
        QCOMPARE(working->Terms->item(2, 5)->text(), form_->Edit2->text()); // the last sum
        QCOMPARE(working->Sum->text(), "Sum = " + form_->Edit2->text() + ", the estimate");

        // Redrawn after each Calculate, as the plot is.
        form_->SpinEdit2->SetValue(17);
        form_->SpinEdit1->SetValue(16);
        Calculate("170");
        QCOMPARE(working->Terms->rowCount(), 16);
        QCOMPARE(working->Terms->item(15, 5)->text(), form_->Edit2->text());
        QVERIFY(working->Reason->text().startsWith("x = 170 lies between rows 8 and 9"));
    }

    void copy_puts_the_full_working_on_the_clipboard() {
        Calculate("30");
        OpenOnWorking();
        QTest::mouseClick(form_->Working()->Copy, Qt::LeftButton);
        const QStringList lines = QApplication::clipboard()->text().split('\n');
        QCOMPARE(lines.size(), 1 + 1 + 3 + 2);
        QCOMPARE(lines[1], "Row\tx\ty\tNumerator\tDenominator\tTerm\tSum");
        QCOMPARE(lines[2], "1\t20\t0.34201999999999999\t300\t800\t0.1282575\t0.1282575");
        QCOMPARE(lines[5], form_->Working()->Sum->text());
        QCOMPARE(lines.back(), form_->Working()->Bound->text());
        QCOMPARE(lines.back(), "Error bound 0.265891 %: 0.265829 % from interpolating, "
                               "0.000063 % from the table's six decimals");

        // The same table for a document: booktabs rules, a signed number in math mode, " %"
        // escaped; and a pipe table.
        QTest::mouseClick(form_->Working()->CopyLatex, Qt::LeftButton);
        const QString latex = QApplication::clipboard()->text();
        QVERIFY(
            latex.contains("\\toprule\nRow & x & y & Numerator & Denominator & Term & Sum \\\\"));
        QVERIFY(latex.contains("2 & 40.000000 & 0.642788 & $-300.000000$ & $-400.000000$"));
        QVERIFY(latex.contains("Error bound 0.265891 \\%"));
        QTest::mouseClick(form_->Working()->CopyMarkdown, Qt::LeftButton);
        QVERIFY(QApplication::clipboard()->text().contains(
            "| 1 | 20.000000 | 0.342020 | 300.000000 | 800.000000 | 0.128257 | 0.128257 |"));
    }

    void the_handle_and_the_shortcut_open_the_pane_on_the_view_last_used() {
        OpenOnWorking();
        QVERIFY(!form_->PlotShown());
        QVERIFY(form_->PlotHandle->toolTip().startsWith("Hide the working"));
        form_->TogglePlot();
        QTRY_VERIFY(!form_->SidePaneShown());
        QCOMPARE(form_->size(), form_->StatedSize());
        QVERIFY(form_->PlotHandle->toolTip().startsWith("Show the working"));
        QTest::keySequence(QApplication::focusWidget(), form_->PlotShortcut());
        QTRY_VERIFY(form_->WorkingShown());
        QCOMPARE(form_->Working()->geometry(),
                 QRect(form_->StatedSize().width(), 0, form_->width() - form_->StatedSize().width(),
                       form_->height()));
        QVERIFY(!form_->Working()->Reason->geometry().intersects(
            QRect(QPoint(0, 0), form_->SideViews()->size())));
    }

    void before_any_calculation_and_after_a_fault() {
        OpenOnWorking();
        QVERIFY(form_->Working()->Reason->text().startsWith("Calculate to see"));
        QVERIFY(!form_->Working()->Copy->isEnabled());

        // Rows 1 and 2 share an x: the second term divides by zero. The working shows the
        // rows as far as the loop got and the message that stopped it.
        form_->StringGrid1->SetCell(1, 3, "20");
        ReportCapture reports;
        Calculate("10");
        QCOMPARE(reports.texts.size(), 1);
        QCOMPARE(form_->Working()->Sum->text(), "Stopped: " + reports.texts[0]);
        QCOMPARE(RowHeaders(), QStringList({"0", "1", "2"}));
        QCOMPARE(form_->Working()->Terms->item(1, 3)->text(), "0.000000");
        QVERIFY(form_->Working()->Terms->item(1, 4)->text().isEmpty());

        // A cell that is not a number stops the calculation before any working: the view says
        // where, by the grid's own labels.
        form_->StringGrid1->SetCell(2, 1, "x");
        Calculate("10");
        QCOMPARE(reports.texts.size(), 2);
        QCOMPARE(form_->Working()->Reason->text(),
                 "Reading the table stopped at row 0, y value: 'x' is not a valid floating point "
                 "value. The fields show the calculation before.");
    }

    void screen_readers_read_the_terms_as_a_table() {
        Calculate("30");
        OpenOnWorking();
        QAccessibleInterface* table =
            QAccessible::queryAccessibleInterface(form_->Working()->Terms);
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->tableInterface()->rowCount(), 3);
        QCOMPARE(table->tableInterface()->columnCount(), 6);
        QAccessibleInterface* cell = table->tableInterface()->cellAt(0, 0);
        QVERIFY(cell && cell->tableCellInterface());
        QCOMPARE(cell->text(QAccessible::Name), "20.000000");
        const QList<QAccessibleInterface*> rowHeader = cell->tableCellInterface()->rowHeaderCells();
        // Qt hands the header cells out unregistered: the cache takes them, to delete them.
        for (QAccessibleInterface* header : rowHeader)
            QAccessible::registerAccessibleInterface(header);
        QCOMPARE(rowHeader.size(), 1);
        QCOMPARE(rowHeader[0]->text(QAccessible::Name), "1");
    }
};

KELMORA_GUI_TEST_MAIN(WorkingPaneTest)
#include "WorkingPaneTest.moc"
