#pragma once

#include "core/Convergence.h"
#include "session/ViewTexts.h"
#include "window/TablePane.h"

#include <optional>
#include <string>

// How the last estimate changes with the points count, beside the controls: a caption, a table
// with a row per count (its row header the count, the count in use marked and in bold) and
// the estimate, error, error bound and iterations, a note when a row has no bound, and Copy.
// Shows only the texts it is given.
class ConvergencePane : public TablePane {
    Q_OBJECT
public:
    explicit ConvergencePane(QWidget* parent = nullptr);

    // Nothing before a calculation has read its angle.
    // Nothing before a calculation has read its angle: `placeholder` says why in its place.
    void
    SetConvergence(const std::optional<kelmora::ConvergenceTexts>& convergence,
                   const std::string& placeholder = std::string(kelmora::ConvergenceInvitation));

    // The base's parts under the names of what they hold.
    FittedTable* Rows;
    QLabel* Note;
};
