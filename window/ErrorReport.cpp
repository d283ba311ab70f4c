#include "window/ErrorReport.h"

#include "core/Errors.h"
#include "widgets/TextBridge.h"

#include <QMessageBox>

#include <exception>

namespace {
ErrorReporter& Reporter() {
    static ErrorReporter reporter;
    return reporter;
}
} // namespace

QString ErrorReportText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

ErrorReporter SetErrorReporter(ErrorReporter reporter) {
    return std::exchange(Reporter(), std::move(reporter));
}

void ErrorReport(const QString& message) {
    const QString text = ErrorReportText(message);
    if (Reporter()) {
        Reporter()(ApplicationTitle(), text);
        return;
    }
    // A message naming a huge pasted text would make a box wider than any screen: show its
    // ends, with the whole message under "Show Details...".
    constexpr qsizetype kShown = 2000;
    const bool huge = text.size() > kShown;
    const QString shown =
        huge ? text.left(kShown / 2) + QChar(0x2026) + text.right(kShown / 4) : text;
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), shown, QMessageBox::Ok);
    if (huge)
        box.setDetailedText(text);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void RunGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const kelmora::Error& error) {
        ErrorReport(FromCore(error.message()));
    } catch (const std::exception& error) {
        ErrorReport(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ErrorReport(QStringLiteral("Unexpected error"));
    }
}
