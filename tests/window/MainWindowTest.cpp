/*
 * Opens the main window anew for each test and holds it against fixed expectations: places,
 * captions, focus order, accessibility and behaviour on resizing and closing. Slots ending in
 * _data supply rows to the test of the same name, which fetches them by column name. The tests
 * share no state but form_. Those on errors put a ReportCapture on the stack before they provoke
 * one, then read the captured texts and captions; the helpers for the error text, the title and
 * the decimal mark are called directly, without going through the window.
 */
#include "core/CalcState.h"
#include "numbers/NumberText.h"
#include "tests/GuiTest.h"
#include "widgets/PushButton.h"
#include "widgets/SpinEdit.h"
#include "widgets/StringGrid.h"
#include "window/DecimalMarkSetting.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

// The window as it opens: its controls, their places, captions and order, and the report
// of errors that escape a handler.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm2> form_;

private slots:
    // Qt Test runs init and cleanup around each data row as well, so a row never sees the changes
    // of the one before.
    void init() { form_ = ShowMainWindow(); }
    void cleanup() { form_.reset(); }

    void controls_stand_at_their_places_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Edit1") << "Edit1" << QRect(88, 72, 97, 21) << "";
        QTest::newRow("Edit2") << "Edit2" << QRect(296, 72, 89, 21) << "";
        QTest::newRow("Button1") << "Button1" << QRect(96, 96, 75, 33) << "Calculate";
        // each spin box right of its own caption
        QTest::newRow("SpinEdit1, points") << "SpinEdit1" << QRect(344, 32, 41, 22) << "3";
        // SpinEdit2 at x = 232 follows Label4 at 184, and SpinEdit1 at 344 follows Label5 at 280.
        // The numbering runs against the layout: SpinEdit2 holds the rows and SpinEdit1 the
        // points.
        QTest::newRow("SpinEdit2, rows") << "SpinEdit2" << QRect(232, 32, 41, 22) << "5";
        // The grid is neither label, line edit nor button, so its empty caption is not compared.
        QTest::newRow("StringGrid1") << "StringGrid1" << QRect(96, 176, 217, 401) << "";
        QTest::newRow("Edit3") << "Edit3" << QRect(296, 104, 89, 21) << "";
        QTest::newRow("Edit4") << "Edit4" << QRect(296, 136, 89, 21) << "";
        QTest::newRow("Edit5") << "Edit5" << QRect(144, 136, 33, 21) << "";
        QTest::newRow("Label1") << "Label1" << QRect(16, 32, 0, 0) << "Spline Computation";
        QTest::newRow("Label2") << "Label2" << QRect(16, 72, 0, 0) << "Enter X Value:";
        QTest::newRow("Label3") << "Label3" << QRect(200, 72, 0, 0) << "Calculated Y Value:";
        QTest::newRow("Label4") << "Label4" << QRect(184, 32, 0, 0) << "Samples";
        QTest::newRow("Label5") << "Label5" << QRect(280, 32, 0, 0) << "Points Used";
        QTest::newRow("Label6") << "Label6" << QRect(256, 104, 0, 0) << "Sine (x)";
        QTest::newRow("Label7") << "Label7" << QRect(264, 136, 0, 0) << "Error";
        QTest::newRow("Label8") << "Label8" << QRect(88, 136, 0, 0) << "Iterations";
    }
    void controls_stand_at_their_places() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        auto* control = form_->findChild<QWidget*>(name);
        QVERIFY(control);
        // Geometry is relative to the parent, so the expected places hold for direct children of
        // the client area.
        QCOMPARE(control->parentWidget(), form_->ClientArea());
        QVERIFY(!control->accessibleName().isEmpty());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->pos(), geometry.topLeft()); // labels size themselves
            QCOMPARE(label->text(), caption);
        } else {
            QCOMPARE(control->geometry(), geometry);
            if (auto* edit = qobject_cast<QLineEdit*>(control))
                QCOMPARE(edit->text(), caption);
            if (auto* button = qobject_cast<QPushButton*>(control))
                QCOMPARE(button->text(), caption);
        }
    }

    void labels_do_not_run_into_the_controls_right_of_them() {
        const std::pair<QWidget*, QWidget*> neighbours[] = {
            {form_->Label1, form_->Label4},    {form_->Label4, form_->SpinEdit2},
            {form_->Label5, form_->SpinEdit1}, {form_->Label2, form_->Edit1},
            {form_->Label3, form_->Edit2},     {form_->Label6, form_->Edit3},
            {form_->Label7, form_->Edit4},     {form_->Label8, form_->Edit5}};
        // QRect::right() is x + width - 1, the last pixel inside, so a label may touch its
        // neighbour but not overlap it. Labels take their width from font and text, so a wider
        // font or a longer caption can break this.
        for (auto [label, right] : neighbours)
            QVERIFY2(label->geometry().right() < right->x(), qPrintable(label->objectName()));
    }

    void the_window_has_its_caption_fonts_and_settings() {
        QCOMPARE(form_->windowTitle(), "Kelmora");
        QCOMPARE(form_->font().pointSize(), 8);
        QCOMPARE(form_->Label1->font().pointSize(), 12);
        QVERIFY(form_->Label1->font().bold());
        for (QLineEdit* result : {form_->Edit2, form_->Edit3, form_->Edit4, form_->Edit5})
            QVERIFY(result->isReadOnly());
        QVERIFY(!form_->Edit1->isReadOnly());
        // The defaults_ array in HostileInputTest is sized to these two counts and has to change
        // with them.
        QCOMPARE(form_->StringGrid1->ColCount(), 3);
        QCOMPARE(form_->StringGrid1->RowCount(), 20);
        // A default button would be clicked by Enter in other controls of a dialog, and an
        // ampersand in the caption would give it a shortcut.
        QVERIFY(!form_->Button1->isDefault());
        QVERIFY(form_->Button1->shortcut().isEmpty());
    }

    void start_up_leaves_the_focus_in_edit1_and_results_empty() {
        // The focus arrives through window system events after showing, so it is waited for.
        QTRY_COMPARE(QApplication::focusWidget(), form_->Edit1);
        for (QLineEdit* edit :
             {form_->Edit1, form_->Edit2, form_->Edit3, form_->Edit4, form_->Edit5})
            QCOMPARE(edit->text(), "");
    }

    void tab_visits_the_controls_in_their_order() {
        // Not the order on screen: the grid comes between the two spin boxes, and the read-only
        // results are stops too. Edit1 stands at both ends, so the ninth Tab must close the
        // circle.
        const QList<QWidget*> order = {
            form_->Edit1,     form_->Edit2, form_->Button1, form_->SpinEdit1, form_->StringGrid1,
            form_->SpinEdit2, form_->Edit3, form_->Edit4,   form_->Edit5,     form_->Edit1};
        QTRY_COMPARE(QApplication::focusWidget(), form_->Edit1);
        for (qsizetype i = 1; i < order.size(); ++i) {
            // The key goes to whichever control has the focus, so the grid and the spin boxes have
            // to let Tab through and not use it themselves.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), order[i]);
        }
    }

    void a_smaller_window_scrolls_and_resizing_moves_nothing() {
        auto* scroll = form_->findChild<QScrollArea*>();
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        // Too small both ways: Edit2 ends at 296 + 89 = 385, beyond 300, and the grid at 176 + 401
        // = 577, beyond 400. At 800 by 900 both fit again.
        form_->resize(300, 400);
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        QVERIFY(scroll->horizontalScrollBar()->isVisible());
        // Measured within the client area, which the scroll bars move as a whole, so scrolling
        // does not show in it.
        QCOMPARE(form_->Edit2->geometry(), QRect(296, 72, 89, 21));
        form_->resize(800, 900);
        QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
        QCOMPARE(form_->Edit2->geometry(), QRect(296, 72, 89, 21));
    }

    void the_button_takes_the_focus_so_a_spin_box_is_bounded_first() {
        form_->SpinEdit2->setFocus();
        QTRY_VERIFY(form_->SpinEdit2->hasFocus());
        form_->SpinEdit2->selectAll();
        QTest::keyClicks(form_->SpinEdit2, "42");
        QString rowsWhenClicked;
        // The text is recorded while clicked is being sent. Read after mouseClick returns, it
        // would not tell whether the bound was applied before the signal or later.
        connect(form_->Button1, &QPushButton::clicked, form_.get(),
                [&] { rowsWhenClicked = form_->SpinEdit2->text(); });
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(rowsWhenClicked, "17");
        QVERIFY(form_->Button1->hasFocus());
    }

    void space_or_enter_on_the_focused_button_clicks_it_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
    }
    void space_or_enter_on_the_focused_button_clicks_it() {
        QFETCH(int, key);
        form_->Button1->setFocus();
        QTRY_VERIFY(form_->Button1->hasFocus());
        QSignalSpy clicks(form_->Button1, &QPushButton::clicked);
        // QPushButton answers Space by itself, but Return and Enter just when it is a default or
        // auto-default button, and Button1 is not the default. The count of one also catches a key
        // that clicks on both press and release.
        QTest::keyClick(form_->Button1, Qt::Key(key));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(form_->Edit5->text(), "22"); // the calculation ran (empty angle reads 0)
    }

    void enter_elsewhere_clicks_nothing() {
        // The counterpart of the test above: Enter works on the button while it has the focus, not
        // from an edit box.
        QSignalSpy clicks(form_->Button1, &QPushButton::clicked);
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QCOMPARE(clicks.size(), 0);
    }

    // The rows fit one rule: a period is added when the last character's code is above that of the
    // period itself. Slash, digits, question mark and letters lie above it; blank, bang, quote and
    // closing paren lie below and stay as they are. Slash is the nearest code above, so it marks
    // the edge.
    void the_error_text_gets_one_period_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Floating point overflow"
                                << "Floating point overflow.";
        QTest::newRow("quote") << "'abc' is not a valid floating point value"
                               << "'abc' is not a valid floating point value.";
        QTest::newRow("closing quote") << "''"
                                       << "''";
        QTest::newRow("period") << "Done."
                                << "Done.";
        QTest::newRow("bang") << "Stop!"
                              << "Stop!";
        QTest::newRow("paren") << "(x)"
                               << "(x)";
        QTest::newRow("blank") << "x "
                               << "x ";
        QTest::newRow("question mark") << "Why?"
                                       << "Why?.";
        QTest::newRow("digit") << "Code 5"
                               << "Code 5.";
        QTest::newRow("slash") << "a/"
                               << "a/.";
        QTest::newRow("empty") << ""
                               << "";
    }
    void the_error_text_gets_one_period() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorReportText(message), shown);
    }

    void the_title_comes_from_the_executable_name_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/kelmora"
                               << "kelmora";
        // Indexing the literal takes its K, so the expected title is "Kelmora": the first letter
        // stays as it is and the rest goes to lower case. The row before shows that a small first
        // letter is not raised.
        QTest::newRow("mixed case") << "/opt/KelMORA"
                                    << "KelMORA"[0] + QString("elmora");
        QTest::newRow("cut at the first dot") << "/tmp/Kelmora.test.bin"
                                              << "Kelmora";
        // The cut at the first dot leaves nothing of a name that begins with one, so the title may
        // be empty.
        QTest::newRow("leading dot") << "/tmp/.Hidden"
                                     << "";
    }
    void the_title_comes_from_the_executable_name() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitleFrom(path), title);
    }

    void an_escaped_error_is_reported_with_the_title_and_the_window_goes_on() {
        // Has to exist before the click, so that the report ends in it.
        ReportCapture report;
        form_->StringGrid1->SetCell(2, 2, "abc");
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(report.texts, QStringList{"'abc' is not a valid floating point value."});
        QCOMPARE(report.captions, QStringList{ApplicationTitle()});
        // A good value again: the same click must now calculate, which shows that the error left
        // nothing behind in the window.
        form_->StringGrid1->SetCell(2, 2, "0.342020");
        QTest::keyClicks(form_->Edit1, "30");
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(form_->Edit2->text(), "0.502095");
    }

    void a_nested_handler_error_is_reported_in_place_and_the_writer_goes_on() {
        ReportCapture report;
        QStringList order;
        RunGuarded([&] {
            // The inner guard has to swallow the error after reporting it. If it passed it on, the
            // append below would be skipped and the outer guard would report a second time.
            RunGuarded([&] { throw std::runtime_error("inner"); });
            order.append("writer went on");
        });
        QCOMPARE(report.texts, QStringList{"inner."});
        QCOMPARE(order, QStringList{"writer went on"});
    }

    void started_minimized_the_table_is_set_up_on_first_restore() {
        form_.reset();
        // Built here and not by ShowMainWindow, because the window must not have been shown at
        // normal size before.
        TForm2 form;
        form.showMinimized();
        // A fixed wait, since the checks after it expect that nothing has happened; QTRY_COMPARE
        // would succeed at once and prove nothing.
        QTest::qWait(20);
        QCOMPARE(form.StringGrid1->Cell(2, 2), "");
        QCOMPARE(form.SpinEdit2->text(), "9"); // as the layout stores it
        form.showNormal();
        // The first real showing fills the table and sets the rows from 9 to 5. Code that reads
        // the table before this finds empty cells.
        QTRY_COMPARE(form.StringGrid1->Cell(2, 2), "0.342020");
        QCOMPARE(form.SpinEdit2->text(), "5");
    }

    void the_decimal_mark_follows_the_regional_settings_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<char>("mark");
        QTest::newRow("English") << "en_US" << '.';
        QTest::newRow("German") << "de_DE" << ',';
        QTest::newRow("French") << "fr_FR" << ',';
        // The Arabic decimal separator is U+066B, which does not fit into one char, so the period
        // takes its place.
        QTest::newRow("Arabic, not a single-byte mark") << "ar_EG" << '.';
    }
    void the_decimal_mark_follows_the_regional_settings() {
        QFETCH(QString, locale);
        QFETCH(char, mark);
        QCOMPARE(DecimalMarkFor(QLocale(locale)), mark);
    }

    // Screen readers announce the window as a frame named by its caption.
    void the_window_is_a_frame_named_by_its_caption() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), form_->windowTitle());
        QVERIFY(window->childCount() > 0);
    }

    // The desktop's announcement of changed settings reads the mark again.
    void a_locale_change_reads_the_decimal_mark_again() {
        const char system = DecimalMarkFor(QLocale::system());
        // Example: with a period from the system the session gets a comma, and the event must
        // bring the period back. Setting the system's own mark would let the test pass even if the
        // event did nothing.
        form_->Session().SetDecimalMark(system == ',' ? '.' : ','); // one the settings don't give
        QEvent change(QEvent::LocaleChange);
        // sendEvent delivers before it returns and does not take ownership, so the event may live
        // on the stack and the result can be read at once.
        QApplication::sendEvent(form_.get(), &change);
        QCOMPARE(form_->Session().DecimalMark(), system);
    }

    // The end-to-end test closes the real program; here: nothing asks or refuses.
    void closing_the_window_asks_nothing() {
        QVERIFY(QApplication::quitOnLastWindowClosed());
        QVERIFY(form_->testAttribute(Qt::WA_QuitOnClose));
        // close() gives false if the window refuses the close event. The window is hidden and
        // form_ still owns it, so it can be asked for its visibility afterwards.
        QVERIFY(form_->close());
        QVERIFY(!form_->isVisible());
    }
};

// The class has Q_OBJECT in a .cpp file, so moc's output for it has to be included here, after the
// class definition.
KELMORA_GUI_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
