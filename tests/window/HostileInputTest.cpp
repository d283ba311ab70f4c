#include "core/CalcState.h"
#include "numbers/NumberText.h"
#include "tests/GuiTest.h"
#include "widgets/PushButton.h"
#include "widgets/SpinArrows.h"
#include "widgets/SpinEdit.h"
#include "widgets/StringGrid.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

// Input no user should send, and some will: huge pastes, foreign scripts, extreme numbers and
// counts. Each ends in the documented result or message with the window still working and
// the typed text kept, except where the program itself rewrites it.
class HostileInputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm2> form_;
    std::unique_ptr<ReportCapture> report_;
    QString defaults_[20][3];

    void SelectCell(int column, int row) {
        StringGrid* grid = form_->StringGrid1;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->CellRect(column, row).center());
    }
    // Opens the editor on the cell with its text selected and pastes over it.
    void PasteIntoCell(int column, int row, const QString& text) {
        SelectCell(column, row);
        QTest::keyClick(form_->StringGrid1, Qt::Key_Return);
        Paste(form_->StringGrid1->Editor(), text);
        QTest::keyClick(form_->StringGrid1->Editor(), Qt::Key_Return);
    }
    void Calculate() { QTest::mouseClick(form_->Button1, Qt::LeftButton); }
    // Puts the default table back and expects a plain calculation to give the known result.
    void ExpectWorking() {
        for (int row = 1; row < 20; ++row)
            for (int column = 1; column <= 2; ++column)
                form_->StringGrid1->SetCell(column, row, defaults_[row][column]);
        form_->Edit1->setText("30");
        report_->texts.clear();
        if (form_->SpinEdit2->text() == "5" && form_->SpinEdit1->text() == "3") {
            Calculate();
            QCOMPARE(Results(*form_), (QStringList{"0.502095", "0.500000", "0.2095 %", "24"}));
        }
        QVERIFY(report_->texts.isEmpty());
    }

