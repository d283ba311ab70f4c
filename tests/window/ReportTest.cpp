// The report of one exercise: a PDF of one page, in A4 and in US Letter, that holds every
// section and the results' digits, nothing drawn past the page's edges (read back with
// poppler's pdftotext and pdfinfo).
#include "tests/GuiTest.h"
#include "widgets/PushButton.h"
#include "window/CheckPane.h"

#include <QLineEdit>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

// One exercise is worked in the window and then saved twice, once for each paper size. Each PDF is
// read back through Run, so pdfinfo and pdftotext must be installed where QProcess finds them.
class ReportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm2> form_;

    // Blocks until the program ends. A failure stops the whole test program through qFatal,
    // because QVERIFY returns without a value and so can't stand in a function that returns a
    // string.
    static QString Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        // The wait also gives false when the program could not be started, so a missing tool ends
        // here too. The limit is in milliseconds: one minute.
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            qFatal("%s failed", qPrintable(program));
        return QString::fromUtf8(process.readAllStandardOutput());
    }

private slots:
    void init() { form_ = ShowMainWindow(); }
    void cleanup() { form_.reset(); }

    void the_report_is_one_page_with_every_section() {
        form_->Edit1->setText("30");
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        CheckPane* check = form_->Check();
        // Against the estimate 0.502095, the answer 0.5031 agrees in 0.50 and departs at the third
        // decimal, 3 against 2, which the report has to say below.
        check->Estimate->setText("0.5031");
        QTest::keyClick(check->Estimate, Qt::Key_Return);
        QTemporaryDir dir;
        for (const auto& [size, name] :
             {std::pair(QPageSize::A4, "A4"), std::pair(QPageSize::Letter, "Letter")}) {
            const QString pdf = dir.filePath(QString("report-%1.pdf").arg(name));
            QVERIFY(form_->SaveReport(pdf, size));
            const QString info = Run("pdfinfo", {pdf});
            // The line break after the 1 keeps a count such as 12 from matching.
            QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
            // One side is made a QString so that the texts are compared, not two pointers.
            QVERIFY2(info.contains(name == QString("A4") ? "(A4)" : "(letter)"), qPrintable(info));
            // -layout keeps words that stand side by side on one line of text, which the longer
            // phrases below need; "-" writes to standard output.
            const QString text = Run("pdftotext", {"-layout", pdf, "-"});
            for (const char* expected :
                 {"Kelmora: Lagrange interpolation of the sine", "Exercise", "Results", "Plot",
                  "Working", "Convergence", "Check", "0.502095", "0.2095 %",
                  "x = 30 lies between rows 1 and 2; 3 points from row 1", "Error bound 0.265891 %",
                  "3 (in use)", "Estimate: differs from the 3rd decimal: yours 0.5031",
                  // For the student: a line for the name and the date, the parts side by side.
                  "Name: ____", "Date: ____", "Yours", "Kelmora's", "Verdict"})
                QVERIFY2(text.contains(expected), expected);
            // Every word inside the page.
            const QString boxes = Run("pdftotext", {"-bbox", pdf, "-"});
            const QRegularExpression pageBox("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"");
            const auto page = pageBox.match(boxes);
            QVERIFY(page.hasMatch());
            const double width = page.captured(1).toDouble(), height = page.captured(2).toDouble();
            // The minus sign is part of the pattern so that a word past the left or top edge is
            // matched and fails below, instead of being passed over.
            const QRegularExpression word(
                "xMin=\"([0-9.-]+)\" yMin=\"([0-9.-]+)\" xMax=\"([0-9.-]+)\" yMax=\"([0-9.-]+)\"");
            int words = 0;
            for (auto it = word.globalMatch(boxes); it.hasNext(); ++words) {
                const auto box = it.next();
                QVERIFY(box.captured(1).toDouble() >= 0 && box.captured(2).toDouble() >= 0);
                QVERIFY(box.captured(3).toDouble() <= width);
                QVERIFY(box.captured(4).toDouble() <= height);
            }
            // Without this, output with no matching word would skip the loop and pass.
            QVERIFY(words > 100);
        }
    }
};

KELMORA_GUI_TEST_MAIN(ReportTest)
#include "ReportTest.moc"
