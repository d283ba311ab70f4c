#pragma once

class QLineEdit;

// Keeps a read-only field's text whole in view as controls/TextFit.h says: a smaller font for
// a text wider than the field, then its end in view; the whole text first in its tooltip, above
// the tooltip the field had.
void KeepTextFitted(QLineEdit* field);
