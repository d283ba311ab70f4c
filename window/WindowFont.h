#pragma once

#include <QFont>
#include <QStringList>

// The window's sans face close to the classic 8 pt dialog font, at a size in points.
QFont WindowFont(int pointSize, bool bold = false);