private slots:
    void init() {
        report_ = std::make_unique<ReportCapture>();
        form_ = ShowMainWindow();
        for (int row = 0; row < 20; ++row)
            for (int column = 0; column < 3; ++column)
                defaults_[row][column] = form_->StringGrid1->Cell(column, row);
    }
    void cleanup() {
        form_.reset();
        report_.reset();
    }

    void a_megabyte_pasted_into_the_angle_is_kept_whole() {
        const QString number = "0." + QString(1 << 20, u'3');
        form_->Edit1->clear();
        Paste(form_->Edit1, number);
        QCOMPARE(form_->Edit1->text().size(), number.size());
        Calculate();
        QCOMPARE(form_->Edit1->text(), number);
        QCOMPARE(form_->Edit5->text(), "23"); // 0.333 lies below 20: the window starts at 0
        QVERIFY(report_->texts.isEmpty());

        const QString junk(1 << 20, u'x');
        form_->Edit1->clear();
        Paste(form_->Edit1, junk);
        QCOMPARE(form_->Edit1->text().size(), junk.size());
        Calculate();
        QCOMPARE(form_->Edit1->text(), "0"); // not a number: the angle reads 0
        ExpectWorking();
    }

    void a_megabyte_pasted_into_a_cell_is_reported_whole() {
        const QString junk = QString(1 << 20, u'7') + "x";
        PasteIntoCell(2, 3, junk);
        QCOMPARE(form_->StringGrid1->Cell(2, 3), junk);
        Calculate();
        QCOMPARE(report_->texts,
                 QStringList{"'" + junk + "' is not a valid floating point value."});
        QCOMPARE(form_->StringGrid1->Cell(2, 3), junk);
        ExpectWorking();
    }

    void a_megabyte_pasted_into_a_spin_box_reads_as_its_lower_bound_until_left() {
        const QString junk(1 << 20, u'9');
        form_->SpinEdit1->setFocus();
        form_->SpinEdit1->selectAll();
        Paste(form_->SpinEdit1, junk);
        QCOMPARE(form_->SpinEdit1->text(), junk); // beyond 32 bits: reads as 2 while typed
        QCOMPARE(form_->Session().SpinEdit1.Value(), 2);
        Calculate(); // the focus leaves the box: a number above the bounds becomes the bound
        QCOMPARE(form_->SpinEdit1->text(), "4");
        QCOMPARE(form_->Edit5->text(), "37"); // with 4 points
    }

    void foreign_text_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("accented letters") << QString::fromUtf8("ñé");
        QTest::newRow("arabic digits") << QString::fromUtf8("٣٠");
        QTest::newRow("right-to-left mark") << QString::fromUtf8("\u200F30");
        QTest::newRow("emoji") << QString::fromUtf8("😀");
        QTest::newRow("fullwidth digits") << QString::fromUtf8("３０");
    }
    void foreign_text() {
        QFETCH(QString, text);
        // in the angle: read as 0
        form_->Edit1->clear();
        Paste(form_->Edit1, text);
        Calculate();
        QCOMPARE(form_->Edit1->text(), "0");
        // in a cell: named exactly in the message
        PasteIntoCell(1, 2, text);
        Calculate();
        QCOMPARE(report_->texts,
                 QStringList{"'" + text + "' is not a valid floating point value."});
        QCOMPARE(form_->StringGrid1->Cell(1, 2), text);
        form_->StringGrid1->SetCell(1, 2, " 20");
        // typed into a spin box: refused; pasted: kept, read as the lower bound
        form_->SpinEdit2->setFocus();
        form_->SpinEdit2->selectAll();
        TypeText(form_->SpinEdit2, text);
        QVERIFY(!form_->SpinEdit2->text().contains(text));
        form_->SpinEdit1->setFocus();
        form_->SpinEdit1->selectAll();
        Paste(form_->SpinEdit1, text);
        QCOMPARE(form_->SpinEdit1->text(), text);
        QCOMPARE(form_->SpinEdit1->Value(), 2);
        form_->SpinEdit1->SetValue(3);
        ExpectWorking();
    }

    void extreme_cells_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("estimate");
        QTest::newRow("underflows to zero") << "1e-400"
                                            << "0.373838";
        QTest::newRow("subnormal") << "1e-310"
                                   << "0.373838";
        QTest::newRow("negative zero") << "-0"
                                       << "0.373838";
        QTest::newRow("the mark alone") << "."
                                        << "0.373838";
    }
    void extreme_cells() {
        QFETCH(QString, cell);
        QFETCH(QString, estimate);
        PasteIntoCell(2, 2, cell);
        form_->Edit1->setText("30");
        Calculate();
        QVERIFY(report_->texts.isEmpty());
        QCOMPARE(form_->Edit2->text(), estimate);
        QCOMPARE(form_->StringGrid1->Cell(2, 2), cell);
    }

    void extreme_angles() {
        form_->Edit1->setText("1e300"); // the polynomial overflows
        Calculate();
        QCOMPARE(report_->texts, QStringList{"Floating point overflow."});
        QCOMPARE(Results(*form_), (QStringList{"", "", "", ""}));
        report_->texts.clear();
        form_->Edit1->setText("6e20"); // far out, but finite; the sine of it is 0
        Calculate();
        QVERIFY(report_->texts.isEmpty());
        const QRegularExpression exponentForm(R"(^ *-?\d(\.\d+)?E\d+$)");
        QVERIFY2(exponentForm.match(form_->Edit2->text()).hasMatch(),
                 qPrintable(form_->Edit2->text()));
        QCOMPARE(form_->Edit3->text(), "0.000000");
        QVERIFY(form_->Edit4->text().endsWith(" %"));
        QCOMPARE(form_->Edit1->text(), "6e20");
    }

    void extreme_point_counts_with_three_rows_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QStringList>("results");
        const QStringList none{"0.000000", "0.500000", "-50.0000 %", "3"};
        QTest::newRow("-5") << "-5"
                            << "-5" << none;
        QTest::newRow("0") << "0"
                           << "0" << none;
        QTest::newRow("most negative") << "-2147483648"
                                       << "-2147483648" << none;
        QTest::newRow("beyond 32 bits reads 2")
            << "2147483648"
            << "2147483648" << QStringList{"0.492404", "0.500000", "-0.7596 %", "13"};
        QTest::newRow("above the rows is cut to 3")
            << "99"
            << "3" << QStringList{"0.497561", "0.500000", "-0.2439 %", "24"};
    }
    void extreme_point_counts_with_three_rows() {
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QFETCH(QStringList, results);
        form_->SpinEdit1->SetValue(2);
        form_->SpinEdit2->SetValue(3);
        QCOMPARE(form_->SpinEdit1->MaxValue(), 2); // no bounds now
        form_->SpinEdit1->setFocus();
        form_->SpinEdit1->selectAll();
        Paste(form_->SpinEdit1, typed); // typed key by key, "21" would already be cut to 3
        form_->Edit1->setText("30");
        Calculate();
        QVERIFY(report_->texts.isEmpty());
        QCOMPARE(form_->SpinEdit1->text(), left);
        QCOMPARE(Results(*form_), results);
    }

    void holding_the_arrows_for_seconds_keeps_the_boxes_consistent() {
        const std::pair<SpinEdit*, bool> holds[] = {{form_->SpinEdit2, true},
                                                    {form_->SpinEdit1, true},
                                                    {form_->SpinEdit2, false},
                                                    {form_->SpinEdit1, false}};
        for (auto [spin, up] : holds) {
            const QRect arrow = up ? spin->Arrows()->UpRect() : spin->Arrows()->DownRect();
            QTest::mousePress(spin->Arrows(), Qt::LeftButton, {}, arrow.center());
            QTest::qWait(3000); // long enough to reach the end of the range
            QTest::mouseRelease(spin->Arrows(), Qt::LeftButton, {}, arrow.center());
            const int rows = form_->SpinEdit2->Value();
            const int points = form_->SpinEdit1->Value();
            QVERIFY(rows >= 3 && rows <= 17);
            QVERIFY(points >= 2 && points < rows);
            QCOMPARE(form_->Session().SampleCount, rows);
            QCOMPARE(form_->SpinEdit1->MaxValue(), rows - 1);
        }
        QCOMPARE(form_->SpinEdit2->text(), "17"); // 16 points hold the rows at 17
        QCOMPARE(form_->SpinEdit1->text(), "2");
        form_->Edit1->setText("170");
        Calculate();
        QVERIFY(report_->texts.isEmpty());
        QCOMPARE(form_->Edit5->text(), "20"); // 10 search steps + 2 + 8
    }

    // A long bad value: the box shows both of its ends and the message's words, no line wider
    // than the box, no half of a character; the whole message stays under "Show Details...".
    void a_long_hostile_value_makes_a_readable_box() {
        const QString value = QString(998, u'a') + QString::fromUtf8("\U0001F600") +
                              QString(1500, u'b') + QString::fromUtf8("\u202E12e\u0301");
        PasteIntoCell(2, 3, value);
        Calculate();
        const QString message = "'" + value + "' is not a valid floating point value.";
        QCOMPARE(report_->texts, QStringList{message}); // the message itself is whole
        QCOMPARE(form_->StringGrid1->Cell(2, 3), value);

        const auto box = MakeErrorBox(ApplicationTitle(), message);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QCOMPARE(box->detailedText(), message);
        const QString shown = box->text();
        QVERIFY(shown.startsWith("'aaa"));
        QVERIFY(shown.endsWith("' is not a valid floating point value."));
        QVERIFY(!shown.contains(QChar(0x202E)));
        QVERIFY(QStringView(shown).isValidUtf16());
        const auto labels = box->findChildren<QLabel*>();
        const auto label = std::find_if(labels.begin(), labels.end(),
                                        [&](QLabel* l) { return l->text() == shown; });
        QVERIFY(label != labels.end());
        // Every unbreakable stretch of the text fits the label, so every line does.
        const QFontMetrics metrics((*label)->font());
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, shown);
        qsizetype start = 0;
        for (qsizetype end = lines.toNextBoundary(); end > 0; end = lines.toNextBoundary()) {
            const QString run = shown.mid(start, end - start).trimmed();
            QVERIFY2(metrics.horizontalAdvance(run) <= (*label)->width(), qPrintable(run));
            start = end;
        }
        box->close();
        ExpectWorking();
    }

    // A line separator in a cell is painted on the cell's one line; the cell keeps it.
    void a_cell_with_a_line_separator_is_painted_on_one_line() {
        StringGrid* grid = form_->StringGrid1;
        const QString text = QString::fromUtf8("12\u2028WWWW\u2029WW\u000bWW");
        grid->SetCell(2, 3, text);
        grid->SetCurrentCell(1, 1);
        const QRect cell = grid->CellRect(2, 3);
        const QImage image = grid->viewport()->grab().toImage();
        const int oneLine = 2 + QFontMetrics(grid->font()).height();
        const QColor base = grid->palette().base().color();
        int inked = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (QColor(image.pixel(x, y)) != base) {
                    ++inked;
                    QVERIFY2(y < cell.top() + oneLine,
                             qPrintable(QString("ink at row %1 of the cell").arg(y - cell.top())));
                }
        QVERIFY(inked > 0);
        QCOMPARE(grid->Cell(2, 3), text);
    }
};

KELMORA_GUI_TEST_MAIN(HostileInputTest)
#include "HostileInputTest.moc"
