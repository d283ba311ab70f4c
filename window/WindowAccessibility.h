#pragma once

// Makes screen readers announce the main window as a frame with its caption as name (a plain
// top-level QWidget is announced as a "filler"). The window's constructor calls it; once is
// enough.
void InstallWindowAccessibility();
