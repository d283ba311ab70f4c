#pragma once

#include "core/WorkingTexts.h"

#include "window/FittedTable.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

// The working of the last estimate beside the controls: which rows the window took and why,
// a table of the terms (a row header per window row), the sum line, the error bound's line,
// and Copy for the full working with 17 significant digits. Shows only the texts it is given.
class WorkingPane : public QWidget {
    Q_OBJECT
public:
    explicit WorkingPane(QWidget* parent = nullptr);

    // Nothing before a calculation has begun.
    void SetWorking(const std::optional<kelmora::WorkingTexts>& working);
    // Room left at the top for what sits above the pane.
    void SetTopInset(int inset);

    QLabel* Reason;
    FittedTable* Terms;
    QLabel* Sum;
    QLabel* Bound;
    QPushButton* Copy;

private:
    QString copyText_; // what Copy puts on the clipboard
};
