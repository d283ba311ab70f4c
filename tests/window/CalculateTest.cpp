#include "core/CalcState.h"
#include "numbers/NumberText.h"
#include "tests/GuiTest.h"
#include "widgets/PushButton.h"
#include "widgets/SpinArrows.h"
#include "widgets/SpinEdit.h"
#include "widgets/StringGrid.h"

#include <QLineEdit>

// The whole job through the real widgets: the table set up on show, the spin boxes keeping
// the point count below the row count, and the Calculate command.
class CalculateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm2> form_;

    void ClickArrow(SpinEdit* spin, bool up) {
        const QRect arrow = up ? spin->Arrows()->UpRect() : spin->Arrows()->DownRect();
        QTest::mouseClick(spin->Arrows(), Qt::LeftButton, {}, arrow.center());
    }
    // Selects the whole text and types over it, as a user does.
    void TypeOver(QLineEdit* edit, const QString& text) {
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // As a user does: select the cell, then type over it (Backspace alone clears it).
    void EditCell(int column, int row, const QString& text) {
        StringGrid* grid = form_->StringGrid1;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->CellRect(column, row).center());
        QTest::keyClick(grid, Qt::Key_Backspace);
        QTest::keyClicks(grid->Editor(), text);
        QTest::keyClick(grid->Editor(), Qt::Key_Return);
        QCOMPARE(grid->Cell(column, row), text);
    }
    void Calculate(const QString& angle) {
        TypeOver(form_->Edit1, angle);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
    }

