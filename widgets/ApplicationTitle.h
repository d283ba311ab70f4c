#pragma once

#include <QString>

// The application title that message boxes carry: the executable's file name without its
// folder, cut at the first ".", every character after the first in lower case.
QString ApplicationTitle();
QString ApplicationTitleFrom(const QString& executablePath);
