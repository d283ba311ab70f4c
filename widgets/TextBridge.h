#pragma once

#include <QString>

#include <string>

// The layers below Qt work on UTF-8 byte strings; the front end hands them UTF-8 and shows
// what comes back.
inline std::string ToCore(const QString& text) {
    return text.toStdString();
}
inline QString FromCore(const std::string& text) {
    return QString::fromStdString(text);
}
