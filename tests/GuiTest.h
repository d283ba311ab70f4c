#pragma once

#include "window/ErrorReport.h"
#include "window/Form2.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <memory>

// An error report that no test expected fails the running test at once, with its text,
// instead of opening a modal box that would wait for a click until the time-out.
inline void FailOnUnexpectedReport(const QString& caption, const QString& text) {
    QTest::qFail(qPrintable("unexpected error box \"" + caption + "\": " + text), __FILE__,
                 __LINE__);
}

// Runs a Qt Test class headless unless a platform was chosen.
#define KELMORA_GUI_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char* argv[]) {                                                             \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication application(argc, argv);                                                      \
        SetErrorReporter(FailOnUnexpectedReport);                                                  \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// Collects what the error report would show instead of opening a modal box.
class ReportCapture {
public:
    ReportCapture()
        : previous_(SetErrorReporter([this](const QString& caption, const QString& text) {
              captions.append(caption);
              texts.append(text);
          })) {}
    ~ReportCapture() { SetErrorReporter(previous_); }
    ReportCapture(const ReportCapture&) = delete;
    ReportCapture& operator=(const ReportCapture&) = delete;

    QStringList captions;
    QStringList texts;

private:
    ErrorReporter previous_;
};

// Types any text, non-ASCII included, one key event per character (QTest::keyClicks knows
// only Latin-1 keys).
inline void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Types keys where a user's keys go: to whichever widget has the focus at each key.
inline void TypeToFocus(const QString& keys) {
    for (QChar c : keys)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

// Puts a text on the clipboard and pastes it with the platform's paste keys.
inline void Paste(QWidget* target, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keySequence(target, QKeySequence::Paste);
}

// The four result fields: estimate, sine, error, steps.
inline QStringList Results(const TForm2& form) {
    return {form.Edit2->text(), form.Edit3->text(), form.Edit4->text(), form.Edit5->text()};
}

// The main window as a user gets it: created hidden, shown, active, the focus in Edit1. The
// decimal mark is the one given, whatever the machine's settings say.
inline std::unique_ptr<TForm2> ShowMainWindow(char decimalMark = '.') {
    auto form = std::make_unique<TForm2>(nullptr, decimalMark);
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("main window did not become active");
    return form;
}
