#pragma once

// What start-up does before the main window is created: the decimal mark from the regional
// settings, the application's icon and desktop entry. Needs the QApplication.
void PrepareApplication();
