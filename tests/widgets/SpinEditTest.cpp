/*
 * Exercises a SpinEdit by direct writes, arrow clicks, keys, focus changes, input-method commits
 * and pasting, then compares its text and the changes it reported. init builds a fresh window for
 * each test and data row, with the box focused and its change handler appending to changes_. Most
 * tests then call Bounds, which sets limits and text and empties changes_, so that only what
 * follows is counted. A function ending in _data supplies the rows that the test of the same name
 * fetches. Tests that install their own handler get nothing in changes_ from then on.
 */
#include "widgets/SpinEdit.h"
#include "numbers/NumberText.h"
#include "session/WindowSession.h"
#include "tests/GuiTest.h"
#include "widgets/SpinArrows.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <limits>

// A spin box between two other controls in an active window, counting its change events.
class SpinEditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    // Owned by window_ through Qt's parent link, like other_, so both pointers are valid only
    // between init and cleanup.
    SpinEdit* spin_ = nullptr;
    QLineEdit* other_ = nullptr;
    QStringList changes_; // the text seen by each OnChange

    // Clears the list last, so a change reported by the set-up itself is not counted against the
    // test.
    void Bounds(std::int32_t min, std::int32_t max, const QString& text) {
        spin_->SetMinValue(min);
        spin_->SetMaxValue(max);
        spin_->setText(text);
        changes_.clear();
    }
    // Both points are in the coordinates of the Arrows() widget, so mouse events using them must
    // be sent to that widget and not to spin_.
    QPoint UpArrow() const { return spin_->Arrows()->UpRect().center(); }
    QPoint DownArrow() const { return spin_->Arrows()->DownRect().center(); }

