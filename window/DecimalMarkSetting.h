#pragma once

#include <QLocale>

// The decimal separator of the user's regional settings as the window's decimal mark: taken
// when it is one character the byte-oriented number texts can hold, "." otherwise.
char DecimalMarkFor(const QLocale& locale);
