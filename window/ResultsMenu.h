#pragma once

#include <functional>

class QLineEdit;
class QString;

// A result field's own menu (Copy, Select All, ...) with "Copy Results" below it, which puts
// `resultsText` on the clipboard.
void AddCopyResults(QLineEdit* field, std::function<QString()> resultsText);
