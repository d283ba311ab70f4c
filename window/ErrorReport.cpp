#include "window/ErrorReport.h"
#include "window/UiString.h"

#include "numbers/Errors.h"
#include "widgets/DisplayText.h"
#include "widgets/TextBridge.h"

#include <QMessageBox>

#include <exception>
#include <memory>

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

QString ErrorBoxText(const QString& text) {
    // A message naming a huge or hostile pasted text: its ends, whole clusters, on one line,
    // with no run longer than a line of the box, so that the message's own words always show.
    constexpr qsizetype kHead = 1000, kTail = 500, kLongestRun = 40;
    return WithShortRuns(OnOneLine(ShortenedAtClusters(text, kHead, kTail)), kLongestRun);
}

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& caption, const QString& text) {
    const QString shown = ErrorBoxText(text);
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::Critical, caption, shown, QMessageBox::Ok);
    if (shown != text)
        box->setDetailedText(text); // the whole message, exactly
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

void ErrorReport(const QString& message) {
    const QString text = ErrorReportText(message);
    if (Reporter()) {
        Reporter()(ApplicationTitle(), text);
        return;
    }
    MakeErrorBox(ApplicationTitle(), text)->exec();
}

QString RunGuarded(const std::function<void()>& handler) {
    QString message;
    try {
        handler();
        return {};
    } catch (const kelmora::Error& error) {
        message = FromCore(error.message());
    } catch (const std::exception& error) {
        message = QString::fromLocal8Bit(error.what());
    } catch (...) {
        message = UiString("UnexpectedError");
    }
    ErrorReport(message);
    return ErrorReportText(message);
}
