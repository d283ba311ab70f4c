/*
 * Clicks the button on a plain Enter press and leaves other keys to QPushButton.
 */
#include "widgets/PushButton.h"

#include <QKeyEvent>

void PushButton::keyPressEvent(QKeyEvent* event) {
    // A held key's auto-repeats are left out, so holding Enter clicks once.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat() && event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
