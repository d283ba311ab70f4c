// Start-up probes: the real start-up, or a bare window with as many widgets built the same
// way; each ends as soon as its window has been painted once.
// usage: kelmora_startup_probe kelmora|bare
#include "app/Startup.h"
#include "window/Form2.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>
#include <cstring>

namespace {

// Ends the process once the first paint is done and flushed to the screen: what comes after the
// first frame (the program's full-size icon, the tear-down) is not start-up. The children cover
// the window, which itself may never be painted, so it watches the whole application.
class EndAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }
};

// 8 labels, 7 edit boxes, a button and a table in a scroll area, as plain Qt widgets.
std::unique_ptr<QWidget> BareWindow() {
    auto window = std::make_unique<QWidget>();
    auto* scroll = new QScrollArea(window.get());
    auto* client = new QWidget;
    client->setFixedSize(385, 577);
    scroll->setWidget(client);
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    for (int i = 0; i < 8; ++i)
        (new QLabel("Label", client))->move(16, 10 + 20 * i);
    for (int i = 0; i < 7; ++i)
        (new QLineEdit(client))->setGeometry(200, 10 + 24 * i, 89, 21);
    new QPushButton("Calculate", client);
    auto* table = new QTableWidget(20, 3, client);
    table->setGeometry(96, 176, 217, 401);
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 3; ++column)
            table->setItem(row, column, new QTableWidgetItem("0.342020"));
    window->resize(406, 627);
    return window;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    EndAfterFirstPaint quit;
    std::unique_ptr<QWidget> window;
    if (bare) {
        window = BareWindow();
    } else {
        PrepareApplication();
        window = std::make_unique<TForm2>();
    }
    application.installEventFilter(&quit);
    window->show();
    return QApplication::exec();
}
