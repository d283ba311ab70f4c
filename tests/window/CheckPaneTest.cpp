#include "window/CheckPane.h"
#include "plotpane/PlotPane.h"
#include "tests/GuiTest.h"
#include "window/RuleChooser.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>

// The Check view with the keyboard alone: Tab walks its fields, the terms and its buttons and
// leaves the terms as it came, Ctrl+V spreads a spreadsheet's block over the terms, the decimals
// asked reach the check, and the possible slips fold under the likely ones.
class CheckPaneTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm2> form_;

    CheckPane* OpenOnCheck() {
        form_->TogglePlot();
        [&] { QTRY_VERIFY(form_->SidePaneShown()); }();
        form_->SideViews()->setCurrentIndex(TForm2::CheckView);
        CheckPane* check = form_->Check();
        [&] { QTRY_VERIFY(check->isVisible()); }();
        return check;
    }

private slots:
    void init() { form_ = ShowMainWindow(); }
    void cleanup() { form_.reset(); }

    void tab_walks_the_fields_and_leaves_the_terms() {
        CheckPane* check = OpenOnCheck();
        check->Estimate->setFocus();
        QTRY_VERIFY(check->Estimate->hasFocus());
        const QList<QWidget*> order = {check->Error, check->ToleranceBox, check->DecimalsBox,
                                       check->Terms, check->CheckButton};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            // A spin box's own line edit holds the focus for it.
            QVERIFY2(focused == next || focused->parentWidget() == next,
                     qPrintable(focused->objectName() + " after Tab, not " + next->objectName()));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), check->Terms);
        // Within the terms, the current cell stays in the terms' column.
        QCOMPARE(check->Terms->currentColumn(), 2);
        QTest::keyClick(check->Terms, Qt::Key_Left);
        QCOMPARE(check->Terms->currentColumn(), 2);
        QTest::keyClick(check->Terms, Qt::Key_Backtab);
        QVERIFY(QApplication::focusWidget() != check->Terms);
    }

    void a_pasted_block_fills_the_terms_row_by_row() {
        CheckPane* check = OpenOnCheck();
        check->Terms->setFocus();
        check->Terms->setCurrentCell(0, 2);
        QGuiApplication::clipboard()->setText("0.128257\t-0.48209\n0.108253\n0.5\n");
        QTest::keyClick(check->Terms, Qt::Key_V, Qt::ControlModifier);
        const QStringList expected = {"0.128257", "-0.48209", "0.108253"};
        for (int r = 0; r < 3; ++r)
            QCOMPARE(check->Terms->item(r, 2)->text(), expected[r]);
        QCOMPARE(check->Typed().terms.size(), 3u); // the fourth cell had no box
    }

    void the_decimals_asked_reach_the_check_and_possible_slips_fold() {
        form_->Edit1->setText("30");
        CheckPane* check = OpenOnCheck();
        check->Estimate->setFocus();
        QTest::keyClicks(check->Estimate, "0.5");
        QTest::keyClick(check->Estimate, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // the tolerance
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // the decimals asked
        QTest::keyClicks(QApplication::focusWidget(), "4");
        QCOMPARE(check->Decimals(), 4);
        QTest::keyClick(check->Estimate, Qt::Key_Return);
        QTRY_VERIFY(check->Verdict->accessibleName().contains("yours 0.5000"));

        check->DecimalsBox->setValue(0);
        check->Estimate->setText("0.985");
        QTest::keyClick(check->Estimate, Qt::Key_Return);
        // No likely slip: the possible one is shown, unfolded, behind its toggle.
        QTRY_VERIFY(check->PossibleToggle->isVisible());
        QCOMPARE(check->Slips->count(), 0);
        QCOMPARE(check->PossibleSlips->count(), 1);
        QVERIFY(check->PossibleSlips->isVisible());
        QTest::keyClick(check->PossibleToggle, Qt::Key_Space);
        QVERIFY(!check->PossibleSlips->isVisible());
    }

    void long_and_turning_answers_are_shown_short_and_on_one_line() {
        form_->Edit1->setText("30");
        CheckPane* check = OpenOnCheck();
        const int width = form_->width();
        check->Estimate->setText("0.5" + QString(10000, u'7'));
        QTest::keyClick(check->Estimate, Qt::Key_Return);
        QTRY_VERIFY(check->Verdict->accessibleName().startsWith("Estimate: differs"));
        QVERIFY(check->Verdict->accessibleName().size() < 1200);
        QVERIFY(check->Verdict->accessibleName().contains(u'\u2026'));
        QVERIFY(check->Verdict->accessibleDescription().size() > 10000); // the whole line
        QCOMPARE(form_->width(), width);
        check->Estimate->setText(QString::fromUtf8("\u202e0.5"));
        QTest::keyClick(check->Estimate, Qt::Key_Return);
        QTRY_VERIFY(check->Verdict->accessibleName().contains(u'\uFFFD'));
        QVERIFY(!check->Verdict->accessibleName().contains(u'\u202e'));
    }

    // At the window's stated size the side pane's head holds the tabs, the rule with its
    // digits box, the plot's check box and Save Report... side by side, each whole.
    void the_head_fits_at_the_stated_size() {
        form_->TogglePlot();
        QTRY_VERIFY(form_->SidePaneShown());
        for (const auto view :
             {TForm2::PlotView, TForm2::WorkingView, TForm2::ConvergenceView, TForm2::CheckView}) {
            form_->SideViews()->setCurrentIndex(view);
            QApplication::processEvents();
            QList<QWidget*> head = {form_->SideViews(), form_->findChild<QWidget*>("SaveReport")};
            if (view == TForm2::PlotView)
                head.append(form_->Plot()->BasisToggle);
            else
                head += {form_->SideRule()->Kind, form_->SideRule()->Count};
            QList<QRect> places;
            for (QWidget* widget : head) {
                QVERIFY2(widget && widget->isVisible(), qPrintable(QString::number(view)));
                const QRect place(widget->mapTo(form_.get(), QPoint(0, 0)), widget->size());
                QVERIFY2(form_->rect().contains(place), qPrintable(widget->objectName()));
                QVERIFY2(widget->width() >= widget->minimumSizeHint().width(),
                         qPrintable(widget->objectName() + " is cut"));
                for (const QRect& other : places)
                    QVERIFY2(!other.intersects(place),
                             qPrintable(widget->objectName() + " lies on another"));
                places.append(place);
            }
        }
    }
};

QTEST_MAIN(CheckPaneTest)
#include "CheckPaneTest.moc"
