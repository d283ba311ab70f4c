#pragma once

#include "core/WorkingTexts.h"
#include "forms/FormTexts.h"
#include "session/ViewTexts.h"
#include "window/TablePane.h"

#include <optional>

class QComboBox;
#include <string>

// The working of the last estimate beside the controls: which rows the window took and why,
// a table of the terms (a row header per window row), the sum line, the error bound's line,
// and Copy for the full working with 17 significant digits. Shows only the texts it is given.
class WorkingPane : public TablePane {
    Q_OBJECT
public:
    explicit WorkingPane(QWidget* parent = nullptr);

    // Nothing before a calculation has begun: `placeholder` says why in the table's place.
    void SetWorking(const std::optional<kelmora::WorkingTexts>& working,
                    const std::string& placeholder = std::string(kelmora::WorkingInvitation));

    // The working in Newton's or Neville's form: the form's table in the textbooks' layout, its
    // nested steps where the bound stands and its comparison with Lagrange's form beneath.
    void SetForm(const std::optional<kelmora::FormTexts>& form,
                 const std::string& placeholder = std::string(kelmora::WorkingInvitation));

    // The form the working is shown in, above the table (the core's forms, in their order).
    QComboBox* FormChoice;

    // The base's parts under the names of what they hold.
    QLabel* Reason;
    FittedTable* Terms;
    QLabel* Sum;
    QLabel* Bound;
    QLabel* Ledger; // under an arithmetic rule: the error's parts, and the rule's own error

signals:
    void FormChosen(kelmora::FormKind kind);
};
