#include "window/DecimalMarkSetting.h"

char DecimalMarkFor(const QLocale& locale) {
    const QString mark = locale.decimalPoint();
    if (mark.size() != 1)
        return '.';
    const char16_t c = mark.front().unicode();
    // Number texts are single bytes; a separator outside printable ASCII (or one that is part
    // of the number grammar itself) cannot serve.
    const bool usable = c > u' ' && c < 0x7F && !(c >= u'0' && c <= u'9') && c != u'+' &&
                        c != u'-' && c != u'e' && c != u'E';
    return usable ? static_cast<char>(c) : '.';
}
