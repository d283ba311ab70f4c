#include "widgets/SpinEdit.h"

#include "widgets/SpinArrows.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <limits>
#include <utility>

SpinEdit::SpinEdit(SpinTextRules rules, QWidget* parent)
    : QLineEdit(parent), rules_(std::move(rules)), arrows_(new SpinArrows(this)) {
    setTextMargins(0, 0, SpinArrows::kWidth + 1, 0);
    setMaxLength(std::numeric_limits<int>::max()); // pasted text is kept whole
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
    connect(arrows_, &SpinArrows::Pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
    connect(arrows_, &SpinArrows::Step, this, &SpinEdit::StepBy);
}

std::int32_t SpinEdit::Value() const {
    return rules_.read(text()).value_or(min_);
}

std::int32_t SpinEdit::Bounded(long long value) const {
    if (min_ != max_)
        value = std::clamp<long long>(value, min_, max_);
    // Without bounds a step past the 32-bit range stops at its end instead of wrapping.
    return static_cast<std::int32_t>(std::clamp<long long>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void SpinEdit::SetValue(std::int32_t value) {
    const QString digits = rules_.write(Bounded(value));
    if (digits != text())
        setText(digits);
}

void SpinEdit::StepBy(int sign) {
    const long long next =
        static_cast<long long>(Value()) + sign * static_cast<long long>(increment_);
    SetValue(Bounded(next));
}

bool SpinEdit::Accepts(QChar c) const {
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == rules_.decimalMark();
}

void SpinEdit::Refuse() {
    QApplication::beep();
    emit Refused();
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        StepBy(1);
        return;
    case Qt::Key_Down:
        StepBy(-1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Refuse();
        return;
    default:
        break;
    }
    // Printable characters are filtered; control keys (editing, clipboard shortcuts) pass.
    const QString typed = event->text();
    const bool shortcut =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!shortcut && !typed.isEmpty() && typed.at(0).isPrint() &&
        !std::all_of(typed.begin(), typed.end(), [this](QChar c) { return Accepts(c); })) {
        Refuse();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SpinEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (!std::all_of(committed.begin(), committed.end(), [this](QChar c) { return Accepts(c); })) {
        Refuse();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Leaving for another control brings a number outside the bounds to the bound; a context
    // menu or switching to another application is not leaving.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    const auto typed = rules_.read(text());
    if (typed && Bounded(*typed) != *typed)
        SetValue(*typed);
}

void SpinEdit::wheelEvent(QWheelEvent* event) {
    event->accept();
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    arrows_->move(width() - SpinArrows::kWidth - 2, (height() - SpinArrows::kHeight) / 2);
}
