#pragma once

#include <QList>
#include <QStringList>
#include <QStringView>

// A block of cells as spreadsheets exchange it through the clipboard: lines of cells.
using CellBlock = QList<QStringList>;

// Tab between cells, LF between lines, no line end after the last.
QString BlockToText(const CellBlock& block);

// Reads at most maxRows lines of at most maxColumns cells, each text verbatim. Lines end at
// LF or CR LF; a line end at the very end starts no further line. A line splits at tabs, or,
// having none, at ";", or, having neither and the decimal mark being ".", at ",". The work is
// bounded by what fits: the text is not split beyond the cells that are returned.
CellBlock BlockFromText(QStringView text, int maxRows, int maxColumns, QChar decimalMark);
