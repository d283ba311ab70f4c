#include "window/WindowAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// The main window as a frame; its name is the caption.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return widget()->windowTitle();
        return QAccessibleWidget::text(kind);
    }
};

// Matched by class name, as Qt's factories are, so this file needs nothing of the window.
QAccessibleInterface* MainWindowFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TForm2") && object && object->isWidgetType())
        return new FrameAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void InstallWindowAccessibility() {
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(MainWindowFactory);
    installed = true;
}
