#pragma once

#include <QPushButton>

// A push button that also clicks on Enter while it has the focus (QPushButton does so only
// inside dialogs), without becoming a default button.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
