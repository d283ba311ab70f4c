#pragma once

// Screen readers see a StringGrid as a table: every cell (the fixed row and column as headers)
// with its text, the current cell focused and the marked block selected, and they hear its
// changes once they have asked about it. Installed once by whoever shows grids to readers.
void InstallGridAccessibility();
