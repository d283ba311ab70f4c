#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

// The layers below Qt work on UTF-8 byte strings; the front end hands them UTF-8 and shows
// what comes back.
inline std::string ToCore(const QString& text) {
    return text.toStdString();
}
inline QString FromCore(const std::string& text) {
    return QString::fromStdString(text);
}

// A view's own text from the program's tables, where a translation would go.
inline QString Translated(std::string_view text) {
    return QCoreApplication::translate("Kelmora", std::string(text).c_str());
}