private slots:
    void init() { form_ = ShowMainWindow(); }
    void cleanup() { form_.reset(); }

    void start_up_fills_the_table_and_sets_the_spin_boxes() {
        const StringGrid* grid = form_->StringGrid1;
        QCOMPARE(grid->Cell(0, 0), "");
        QCOMPARE(grid->Cell(1, 0), "x value");
        QCOMPARE(grid->Cell(2, 0), "y value");
        for (int k = 0; k <= 18; ++k) {
            QCOMPARE(grid->Cell(0, k + 1), QString::number(k));
            QCOMPARE(grid->Cell(1, k + 1), QString::number(20 * k).rightJustified(3));
        }
        const std::pair<int, const char*> ordinates[] = {
            {1, "0.000000"},   {2, "0.342020"},   {5, "0.984808"}, {10, "0.000000"},
            {11, "-0.342020"}, {14, "-0.984808"}, {19, "0.000000"}};
        for (auto [row, text] : ordinates)
            QCOMPARE(grid->Cell(2, row), text);
        QCOMPARE(form_->SpinEdit2->text(), "5");
        QCOMPARE(form_->SpinEdit2->MinValue(), 3);
        QCOMPARE(form_->SpinEdit2->MaxValue(), 17);
        QCOMPARE(form_->SpinEdit1->text(), "3");
        QCOMPARE(form_->SpinEdit1->MinValue(), 2);
        QCOMPARE(form_->SpinEdit1->MaxValue(), 4);
        QCOMPARE(form_->Session().SampleCount, 5);
        QCOMPARE(Results(*form_), QStringList({"", "", "", ""}));
    }

    // The error is scaled in extended precision and never stored: a result beyond the double
    // range is still written, where a double would overflow.
    void the_error_keeps_the_extended_range() {
        ReportCapture reports;
        EditCell(2, 2, "1e307"); // row 1: x = 20
        Calculate("20");
        QCOMPARE(reports.texts, QStringList());
        QCOMPARE(form_->Edit2->text(), "9.99999999999999986E306");
        QCOMPARE(form_->Edit4->text(), "9.99999999999999986E308 %");
    }

    // A result longer than its field is drawn smaller, whole, its sign and exponent in view;
    // the whole text leads its tooltip. A short one keeps the window's font.
    void a_long_result_is_shown_whole_in_a_smaller_font() {
        const QFont font = form_->Edit2->font();
        Calculate("1e20");
        for (QLineEdit* field : {form_->Edit2, form_->Edit4}) {
            const QString text = field->text();
            QVERIFY2(text.startsWith('-') && text.contains("E3"), qPrintable(text));
            QVERIFY(field->font().pointSizeF() < font.pointSizeF());
            const double shown = QFontMetricsF(field->font()).horizontalAdvance(text);
            QVERIFY2(shown <= field->width() - 6, qPrintable(QString::number(shown)));
            QVERIFY(field->toolTip().startsWith(text + "\n"));
        }
        Calculate("30");
        QCOMPARE(form_->Edit2->font(), font);
        QVERIFY(form_->Edit2->toolTip().startsWith("Right-click for Copy Results"));
    }

    void the_table_is_set_up_once_per_run() {
        EditCell(2, 3, "7");
        form_->showMinimized();
        form_->showNormal();
        form_->hide();
        form_->show();
        QCOMPARE(form_->StringGrid1->Cell(2, 3), "7");
    }

    void calculations_data() {
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("angleAfter");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("30") << "30"
                            << "30" << QStringList{"0.502095", "0.500000", "0.2095 %", "24"};
        QTest::newRow("empty reads 0")
            << ""
            << "0" << QStringList{"0.000000", "0.000000", "0.0000 %", "22"};
        QTest::newRow("abc reads 0")
            << "abc"
            << "0" << QStringList{"0.000000", "0.000000", "0.0000 %", "22"};
        QTest::newRow("beyond the double range reads 0")
            << "1e400"
            << "0" << QStringList{"0.000000", "0.000000", "0.0000 %", "22"};
        QTest::newRow("100 extrapolates over the last rows")
            << "100"
            << "100" << QStringList{"0.999137", "0.984808", "1.4329 %", "26"};
        QTest::newRow("blanks around")
            << " 45 "
            << " 45 " << QStringList{"0.708390", "0.707107", "0.1283 %", "25"};
    }
    void calculations() {
        QFETCH(QString, angle);
        QFETCH(QString, angleAfter);
        QFETCH(QStringList, results);
        Calculate(angle);
        QCOMPARE(Results(*form_), results);
        QCOMPARE(form_->Edit1->text(), angleAfter);
    }

    void all_rows_and_sixteen_points_at_170() {
        for (int i = 0; i < 12; ++i)
            ClickArrow(form_->SpinEdit2, true);
        for (int i = 0; i < 13; ++i)
            ClickArrow(form_->SpinEdit1, true);
        QCOMPARE(form_->SpinEdit2->text(), "17");
        QCOMPARE(form_->SpinEdit1->text(), "16");
        Calculate("170");
        QCOMPARE(form_->Edit2->text(), "0.173648");
        QCOMPARE(form_->Edit5->text(), "538");
    }

    void rows_beyond_those_in_use_keep_what_an_earlier_calculation_read() {
        EditCell(2, 10, "7");
        form_->SpinEdit2->SetValue(17);
        Calculate("30");
        QCOMPARE(form_->Session().SampleY[9], 7.0);
        EditCell(2, 10, "8");
        form_->SpinEdit2->SetValue(5);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(form_->Session().SampleCount, 5);
        QCOMPARE(form_->Session().SampleY[9], 7.0);
    }

    void each_calculation_reads_the_rows_in_use_again() {
        Calculate("30");
        EditCell(2, 2, "0.5");
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(form_->Edit2->text(), "0.561338");
        EditCell(2, 7, "9"); // row 7 lies after the five rows in use
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(form_->Edit2->text(), "0.561338");
    }

    void errors_are_reported_and_leave_the_results_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("report");
        QTest::newRow("equal abscissae") << 1 << 2 << "40"
                                         << "Floating point division by zero.";
        QTest::newRow("cleared cell") << 1 << 1 << ""
                                      << "'' is not a valid floating point value.";
        QTest::newRow("letters") << 2 << 3 << "abc"
                                 << "'abc' is not a valid floating point value.";
        QTest::newRow("beyond the double range") << 2 << 4 << "1e400"
                                                 << "Floating point overflow.";
        QTest::newRow("comma with a point mark") << 2 << 1 << "0,5"
                                                 << "'0,5' is not a valid floating point value.";
    }
    void errors_are_reported_and_leave_the_results() {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, report);
        Calculate("30");
        const QStringList before = Results(*form_);
        ReportCapture capture;
        EditCell(column, row, text);
        Calculate("25"); // the same window of rows 1 to 3, another result if it ran
        QCOMPARE(capture.texts, QStringList{report});
        QCOMPARE(Results(*form_), before);
        // the window stays usable: mend the cell and calculate again
        EditCell(column, row, column == 1 ? QString::number(20 * (row - 1)) : "0.5");
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(capture.texts.size(), 1);
        QVERIFY(form_->Edit2->text() != before.first());
    }

    void coupling_point_box_up_stops_one_below_the_rows() {
        ClickArrow(form_->SpinEdit1, true);
        QCOMPARE(form_->SpinEdit1->text(), "4");
        ClickArrow(form_->SpinEdit1, true);
        QCOMPARE(form_->SpinEdit1->text(), "4");
    }

    void coupling_row_box_down_lowers_the_point_bound() {
        ClickArrow(form_->SpinEdit2, false);
        QCOMPARE(form_->SpinEdit2->text(), "4");
        QCOMPARE(form_->Session().SampleCount, 4);
        QCOMPARE(form_->SpinEdit1->MaxValue(), 3);
        ClickArrow(form_->SpinEdit2, false); // 3 is not above the 3 points: back to 4
        QCOMPARE(form_->SpinEdit2->text(), "4");
        QCOMPARE(form_->Session().SampleCount, 4);
        QCOMPARE(form_->SpinEdit1->text(), "3");
    }

    void coupling_three_rows_leave_the_point_box_unbounded() {
        ClickArrow(form_->SpinEdit1, false);
        QCOMPARE(form_->SpinEdit1->text(), "2");
        ClickArrow(form_->SpinEdit2, false);
        ClickArrow(form_->SpinEdit2, false);
        QCOMPARE(form_->SpinEdit2->text(), "3");
        QCOMPARE(form_->Session().SampleCount, 3);
        QCOMPARE(form_->SpinEdit1->MinValue(), 2);
        QCOMPARE(form_->SpinEdit1->MaxValue(), 2);
        ClickArrow(form_->SpinEdit1, true);
        QCOMPARE(form_->SpinEdit1->text(), "3");
        ClickArrow(form_->SpinEdit1, true); // 4 is cut back to the 3 rows
        QCOMPARE(form_->SpinEdit1->text(), "3");
        Calculate("15");
        QCOMPARE(Results(*form_), (QStringList{"0.260382", "0.258819", "0.1563 %", "23"}));
        for (int i = 0; i < 4; ++i)
            ClickArrow(form_->SpinEdit1, false);
        QCOMPARE(form_->SpinEdit1->text(), "-1");
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(Results(*form_), (QStringList{"0.000000", "0.258819", "-25.8819 %", "2"}));
    }

    void coupling_typed_point_counts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("left");
        QTest::newRow("9 is set to the rows, then bounded") << "9"
                                                            << "4"
                                                            << "4";
        QTest::newRow("3.5 reads as 2 and stays") << "3.5"
                                                  << "3.5"
                                                  << "3.5";
    }
    void coupling_typed_point_counts() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, left);
        TypeOver(form_->SpinEdit1, typed);
        QCOMPARE(form_->SpinEdit1->text(), shown);
        form_->Edit1->setFocus();
        QTRY_VERIFY(form_->Edit1->hasFocus());
        QCOMPARE(form_->SpinEdit1->text(), left);
    }

    void coupling_3_5_points_calculate_with_two() {
        TypeOver(form_->SpinEdit1, "3.5");
        Calculate("30");
        QCOMPARE(form_->SpinEdit1->text(), "3.5");
        QCOMPARE(Results(*form_), (QStringList{"0.492404", "0.500000", "-0.7596 %", "13"}));
    }

    void coupling_42_rows_are_bounded_on_leaving() {
        TypeOver(form_->SpinEdit2, "42");
        QCOMPARE(form_->Session().SampleCount, 42);
        QCOMPARE(form_->SpinEdit1->MaxValue(), 41);
        QString rowsWhenCalculating;
        connect(form_->Button1, &QPushButton::clicked, form_.get(),
                [&] { rowsWhenCalculating = form_->SpinEdit2->text(); });
        Calculate("30");
        QCOMPARE(rowsWhenCalculating, "17");
        QCOMPARE(form_->Session().SampleCount, 17);
        QCOMPARE(form_->SpinEdit1->MaxValue(), 16);
        QCOMPARE(Results(*form_), (QStringList{"0.502095", "0.500000", "0.2095 %", "24"}));
    }

    void a_comma_mark_reads_and_writes_commas() {
        form_.reset();
        form_ = ShowMainWindow(',');
        QCOMPARE(form_->StringGrid1->Cell(2, 2), "0,342020");
        Calculate("30,0");
        QCOMPARE(Results(*form_), (QStringList{"0,502095", "0,500000", "0,2095 %", "24"}));
        Calculate("30.0");
        QCOMPARE(form_->Edit1->text(), "0");
    }
};

KELMORA_GUI_TEST_MAIN(CalculateTest)
#include "CalculateTest.moc"