private slots:
    void init() {
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        other_ = new QLineEdit(window_.get());
        spin_ = new SpinEdit(kelmora::WholeNumberTexts(), window_.get());
        spin_->setFixedSize(41, 22);
        layout->addWidget(other_);
        layout->addWidget(spin_);
        // One test object serves all tests, so entries from the previous one would still be here.
        changes_.clear();
        spin_->Model().OnChange = [this] { changes_.append(spin_->text()); };
        window_->show();
        // Qt gives keyboard focus only within the active window; without this wait the focus
        // checks could fail by timing alone.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        spin_->setFocus();
        QTRY_VERIFY(spin_->hasFocus());
    }
    void cleanup() { window_.reset(); }

    void reading_parses_the_text_or_yields_the_lower_bound_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "7" << 7;
        QTest::newRow("leading blanks and sign") << "  +12" << 12;
        QTest::newRow("negative") << "-4" << -4;
        QTest::newRow("outside the bounds is read as typed") << "42" << 42;
        // The 2 expected here and in other unreadable rows is the lower bound that the test sets,
        // not something found in the text.
        QTest::newRow("empty") << "" << 2;
        QTest::newRow("sign alone") << "-" << 2;
        QTest::newRow("decimal") << "3.5" << 2;
        QTest::newRow("trailing blank") << "3 " << 2;
        // One more than the largest 32-bit value, 2147483647. It counts as unreadable and gives 2,
        // neither wrapping round nor stopping at the maximum; the next row is the lowest value
        // that still fits.
        QTest::newRow("beyond 32 bits") << "2147483648" << 2;
        QTest::newRow("most negative") << "-2147483648" << std::numeric_limits<int>::min();
    }
    void reading_parses_the_text_or_yields_the_lower_bound() {
        QFETCH(QString, text);
        QFETCH(int, value);
        // With bounds as narrow as 2 to 4, rows such as 7, 12 and -4 also show that reading does
        // not limit the number.
        Bounds(2, 4, text);
        QCOMPARE(spin_->Value(), value);
        QCOMPARE(spin_->text(), text); // reading never changes the text
    }

    void writing_applies_the_bounds_rule_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("written");
        QTest::addColumn<QString>("shown");
        QTest::newRow("inside") << 3 << 17 << 5 << "5";
        QTest::newRow("below") << 3 << 17 << 1 << "3";
        QTest::newRow("above") << 3 << 17 << 42 << "17";
        // Equal bounds mean no bounds at all: 9 stays 9 instead of being cut to 2.
        QTest::newRow("equal bounds apply none, above") << 2 << 2 << 9 << "9";
        QTest::newRow("equal bounds apply none, below") << 2 << 2 << -7 << "-7";
    }
    void writing_applies_the_bounds_rule() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, written);
        QFETCH(QString, shown);
        // No row expects "0", so every write here alters the text and must report once, with the
        // bounded text already in place: writing 42 reports "17" and never "42".
        Bounds(min, max, "0");
        spin_->SetValue(written);
        QCOMPARE(spin_->text(), shown);
        QCOMPARE(changes_, QStringList{shown});
    }

    void writing_a_bound_leaves_the_text_and_runs_nothing() {
        Bounds(2, 4, "3");
        // The 3 now lies above the upper bound, and after the next line the range is 1 to 2, yet
        // the text must stay until something writes or leaves the box.
        spin_->SetMaxValue(2);
        spin_->SetMinValue(1);
        QCOMPARE(spin_->text(), "3");
        QVERIFY(changes_.isEmpty());
    }

    void writing_the_identical_text_runs_nothing() {
        Bounds(3, 17, "5");
        spin_->SetValue(5);
        QVERIFY(changes_.isEmpty());
        // "05" already reads as 5. A write is compared with the text and not with the value, so it
        // still replaces "05" and reports.
        Bounds(3, 17, "05");
        spin_->SetValue(5); // same value, different text: a change
        QCOMPARE(changes_, QStringList{"5"});
    }

    void a_write_runs_the_change_handler_nested_before_it_returns() {
        Bounds(3, 17, "5");
        QStringList order;
        // Writing 9 enters the handler, which writes 4 and so enters it again. The inner run sees
        // 4 and does not write, which ends the nesting. Both runs finish with 4 in the box, hence
        // "handler done 4" twice, and only then does the outer SetValue return.
        spin_->Model().OnChange = [&] {
            order.append("handler " + spin_->text());
            if (spin_->Value() == 9)
                spin_->SetValue(4); // a nested correction, as the coupling handlers do
            order.append("handler done " + spin_->text());
        };
        spin_->SetValue(9);
        order.append("write returned");
        QCOMPARE(order, (QStringList{"handler 9", "handler 4", "handler done 4", "handler done 4",
                                     "write returned"}));
    }

    void arrow_steps_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");
        QTest::newRow("up") << 3 << 17 << "5" << true << "6";
        QTest::newRow("down") << 3 << 17 << "5" << false << "4";
        QTest::newRow("up at the upper bound") << 3 << 17 << "17" << true << "17";
        QTest::newRow("down at the lower bound") << 3 << 17 << "3" << false << "3";
        // Unreadable text counts as the lower bound, 3, so one step up gives 4.
        QTest::newRow("from unreadable text") << 3 << 17 << "abc" << true << "4";
        // The step gives 41, which is then bounded to 17.
        QTest::newRow("from outside the bounds") << 3 << 17 << "42" << false << "17";
        QTest::newRow("no bounds when equal") << 2 << 2 << "3" << true << "4";
        QTest::newRow("no bounds, below") << 2 << 2 << "2" << false << "1";
        // Equal bounds leave only the integer range to stop the step; the value must not wrap to a
        // negative one, and no change is reported.
        QTest::newRow("stops at the end of 32 bits")
            << 2 << 2 << "2147483647" << true << "2147483647";
    }
    void arrow_steps() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, before);
        QFETCH(bool, up);
        QFETCH(QString, after);
        // Both ways of stepping must agree on every row; Bounds restores the start before each
        // pass.
        for (int way = 0; way < 2; ++way) { // the arrow button, then the arrow key
            Bounds(min, max, before);
            if (way == 0)
                QTest::mouseClick(spin_->Arrows(), Qt::LeftButton, {},
                                  up ? UpArrow() : DownArrow());
            else
                QTest::keyClick(spin_, up ? Qt::Key_Up : Qt::Key_Down);
            QCOMPARE(spin_->text(), after);
            QCOMPARE(changes_.size(), before == after ? 0 : 1);
        }
    }

    void pressing_an_arrow_gives_the_box_the_focus() {
        // init left the focus in the spin box, so it has to move away first for the press to prove
        // anything.
        other_->setFocus();
        QTRY_VERIFY(other_->hasFocus());
        Bounds(3, 17, "5");
        QTest::mousePress(spin_->Arrows(), Qt::LeftButton, {}, UpArrow());
        // Checked without waiting: the focus must have arrived by the time the press has been
        // handled.
        QVERIFY(spin_->hasFocus());
        QVERIFY(changes_.isEmpty()); // a short click steps at the release
        QTest::mouseRelease(spin_->Arrows(), Qt::LeftButton, {}, UpArrow());
        QCOMPARE(changes_, QStringList{"6"});
    }

    void holding_an_arrow_repeats_after_400_ms_then_every_100_ms() {
        // The wide range keeps the upper bound from ending the repeats.
        Bounds(0, 1000, "0");
        QElapsedTimer clock;
        QList<qint64> at;
        spin_->Model().OnChange = [&] { at.append(clock.elapsed()); };
        // Started before the press, so a slow machine can only lengthen the measured delay, and
        // the lower limit of 400 ms still holds.
        clock.start();
        QTest::mousePress(spin_->Arrows(), Qt::LeftButton, {}, UpArrow());
        QTest::qWait(300);
        QVERIFY2(at.isEmpty(), "no repeat before 400 ms");
        QTRY_VERIFY_WITH_TIMEOUT(at.size() >= 4, 5000);
        QTest::mouseRelease(spin_->Arrows(), Qt::LeftButton, {}, UpArrow());
        // The release step comes at an arbitrary moment after the last repeat, so its gap is not
        // measured. With four repeats and the release there are five times, and the loop checks
        // the three gaps between repeats.
        const int repeated = at.size() - 1; // the release adds one more step
        QVERIFY(at.first() >= 400);
        for (int i = 1; i < repeated; ++i)
            QVERIFY2(at[i] - at[i - 1] >= 99, qPrintable(QString::number(at[i] - at[i - 1])));
        // Counting from 0, each step adds one and reports once, so the value equals the number of
        // recorded times, the release included.
        QCOMPARE(spin_->Value(), at.size());
    }

    void the_repeat_pauses_while_the_pointer_is_off_the_arrow() {
        Bounds(0, 1000, "0");
        QTest::mousePress(spin_->Arrows(), Qt::LeftButton, {}, UpArrow());
        QTest::mouseMove(spin_->Arrows(), QPoint(-30, -30));
        // Longer than the 400 ms delay and two further 100 ms intervals, so an unpaused repeat
        // would have shown. The release off the arrow must not step either.
        QTest::qWait(650);
        QTest::mouseRelease(spin_->Arrows(), Qt::LeftButton, {}, QPoint(-30, -30));
        QCOMPARE(spin_->text(), "0");
        QVERIFY(changes_.isEmpty());
    }

    void the_mouse_wheel_does_nothing() {
        // 5 has room both ways within 3 to 17, so a bound cannot be what keeps the text still.
        Bounds(3, 17, "5");
        QWheelEvent wheel(QPointF(5, 5), spin_->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(spin_, &wheel);
        QCOMPARE(spin_->text(), "5");
    }

    void leaving_brings_a_number_outside_the_bounds_to_the_bound_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("above") << 3 << 17 << "42"
                               << "17";
        QTest::newRow("below") << 3 << 17 << "-5"
                               << "3";
        // 9 is within bounds, so its leading zero is kept: leaving corrects the number, not the
        // way it is written.
        QTest::newRow("inside stays") << 3 << 17 << "09"
                                      << "09";
        QTest::newRow("not a number stays") << 3 << 17 << "3.5"
                                            << "3.5";
        QTest::newRow("empty stays") << 3 << 17 << ""
                                     << "";
        QTest::newRow("no bounds when equal") << 2 << 2 << "42"
                                              << "42";
    }
    void leaving_brings_a_number_outside_the_bounds_to_the_bound() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        Bounds(min, max, "5");
        spin_->selectAll();
        // Typing no keys would leave the selected "5" in place, so the empty row deletes it
        // explicitly.
        if (typed.isEmpty())
            QTest::keyClick(spin_, Qt::Key_Backspace);
        QTest::keyClicks(spin_, typed);
        // Numbers outside the bounds stand while being typed; the correction comes on leaving.
        QCOMPARE(spin_->text(), typed);
        // Drops the reports made by typing, so the final count covers leaving alone.
        changes_.clear();
        other_->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(other_->hasFocus());
        QCOMPARE(spin_->text(), left);
        QCOMPARE(changes_.size(), typed == left ? 0 : 1);
    }

    void typing_is_filtered_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("refused");
        // The filter judges single characters, not the whole text, so signs in a row are let
        // through although no number can be read from them.
        QTest::newRow("digits and signs") << "+-09"
                                          << "+-09" << 0;
        QTest::newRow("decimal mark") << "3.5"
                                      << "3.5" << 0;
        QTest::newRow("letters and blanks") << "a1 b"
                                            << "1" << 3;
        QTest::newRow("comma is not the mark") << "3,5"
                                               << "35" << 1;
        // The second character is a digit in Unicode, yet it is refused: only ASCII digits pass.
        QTest::newRow("non-ASCII") << QString::fromUtf8("é٣1") << "1" << 2;
    }
    void typing_is_filtered() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, refused);
        Bounds(3, 17, "");
        QSignalSpy beeps(spin_, &SpinEdit::Refused);
        TypeText(spin_, keys);
        QCOMPARE(spin_->text(), shown);
        QCOMPARE(beeps.size(), refused);
        QCOMPARE(changes_.size(), shown.size()); // every accepted keystroke is a change
    }

    // A context menu or another application taking the focus is not leaving the box.
    void losing_the_focus_to_a_popup_or_another_application_keeps_the_text_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("left");
        QTest::newRow("popup") << int(Qt::PopupFocusReason) << "42";
        QTest::newRow("another application") << int(Qt::ActiveWindowFocusReason) << "42";
        QTest::newRow("another control") << int(Qt::TabFocusReason) << "10";
    }
    void losing_the_focus_to_a_popup_or_another_application_keeps_the_text() {
        QFETCH(int, reason);
        QFETCH(QString, left);
        Bounds(2, 10, "42");
        // Sent straight to the box, so the focus does not really move and the reason alone
        // decides: 42 stays for the first two and becomes the bound 10 for Tab.
        QFocusEvent focusOut(QEvent::FocusOut, static_cast<Qt::FocusReason>(reason));
        QApplication::sendEvent(spin_, &focusOut);
        QCOMPARE(spin_->text(), left);
        QCOMPARE(changes_.size(), left == "42" ? 0 : 1);
    }

    // Text committed by an input method passes the same filter as typed keys.
    void input_method_commits_are_filtered_data() {
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("refused");
        QTest::newRow("digits") << "12"
                                << "12" << 0;
        // A commit is taken or refused as a whole, with one signal. The same characters typed one
        // by one would leave "12".
        QTest::newRow("a letter among digits") << "1a2"
                                               << "" << 1;
        QTest::newRow("full-width digit") << QString::fromUtf8("\uff17") << "" << 1;
    }
    void input_method_commits_are_filtered() {
        QFETCH(QString, commit);
        QFETCH(QString, shown);
        QFETCH(int, refused);
        Bounds(3, 17, "");
        QSignalSpy beeps(spin_, &SpinEdit::Refused);
        QInputMethodEvent event;
        event.setCommitString(commit);
        QApplication::sendEvent(spin_, &event);
        QCOMPARE(spin_->text(), shown);
        QCOMPARE(beeps.size(), refused);
    }

    void typing_follows_the_current_decimal_mark() {
        // Set after the box was built, so typing must consult the mark afresh: the comma passes
        // and the point is dropped.
        spin_->Model().decimalMark = ',';
        Bounds(3, 17, "");
        QTest::keyClicks(spin_, "3,5.");
        QCOMPARE(spin_->text(), "3,5");
    }

    void enter_is_refused_and_control_keys_pass() {
        Bounds(3, 17, "12");
        QSignalSpy beeps(spin_, &SpinEdit::Refused);
        QTest::keyClick(spin_, Qt::Key_Return);
        QCOMPARE(beeps.size(), 1);
        // Backspace removes the 2, Home goes to the front and Delete removes the 1. The count of
        // refusals must still be the one from Return.
        QTest::keyClick(spin_, Qt::Key_Backspace);
        QTest::keyClick(spin_, Qt::Key_Home);
        QTest::keyClick(spin_, Qt::Key_Delete);
        QCOMPARE(spin_->text(), "");
        QCOMPARE(beeps.size(), 1);
    }

    void pasted_text_is_not_filtered() {
        Bounds(3, 17, "");
        // Typed, the x and the blank would be refused. Pasted, the whole text goes in as a single
        // change.
        Paste(spin_, "x 7");
        QCOMPARE(spin_->text(), "x 7");
        QCOMPARE(changes_, QStringList{"x 7"});
    }
};

KELMORA_GUI_TEST_MAIN(SpinEditTest)
#include "SpinEditTest.moc"
