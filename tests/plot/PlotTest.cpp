/*
 * Drives the real main window through its edits, grid, buttons and shortcut, then compares the
 * plot pane's data with the calculator's own results. Each test gets a new window from init,
 * usually opens the pane with TogglePlot, and calls Calculate before reading Data, Basis or the
 * rendered image. Layout snapshots taken before and after a toggle show whether the controls
 * moved. Error reports are captured where a test must show that drawing adds none.
 */
#include "core/CalcState.h"
#include "numbers/NumberText.h"
#include "plotpane/PlotPane.h"
#include "tests/GuiTest.h"
#include "widgets/PushButton.h"
#include "widgets/SpinEdit.h"
#include "widgets/StringGrid.h"

#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>

#include <QCheckBox>

#include <cmath>
#include <map>
#include <set>

// The plot beside the controls: opening and closing leave the stated window as it was, and
// the curves are those of the last calculation.
class PlotTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm2> form_;

    // Every control's place in the window, and the order Tab visits them.
    struct Layout {
        QList<QRect> places;
        QList<QWidget*> focusChain;
        bool operator==(const Layout&) const = default;
    };
    // Places are mapped to the window, so a shift of the client area shows up as well as a shift
    // of a control inside it. The focus chain is followed for 12 widgets from Edit1, which is
    // enough to notice the pane entering the Tab order there.
    Layout Snapshot() const {
        Layout layout;
        for (QWidget* child :
             form_->ClientArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            layout.places.append(QRect(child->mapTo(form_.get(), QPoint(0, 0)), child->size()));
        QWidget* w = form_->Edit1;
        for (int i = 0; i < 12; ++i, w = w->nextInFocusChain())
            layout.focusChain.append(w);
        return layout;
    }

    // Works as a user would: type the angle, then click. The tests read the plot right afterwards
    // without waiting.
    void Calculate(const QString& angle) {
        form_->Edit1->setText(angle);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
    }

    // The estimate curve's value at exactly x, if the curve has a point there.
    std::optional<double> EstimateAt(double x) {
        // Exact comparison is intended: the tests ask for sample abscissae and the calculated
        // angle, which must be points of the curve themselves, not lie between two points. An
        // empty result also serves to prove a gap.
        for (const PlotRun& run : form_->Plot()->Data().estimate)
            for (const PlotPoint& p : run)
                if (p.x == x)
                    return p.y;
        return std::nullopt;
    }

private slots:
    // Qt Test calls this before each test function and each data row, so a changed grid or an open
    // pane does not carry over.
    void init() { form_ = ShowMainWindow(); }
    void cleanup() { form_.reset(); }

    void the_handle_sits_in_the_strip_right_of_the_controls_without_a_tab_stop() {
        QToolButton* handle = form_->PlotHandle;
        QVERIFY(handle->isVisible());
        QVERIFY(handle->x() >= form_->ControlsExtent().width());
        // QRect::right() is x + width - 1, the last pixel inside, hence the strict comparison with
        // the width.
        QVERIFY(handle->geometry().right() < form_->StatedSize().width());
        QCOMPARE(handle->focusPolicy(), Qt::NoFocus);
        QVERIFY(!handle->accessibleName().isEmpty());
        QVERIFY(
            handle->toolTip().contains(form_->PlotShortcut().toString(QKeySequence::NativeText)));
        QVERIFY(!form_->PlotShown());
    }

    // Qt Test pairs this with the function of the same name without _data and runs that once per
    // row.
    void opening_and_closing_change_the_width_and_nothing_else_data() {
        QTest::addColumn<bool>("byShortcut");
        QTest::newRow("handle") << false;
        QTest::newRow("shortcut") << true;
    }
    void opening_and_closing_change_the_width_and_nothing_else() {
        QFETCH(bool, byShortcut);
        const Layout before = Snapshot();
        const QSize stated = form_->StatedSize();
        QCOMPARE(form_->size(), stated);
        // The shortcut goes to whichever widget has the focus, as a real key press would, so it
        // must work while an edit is active.
        auto toggle = [&] {
            if (byShortcut)
                QTest::keySequence(QApplication::focusWidget(), form_->PlotShortcut());
            else
                QTest::mouseClick(form_->PlotHandle, Qt::LeftButton);
        };
        toggle();
        // Polls while events are processed, because the window's new size may take effect after
        // the click returns.
        QTRY_VERIFY(form_->PlotShown());
        // As wide as the pane, unless the screen's available area is narrower (frame included).
        const QRect available = form_->screen()->availableGeometry();
        // The window manager's border counts against the screen but not in width(). With 1000
        // pixels available and a frame of 2, the window may be at most 998 wide.
        const int frame = form_->frameGeometry().width() - form_->width();
        QCOMPARE(form_->width(),
                 std::min(stated.width() + TForm2::PlotWidth, available.width() - frame));
        QVERIFY(form_->frameGeometry().right() <= available.right());
        QCOMPARE(form_->height(), stated.height());
        // The pane starts exactly where the stated width ends, so it covers no control.
        QCOMPARE(form_->Plot()->geometry(),
                 QRect(stated.width(), 0, form_->width() - stated.width(), stated.height()));
        QVERIFY(Snapshot() == before);
        QCOMPARE(QApplication::focusWidget(), form_->Edit1);

        toggle();
        QTRY_VERIFY(!form_->PlotShown());
        QCOMPARE(form_->size(), stated);
        QVERIFY(Snapshot() == before);
    }

    void widening_by_hand_shows_the_plot_in_the_space() {
        // No toggle is involved: the width alone decides. The 300 extra pixels all go to the pane,
        // and returning to the stated size hides it again.
        form_->resize(form_->StatedSize().width() + 300, 700);
        QTRY_VERIFY(form_->PlotShown());
        QCOMPARE(form_->Plot()->width(), 300);
        form_->resize(form_->StatedSize());
        QTRY_VERIFY(!form_->PlotShown());
    }

    void before_any_calculation_it_shows_the_start_up_table() {
        form_->TogglePlot();
        const PlotInput& input = form_->Plot()->Input();
        QCOMPARE(input.sampleCount, 5);
        QCOMPARE(input.points, 3);
        // No angle has been calculated yet, so there is no estimate to mark, though the samples
        // are already there.
        QVERIFY(!input.x);
        QCOMPARE(form_->Plot()->Data().inWindow.size(), std::size_t{5});
    }

    void the_curve_passes_through_the_samples_and_the_estimate() {
        form_->TogglePlot();
        // The comma operator runs the calculation first and then reads the results, which lets the
        // list be const.
        const QStringList shown = (Calculate("30"), Results(*form_));
        QCOMPARE(shown.first(), "0.502095");
        const PlotData& data = form_->Plot()->Data();
        QVERIFY(data.faultReason.empty());
        QVERIFY(data.estimate.size() > 1); // broken where the window moves
        for (int k = 0; k < 5; ++k) {
            const std::optional<double> y = EstimateAt(form_->Session().SampleX[k]);
            QVERIFY2(y && *y == form_->Session().SampleY[k], qPrintable(QString::number(k)));
        }
        const std::optional<double> at30 = EstimateAt(30);
        QVERIFY(at30);
        // The window holds 20, 40 and 60, whose weights at 30 are 0.375, 0.75 and -0.125. With the
        // sines 0.342020, 0.642788 and 0.866025 that gives 0.502095.
        QCOMPARE(kelmora::FormatNumber("%8.6f", *at30), "0.502095");
        QCOMPARE(data.inWindow, (std::vector<bool>{false, true, true, true, false}));
        QVERIFY(form_->Plot()->accessibleDescription().startsWith(
            "Estimate 0.502095 at 30; largest error over 0 to 80: "));
        QCOMPARE(Results(*form_), shown); // drawing changed no text
    }

    void equal_abscissae_leave_a_gap_with_its_reason_and_no_box() {
        ReportCapture reports;
        form_->TogglePlot();
        // Grid row 0 is the header, so grid row 3 is sample row 2, and its 40 becomes a second 20.
        form_->StringGrid1->SetCell(1, 3, "20"); // rows 0..4: 0, 20, 20, 60, 80
        // At 70 the window is 20, 60, 80, which has no equal pair, so the calculation itself
        // succeeds and reports nothing. The fault belongs to another stretch of the curve.
        Calculate("70");
        QCOMPARE(reports.texts, QStringList());
        QCOMPARE(form_->Edit5->text().isEmpty(), false);
        const PlotData& data = form_->Plot()->Data();
        QVERIFY(!data.faultReason.empty());
        QVERIFY(EstimateAt(70));  // the rest of the curve is drawn
        QVERIFY(!EstimateAt(10)); // the window 0, 20, 20 cannot divide
        QVERIFY(form_->Plot()->accessibleDescription().contains(
            QString::fromStdString(data.faultReason)));
        // repaint draws at once, so a report raised while painting would be in the list by the
        // next check.
        form_->Plot()->repaint();
        QCOMPARE(reports.texts, QStringList());
    }

    // Samples at the ends of the double range: every point of the plot is a finite number.
    void samples_at_the_ends_of_the_double_range_give_a_finite_plot() {
        ReportCapture reports; // the estimate itself overflows at 10
        form_->TogglePlot();
        // The end abscissae are 3.4e308 apart, more than a double can hold, so a plain xMax - xMin
        // would be infinite.
        form_->StringGrid1->SetCell(1, 1, "-1.7e308");
        form_->StringGrid1->SetCell(2, 2, "1e308");
        form_->StringGrid1->SetCell(1, 5, "1.7e308");
        Calculate("10");
        const PlotData& data = form_->Plot()->Data();
        QVERIFY(std::isfinite(data.xMin) && std::isfinite(data.xMax));
        QVERIFY(data.xMin < -1.7e308 && data.xMax > 1.7e308);
        std::size_t points = 0;
        // The sine is a single run; wrapping it in a vector gives the three list elements one
        // type.
        for (const auto& runs : {data.estimate, data.error, std::vector<PlotRun>{data.sine}})
            for (const PlotRun& run : runs)
                for (const PlotPoint& p : run) {
                    // x must be finite, while y is only refused when it is NaN.
                    QVERIFY2(std::isfinite(p.x) && !std::isnan(p.y),
                             qPrintable(QString::number(p.x)));
                    ++points;
                }
        // Without this the loop above would pass on an empty plot.
        QVERIFY(points > 100);
        form_->Plot()->repaint();
        // Exactly one report, even after the repaint: the calculation's overflow is not repeated
        // by the drawing.
        QCOMPARE(reports.texts, QStringList{"Floating point overflow."});
    }

    // Off at first; on, one curve per window row, each 1 at its own row and 0 at the others,
    // together 1 everywhere (the estimate is the rows' y weighted by them); kept across
    // calculations, and in the saved image.
    void the_basis_polynomials_follow_the_window_when_asked() {
        form_->TogglePlot();
        PlotPane* plot = form_->Plot();
        QVERIFY(!plot->BasisToggle->isChecked());
        Calculate("30");
        QVERIFY(plot->Basis().curves.empty());
        // Kept to show later that switching the curves on changes the rendered image.
        const QImage without = plot->Render();
        plot->BasisToggle->click();
        const PlotBasis& basis = plot->Basis();
        QCOMPARE(basis.curves.size(), std::size_t{3});
        QCOMPARE(basis.description, "Basis polynomials L0 to L2 of rows 1 to 3");
        QVERIFY(plot->accessibleDescription().endsWith(". " +
                                                       QString::fromStdString(basis.description)));
        QCOMPARE(std::set<std::string>(basis.colours.begin(), basis.colours.end()).size(), 3u);
        // Keyed by the exact x, so the sums come to 1 only if the three curves are sampled at
        // identical abscissae. At 30 the terms are 0.375 + 0.75 - 0.125.
        std::map<double, double> sums; // sum of every Li at each sampled x
        for (std::size_t i = 0; i < 3; ++i)
            for (const PlotRun& run : basis.curves[i])
                for (const PlotPoint& p : run) {
                    sums[p.x] += p.y;
                    // Rows 1 to 3 of the table stand at 20, 40 and 60.
                    for (std::size_t row = 0; row < 3; ++row)
                        if (p.x == 20.0 * (row + 1))
                            QCOMPARE(p.y, row == i ? 1.0 : 0.0);
                }
        QVERIFY(sums.size() > 100);
        for (const auto& [x, sum] : sums)
            QVERIFY2(std::fabs(sum - 1) < 1e-9, qPrintable(QString::number(x)));
        QVERIFY(plot->Render() != without);

        // Five points out of nine rows: 170 selects the last five, rows 4 to 8, so both the number
        // of curves and the first row change.
        form_->SpinEdit2->SetValue(9);
        form_->SpinEdit1->SetValue(5);
        Calculate("170");
        QVERIFY(plot->BasisToggle->isChecked());
        QCOMPARE(plot->Basis().description, "Basis polynomials L0 to L4 of rows 4 to 8");
    }

    void the_image_goes_to_the_clipboard_and_to_a_file() {
        form_->TogglePlot();
        Calculate("30");
        form_->Plot()->CopyImage();
        const QImage copied = QApplication::clipboard()->image();
        // The image is in device pixels: at a ratio of 1.5 a pane 300 wide gives 450.
        QCOMPARE(copied.size(), form_->Plot()->size() * form_->Plot()->devicePixelRatioF());
        QTemporaryDir dir;
        QVERIFY(form_->Plot()->SaveImage(dir.filePath("plot.png")));
        QCOMPARE(QImage(dir.filePath("plot.png")).size(), copied.size());
        // A folder that does not exist must make the save return false.
        QVERIFY(!form_->Plot()->SaveImage(dir.filePath("missing/folder/plot.png")));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here as
// well.
KELMORA_GUI_TEST_MAIN(PlotTest)
#include "PlotTest.moc"
