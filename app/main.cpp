// Start-up: the application object, the main window created hidden, then the event loop
// until the window is closed.
#include "app/Startup.h"
#include "window/Form2.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    PrepareApplication();
    TForm2 window;
    window.show();
    return QApplication::exec();
}
