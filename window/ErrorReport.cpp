#include "ErrorReport.h"

#include "Errors.h"
#include "TextBridge.h"

#include <QCoreApplication>
#include <QFileInfo>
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

QString ApplicationTitleFrom(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() {
    static const QString title = ApplicationTitleFrom(QCoreApplication::applicationFilePath());
    return title;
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
