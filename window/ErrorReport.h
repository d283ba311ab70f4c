#pragma once

#include "widgets/ApplicationTitle.h"

#include <QString>

#include <functional>
#include <memory>

class QMessageBox;

// The text shown for an escaped error: the message with one "." appended when it is not
// empty and its last character is coded above ".".
QString ErrorReportText(const QString& message);

// Shows an escaped error: a modal stop box with one OK button, captioned with the title.
void ErrorReport(const QString& message);

// The box ErrorReport shows, not yet shown: the text as a person can read it at a glance
// (ErrorBoxText), and the whole text under "Show Details..." whenever that differs.
QString ErrorBoxText(const QString& text);
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& caption, const QString& text);

// Replaces how the report is shown (tests read it without a modal loop). Returns the one
// it replaced; an empty function restores the message box.
using ErrorReporter = std::function<void(const QString& caption, const QString& text)>;
ErrorReporter SetErrorReporter(ErrorReporter reporter);

// Runs a handler so that no exception ever reaches Qt's event loop: an escaped error ends the
// handler and is reported in place. Returns the reported text, empty when there was none.
QString RunGuarded(const std::function<void()>& handler);
