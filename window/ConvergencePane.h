#pragma once

#include "core/Convergence.h"

#include "window/FittedTable.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

// How the last estimate changes with the points count, beside the controls: a caption, a table
// with a row per count (its row header the count, the count in use marked and in bold) and
// the estimate, error, error bound and iterations, a note when a row has no bound, and Copy.
// Shows only the texts it is given.
class ConvergencePane : public QWidget {
    Q_OBJECT
public:
    explicit ConvergencePane(QWidget* parent = nullptr);

    // Nothing before a calculation has read its angle.
    void SetConvergence(const std::optional<kelmora::ConvergenceTexts>& convergence);
    // Room left at the top for what sits above the pane.
    void SetTopInset(int inset);

    QLabel* Caption;
    FittedTable* Rows;
    QLabel* Note;
    QPushButton* Copy;

private:
    QString copyText_; // what Copy puts on the clipboard
};
