/*
 * Connects a line edit and its arrows to a controls::SpinModel. Edited text goes to the model
 * through textChanged, and the model's changes return through its Changed callback to ShowModel.
 * Keys are offered to the model first, and only what it neither handles nor refuses reaches
 * QLineEdit.
 */
#include "widgets/SpinEdit.h"

#include "widgets/SpinArrows.h"
#include "widgets/TextBridge.h"

#include <QApplication>
#include <QKeyEvent>

#include <limits>
#include <utility>

// Makes a model, lets the other constructor attach to it, then takes ownership. With an owner's
// model ownModel_ stays empty.
SpinEdit::SpinEdit(controls::WholeNumberRules rules, QWidget* parent)
    : SpinEdit(*new controls::SpinModel(std::move(rules)), parent) {
    ownModel_.reset(&model_);
}

SpinEdit::SpinEdit(controls::SpinModel& model, QWidget* parent)
    : QLineEdit(parent), model_(model), arrows_(new SpinArrows(this)) {
    setTextMargins(0, 0, SpinArrows::kWidth + 1, 0);
    setMaxLength(std::numeric_limits<int>::max()); // pasted text is kept whole
    // Set before textChanged is connected, so the first text is not sent back to the model.
    setText(FromCore(model_.Text()));
    // What the user changes goes to the model at once; what the model holds is shown at once.
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { model_.SetText(ToCore(text)); });
    model_.Changed = [this] { ShowModel(); };
    connect(arrows_, &SpinArrows::Pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
    connect(arrows_, &SpinArrows::Step, this, &SpinEdit::StepBy);
}

// An owner's model may outlive this view, and its callback holds this pointer.
SpinEdit::~SpinEdit() {
    model_.Changed = nullptr;
}

// The comparison ends the round trip of typed text, which comes back equal; setting it again would
// move the caret to the end.
void SpinEdit::ShowModel() {
    const QString shown = FromCore(model_.Text());
    if (text() != shown)
        setText(shown);
}

void SpinEdit::StepBy(int sign) {
    model_.StepBy(sign);
}

void SpinEdit::Refuse() {
    QApplication::beep();
    emit Refused();
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    controls::SpinKey key = controls::SpinKey::Other;
    switch (event->key()) {
    case Qt::Key_Up:
        key = controls::SpinKey::Up;
        break;
    case Qt::Key_Down:
        key = controls::SpinKey::Down;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = controls::SpinKey::Enter;
        break;
    default:
        break;
    }
    switch (model_.KeyDown(key)) {
    case controls::SpinKeyResult::Handled:
        return;
    case controls::SpinKeyResult::Refused:
        Refuse();
        return;
    case controls::SpinKeyResult::Ignored:
        break;
    }
    // Printable characters are filtered; control keys (editing, clipboard shortcuts) pass.
    const QString typed = event->text();
    const bool shortcut =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!shortcut && !typed.isEmpty() && typed.at(0).isPrint() &&
        !model_.AcceptsTyped(ToCore(typed))) {
        Refuse();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SpinEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!model_.AcceptsTyped(ToCore(event->commitString()))) {
        Refuse();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Leaving for another control; a context menu or switching to another application is not
    // leaving.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    model_.Leave();
}

// Accepted but unused, so the wheel neither steps the value nor scrolls a parent.
void SpinEdit::wheelEvent(QWheelEvent* event) {
    event->accept();
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    // Centred, 2 pixels from the right edge: at 80 by 25 the arrows go to (63, 4).
    arrows_->move(width() - SpinArrows::kWidth - 2, (height() - SpinArrows::kHeight) / 2);
}
