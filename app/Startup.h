#pragma once

// What start-up does before the main window is created: the decimal mark from the regional
// settings, the window font as the application's, the application's icon and desktop entry.
// Needs the QApplication.
void PrepareApplication();

// The icon as the application has it until its first window is painted: 32 pixels, from pixels
// built into the program, so that nothing is decoded before the first frame.
constexpr int kStartIconSize = 32;
