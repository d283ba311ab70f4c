#pragma once

#include <QString>

class StringGrid;

// Screen readers see the grid as a table: every cell (the fixed row and column as headers) with
// its text, the current cell focused and the highlighted block selected. These tell them what
// changed; each does nothing until a screen reader has asked about the grid.
void InstallGridAccessibility();
void AnnounceCellText(StringGrid* grid, int column, int row);
void AnnounceCurrentCell(StringGrid* grid);
void AnnounceSelection(StringGrid* grid);

// How the cell is named to a screen reader: its column's header and its row's header.
QString CellAccessibleName(const StringGrid* grid, int column, int row);
