// The window's four event handlers: the session's, shown by the controls that view it.
#include "window/Form2.h"

void TForm2::FormShow() {
    session_->FormShow();
}

void TForm2::Button1Click() {
    session_->Button1Click();
}

void TForm2::SpinEdit1Change() {
    session_->SpinEdit1Change();
}

void TForm2::SpinEdit2Change() {
    session_->SpinEdit2Change();
}
