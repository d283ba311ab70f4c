#pragma once

#include <QString>

#include <string>

// The core works on byte strings; the window hands it UTF-8 and shows what comes back.
inline std::string ToCore(const QString& text) {
    return text.toStdString();
}
inline QString FromCore(const std::string& text) {
    return QString::fromStdString(text);
}
